// velmora-cli example OUT.vlm: the project file that "Spremi..." writes right after start-up.
#include "cli_error.h"
#include "commands.h"
#include "uProject.h"

#include <CLI/CLI.hpp>
#include <memory>
#include <string>

namespace velmora {

// Saves the start-up form under the given name and turns the two project exceptions into exit
// codes, 2 for a text error and 4 for a file error, with their messages unchanged.
void AddExampleCommand(CLI::App& app) {
    CLI::App* command =
        app.add_subcommand("example", "Sprema primjer nosača kao datoteku projekta (*.vlm).");
    // Shared with the callback, which runs after this function has returned.
    auto out = std::make_shared<std::string>();
    command->add_option("OUT.vlm", *out, "Datoteka projekta koja se zapisuje")->required();
    command->callback([out] {
        try {
            SaveProject(*out, StartupForm());
        } catch (const TProjectTextError& e) {
            throw TCliError(ExitRejected, e.what());
        } catch (const TProjectFileError& e) {
            throw TCliError(ExitFile, e.what());
        }
    });
}

} // namespace velmora
