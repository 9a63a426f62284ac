// velmora-cli: the design engine without a window.
#include "cli_error.h"
#include "commands.h"
#include "parser_croatian.h"

#include <CLI/CLI.hpp>
#include <exception>
#include <iostream>

int main(int argc, char** argv) {
    CLI::App app{"Velmora: proračun prednapetog betonskog T nosača (EN 1992-1-1)", "velmora-cli"};
    // Before any subcommand: each one takes the Croatian help and messages over when it is made.
    velmora::UseCroatianParser(app, "velmora-cli " VELMORA_VERSION);
    app.require_subcommand(0, 1);

    // One line per subcommand (declared in commands.h, defined in its cmd_*.cpp).
    velmora::AddExampleCommand(app);
    velmora::AddCalcCommand(app);
    velmora::AddDocxSampleCommand(app);
    velmora::AddReportCommand(app);
    velmora::AddFigureCommand(app);
    velmora::AddMagnelCommand(app);
    velmora::AddDesignCommand(app);
    velmora::AddTableCommand(app);

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForVersion& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        app.exit(e);
        return velmora::ExitUsage;
    } catch (const velmora::TCliError& e) {
        std::cerr << e.what() << '\n';
        return e.Code;
    } catch (...) {
        // Whatever else escapes a command ends it with a message and a code, never an abort.
        const velmora::TCliError error = velmora::UnexpectedError(std::current_exception());
        std::cerr << error.what() << '\n';
        return error.Code;
    }
    if (app.get_subcommands().empty()) {
        std::cerr << app.help();
        return velmora::ExitUsage;
    }
    return velmora::ExitOk;
}
