// velmora-cli table SRC --spans FROM:TO:STEP --loads FROM:TO:STEP [--load QK|DG]
//                   [--mode same|each] [--max-strands N] [--threads N] [--csv OUT.csv]
//                   [--svg OUT.svg] [--json]
// The load–span table of a product range: the fewest strands for every span and load.
#include "calc_source.h"
#include "cli_error.h"
#include "commands.h"
#include "interrupt.h"
#include "progress_bar.h"
#include "search_options.h"
#include "uFiles.h"
#include "uTable.h"
#include "uText.h"

#include <CLI/CLI.hpp>
#include <chrono>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace velmora {

namespace {

// More cells than a catalogue could print, or than a day of calculation gets through.
constexpr std::size_t MaxAxisValues = 1000;
// Caps spans times loads, since two axes that each pass MaxAxisValues could still multiply to 1000
// × 1000 = 1,000,000 cells. Exactly 100000 cells, such as 1000 × 100, are accepted.
constexpr std::size_t MaxCells = 100000;

// Defaults stand for options left off the command line; an empty Csv or Svg means that file is not
// written.
struct TTableCliOptions {
    std::string Spans;
    std::string Loads;
    TTableLoad Load = TTableLoad::Qk;
    TDesignMode Mode = TDesignMode::Same;
    int MaxStrands = 31;
    int Threads = 0; // 0: every core
    std::string Csv;
    std::string Svg;
    bool Json = false;
};

// Digits after the decimal point (or comma) of a typed number.
int Decimals(std::string_view text) {
    const std::size_t point = text.find_first_of(".,");
    if (point == std::string_view::npos) {
        return 0;
    }
    std::size_t digits = 0;
    // The length test comes first, so a separator at the very end never leads to a read past the
    // text.
    while (point + 1 + digits < text.size() && text[point + 1 + digits] >= '0' &&
           text[point + 1 + digits] <= '9') {
        ++digits;
    }
    return static_cast<int>(digits);
}

// "FROM:TO:STEP" → the values of the axis.
std::vector<double> ParseAxis(const std::string& text, const char* option) {
    const std::string usage = std::string(option) +
                              " zadajte kao OD:DO:KORAK s korakom većim od nule i DO ne manjim "
                              "od OD (npr. 12:36:2).";
    const std::size_t first = text.find(':');
    // Without a first colon, second becomes npos too, so the test below covers both missing
    // separators as well as a surplus third one.
    const std::size_t second = first == std::string::npos ? first : text.find(':', first + 1);
    if (second == std::string::npos || text.find(':', second + 1) != std::string::npos) {
        throw TCliError(ExitUsage, usage);
    }
    // Slicing a view keeps the parts pointing into text; substr on the string itself would make
    // temporaries and leave them dangling.
    const std::string_view all = text;
    const std::string_view parts[] = {
        all.substr(0, first), all.substr(first + 1, second - first - 1), all.substr(second + 1)};
    double values[3] = {0, 0, 0};
    for (int k = 0; k < 3; ++k) {
        if (!ParseNum(parts[k], values[k])) {
            throw TCliError(ExitUsage, usage);
        }
    }
    // The negated comparison also refuses a NaN step, and a positive step is needed for the
    // division below. FROM equal to TO passes.
    if (!(values[2] > 0) || values[1] < values[0]) {
        throw TCliError(ExitUsage, usage);
    }
    // The quotient counts steps, one fewer than the values: 0:999:1 gives 999 and passes, 0:1000:1
    // gives 1000 and is refused. Checking before TableAxis keeps a tiny step from asking for a
    // huge vector.
    if ((values[1] - values[0]) / values[2] >= MaxAxisValues) {
        throw TCliError(ExitUsage, std::string(option) + " daje više od " +
                                       IntText(static_cast<long long>(MaxAxisValues)) +
                                       " vrijednosti.");
    }
    // FROM plus whole steps needs no more decimals than the longer of the two, so TO has no say:
    // 12:13:0.25 gives 2.
    const int decimals = std::max(Decimals(parts[0]), Decimals(parts[2]));
    return TableAxis(values[0], values[1], values[2], decimals);
}

// Turns a file system failure into the exit code for files and names the path; other exceptions
// pass through unchanged.
void WriteOutput(const std::string& path, const std::string& text) {
    try {
        WriteFileAtomically(path, text);
    } catch (const std::system_error&) {
        throw TCliError(ExitFile, "Datoteka se ne može spremiti: " + path);
    }
}

// Both axes and the cell count are checked before ReadBeamInput, so a faulty range is reported
// ahead of errors found there.
void RunTable(const TTableCliOptions& options, const TBeamSource& source) {
    TTableOptions table;
    table.Spans = ParseAxis(options.Spans, "--spans");
    table.Loads = ParseAxis(options.Loads, "--loads");
    if (table.Spans.size() * table.Loads.size() > MaxCells) {
        throw TCliError(ExitUsage, "Tablica bi imala više od " +
                                       IntText(static_cast<long long>(MaxCells)) + " polja.");
    }
    table.Load = options.Load;
    table.Mode = options.Mode;
    table.MaxStrands = options.MaxStrands;
    table.Threads = options.Threads;
    const TInput input = ReadBeamInput(source);

    // Declared outside the block so that it outlives the bar and the guard. Both are gone before
    // printing starts, and SIGINT then has its previous handling back.
    TLoadSpanTable result;
    {
        TProgressBar bar(std::chrono::steady_clock::now());
        const TInterruptGuard guard;
        table.Stop = &guard.Requested();
        // The callback holds a reference to bar, so it must not be called once this block ends.
        table.Progress = [&bar](std::int64_t done, std::int64_t total) { bar.Show(done, total); };
        result = LoadSpanTable(input, table);
    }
    if (options.Json) {
        std::cout << TableJson(result) << '\n';
    } else {
        for (const std::string& line : TableLines(result)) {
            std::cout << line << '\n';
        }
    }
    // Flushed before the files are written, so the table is already out if WriteOutput throws. A
    // failed CSV also means the SVG is not attempted.
    std::cout << std::flush;
    if (!options.Csv.empty()) {
        WriteOutput(options.Csv, TableCsv(result));
    }
    if (!options.Svg.empty()) {
        WriteOutput(options.Svg, TableSvg(result));
    }
}

} // namespace

