// The last line of defence of velmora-cli: every exception becomes a Croatian message.
#include "cli_error.h"

#include <filesystem>
#include <new>
#include <system_error>

namespace velmora {

TCliError UnexpectedError(std::exception_ptr error) noexcept {
    try {
        try {
            std::rethrow_exception(error);
        } catch (const TCliError& e) {
            return e;
        } catch (const std::filesystem::filesystem_error& e) {
            return TCliError(ExitFile, std::string("Greška datoteke: ") + e.what());
        } catch (const std::system_error& e) {
            return TCliError(ExitFile, std::string("Greška sustava: ") + e.what());
        } catch (const std::bad_alloc&) {
            return TCliError(ExitUsage, "Nema dovoljno memorije.");
        } catch (const std::domain_error& e) {
            return TCliError(ExitArithmetic, std::string("Računska greška: ") + e.what());
        } catch (const std::range_error& e) {
            return TCliError(ExitArithmetic, std::string("Računska greška: ") + e.what());
        } catch (const std::overflow_error& e) {
            return TCliError(ExitArithmetic, std::string("Računska greška: ") + e.what());
        } catch (const std::underflow_error& e) {
            return TCliError(ExitArithmetic, std::string("Računska greška: ") + e.what());
        } catch (const std::exception& e) {
            return TCliError(ExitUsage, std::string("Neočekivana greška: ") + e.what());
        } catch (...) {
            return TCliError(ExitUsage, "Neočekivana greška.");
        }
    } catch (...) {
        // Building the message itself failed (no memory left for the text).
        return TCliError(ExitUsage, "");
    }
}

} // namespace velmora
