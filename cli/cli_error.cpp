// The last line of defence of velmora-cli: every exception becomes a Croatian message.
#include "cli_error.h"

#include <filesystem>
#include <new>
#include <system_error>

namespace velmora {

TCliError FileError(const std::string& sentence, const std::system_error& error, TFileUse use) {
    return TCliError(ExitFile, sentence + ": " + FailureReason(error.code(), use) + ".");
}

TCliError UnexpectedError(std::exception_ptr error) noexcept {
    try {
        try {
            std::rethrow_exception(error);
        } catch (const TCliError& e) {
            return e;
        } catch (const TFileError& e) {
            return TCliError(ExitFile, e.what()); // Croatian already, naming the user's file
        } catch (const std::filesystem::filesystem_error& e) {
            // The library's text is English; the path and the reason are what the user needs.
            const std::string path = e.path1().empty() ? "" : " " + e.path1().string();
            return TCliError(ExitFile, "Greška datoteke" + path + ": " +
                                           FailureReason(e.code(), TFileUse::Other) + ".");
        } catch (const std::system_error& e) {
            return TCliError(ExitFile,
                             "Greška sustava: " + FailureReason(e.code(), TFileUse::Other) + ".");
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