void AddTableCommand(CLI::App& app) {
    CLI::App* command = app.add_subcommand(
        "table", "Tablica nosivosti: najmanji broj užadi za svaki raspon i opterećenje.");
    // Shared ownership, because the parser fills these fields and runs the callback after this
    // function has returned.
    auto options = std::make_shared<TTableCliOptions>();
    auto arguments = std::make_shared<TBeamArguments>(
        *command, std::vector<std::string>{
                      "ULAZ --spans OD:DO:KORAK --loads OD:DO:KORAK [--load QK|DG]\n[--mode "
                      "same|each] [--max-strands N] [--threads N] [--csv IZLAZ.csv]\n[--svg "
                      "IZLAZ.svg] [--json]"});
    command->add_option("--spans", options->Spans, "Rasponi L u m: OD:DO:KORAK")->required();
    command->add_option("--loads", options->Loads, "Opterećenja u kN/m: OD:DO:KORAK")->required();
    // The transformer replaces the typed word with its enum value before conversion, ignoring
    // case: "dg" becomes TTableLoad::Dg. Unknown words are parse errors.
    const std::map<std::string, TTableLoad> loads{{"QK", TTableLoad::Qk}, {"DG", TTableLoad::Dg}};
    command
        ->add_option("--load", options->Load,
                     "QK: promjenjivo opterećenje (zadano); DG: dodatno stalno opterećenje")
        ->transform(CLI::CheckedTransformer(loads, CLI::ignore_case));
    AddSearchOptions(*command, options->Mode, options->MaxStrands);
    // The range check applies to typed values only, so 0 is reached by omitting the option;
    // "--threads 0" is refused.
    command
        ->add_option("--threads", options->Threads,
                     "Broj polja koja se proračunavaju istodobno (zadano: sve jezgre)")
        ->check(CLI::Range(1, 1024));
    command->add_option("--csv", options->Csv, "Tablica u obliku CSV, redak po polju");
    command->add_option("--svg", options->Svg, "Dijagram raspon–opterećenje kao SVG");
    command->add_flag("--json", options->Json, "Ispis tablice kao JSON");
    // Capturing the pointers by value keeps both objects alive as long as the command. Exceptions
    // from RunTable leave through app.parse and are turned into exit codes in main.
    command->callback([options, arguments] { RunTable(*options, arguments->Source()); });
}

} // namespace velmora
