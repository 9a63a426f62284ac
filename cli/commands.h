// The subcommands of velmora-cli; each file cmd_*.cpp registers one.
#pragma once

namespace CLI {
class App;
}

namespace velmora {

// Each Add*Command registers one subcommand whose callback does the work and throws TCliError
// (cli_error.h) to end with a message and an exit code.

// velmora-cli example OUT.vlm
void AddExampleCommand(CLI::App& app);

// velmora-cli calc [--example | --input-json FILE] [--json]
void AddCalcCommand(CLI::App& app);

// velmora-cli design [PROJECT.vlm | --example] [--mode same|each] [--max-strands N] [--out F]
// [--json]
void AddDesignCommand(CLI::App& app);

// velmora-cli figure [PROJECT.vlm | --example] N OUT.emf|OUT.svg [--width W]
// velmora-cli figure [PROJECT.vlm | --example] all DIR [--svg]
void AddFigureCommand(CLI::App& app);

// velmora-cli magnel [PROJECT.vlm | --example] [--json]
void AddMagnelCommand(CLI::App& app);

// velmora-cli docx-sample OUT.docx
void AddDocxSampleCommand(CLI::App& app);

// velmora-cli report [PROJECT.vlm | --example] OUT.docx|OUT.pdf|OUT.xml [--date DD.MM.YYYY.]
void AddReportCommand(CLI::App& app);

} // namespace velmora
