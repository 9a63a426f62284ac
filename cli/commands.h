// The subcommands of velmora-cli; each file cmd_*.cpp registers one.
#pragma once

namespace CLI {
class App;
}

namespace velmora {

// Each Add*Command registers one subcommand whose callback does the work and throws TCliError
// (cli_error.h) to end with a message and an exit code. SRC is PROJECT.vlm | --example |
// --input-json FILE|- (ULAZ in the Croatian help), read by TBeamArguments (calc_source.h).

// velmora-cli example OUT.vlm
void AddExampleCommand(CLI::App& app);

// velmora-cli calc SRC [--json [--fields A,B,…] [--no-input]]
// velmora-cli calc --batch IN.jsonl|- [--threads N] [--fields A,B,…] [--no-input]
void AddCalcCommand(CLI::App& app);

// velmora-cli design SRC [--mode same|each] [--max-strands N] [--out F] [--json]
// velmora-cli design --batch IN.jsonl|- [--threads N] [--mode same|each] [--max-strands N]
void AddDesignCommand(CLI::App& app);

// velmora-cli table SRC --spans FROM:TO:STEP --loads FROM:TO:STEP [--load QK|DG] [--mode …]
// [--max-strands N] [--threads N] [--csv OUT.csv] [--svg OUT.svg] [--json]
void AddTableCommand(CLI::App& app);

// velmora-cli figure SRC N OUT.emf|OUT.svg [--width W]
// velmora-cli figure SRC all DIR [--svg]
void AddFigureCommand(CLI::App& app);

// velmora-cli magnel SRC [--json]
void AddMagnelCommand(CLI::App& app);

// velmora-cli docx-sample OUT.docx
void AddDocxSampleCommand(CLI::App& app);

// velmora-cli report SRC OUT.docx|OUT.pdf|OUT.xml [--date DD.MM.YYYY.]
void AddReportCommand(CLI::App& app);

} // namespace velmora
