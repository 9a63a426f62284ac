// velmora-cli calc SRC [--json [--fields A,B,…] [--no-input]]: runs the design calculation and
// prints the summary of the results tab, or the input and results as one JSON object.
// velmora-cli calc --batch IN.jsonl|- [--threads N] [--fields A,B,…] [--no-input]: one such
// object per input line.
#include "calc_batch.h"
#include "calc_source.h"
#include "cli_error.h"
#include "commands.h"
#include "json_fields.h"
#include "line_batch.h"
#include "uCalc.h"
#include "uSummary.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace velmora {

namespace {

// Checks the option combination first, then takes one of two paths: a batch goes from its input
// stream straight to standard output, while a single beam is read, calculated and printed as JSON
// or as text. Both paths share one choice of output fields, made before any input is opened. The
// parser fills the options object, which the command's callback keeps alive and hands to RunCalc.
struct TCalcOptions {
    bool Json = false;
    std::string Fields;
    bool NoInput = false;
    std::string Batch;
    int Threads = 0; // 0: every core
};

void RunCalc(const TCalcOptions& options, const TBeamArguments& arguments) {
    // An empty Fields string is the same as no --fields at all. With --no-input alone, neither
    // --json nor --batch, the run ends here with exit code 1.
    const bool fieldsGiven = !options.Fields.empty() || options.NoInput;
    if (fieldsGiven && !options.Json && options.Batch.empty()) {
        throw TCliError(ExitUsage, "--fields i --no-input vrijede uz --json ili --batch.");
    }
    const TJsonChoice choice = ChosenFields(options.Fields, !options.NoInput);
    // This branch must return before arguments.Source() is called: registration makes --batch
    // exclude the source options, so a batch run has no single beam to read.
    if (!options.Batch.empty()) {
        const auto in = OpenBatchInput(options.Batch);
        const int threads = BatchThreads(options.Threads);
        RunBatch(*in, std::cout, threads, choice);
        return;
    }
    const TInput input = ReadBeamInput(arguments.Source());
    const TResults results = CalculateOrThrow(input);
    if (options.Json) {
        std::cout << CalcToJson(input, results, choice) << '\n';
    } else {
        // The summary of the results tab, line by line.
        for (const std::string& line : SummaryLines(results)) {
            std::cout << line << '\n';
        }
    }
}

} // namespace

void AddCalcCommand(CLI::App& app) {
    CLI::App* command = app.add_subcommand("calc", "Proračunava nosač i ispisuje rezultate.");
    auto options = std::make_shared<TCalcOptions>();
    auto arguments = std::make_shared<TBeamArguments>(
        *command, std::vector<std::string>{
                      "ULAZ [--json [--fields A,B,…] [--no-input]]",
                      "--batch ULAZI.jsonl|- [--threads N] [--fields A,B,…] [--no-input]"});
    CLI::Option* json =
        command->add_flag("--json", options->Json, "Ispis ulaza i svih rezultata kao JSON");
    command->add_option("--fields", options->Fields,
                        "Samo navedena polja rezultata (JSON imena odvojena zarezom), uz --json "
                        "ili --batch");
    command->add_flag("--no-input", options->NoInput,
                      "Bez ulaznih podataka u ispisu, uz --json ili --batch");
    CLI::Option* batch = command->add_option(
        "--batch", options->Batch,
        "Datoteka s jednim ulaznim JSON objektom po retku (- čita standardni ulaz); ispisuje "
        "jedan redak po ulazu");
    for (CLI::Option* source : arguments->SourceOptions()) {
        batch->excludes(source);
    }
    // Batch output already is one JSON object per line, so --json would add nothing.
    batch->excludes(json);
    // The range starts at 1, so a 0 in Threads can only be the default, and needs() rejects
    // --threads without --batch.
    command
        ->add_option("--threads", options->Threads,
                     "Broj istodobnih proračuna uz --batch (zadano: sve jezgre)")
        ->check(CLI::Range(1, 1024))
        ->needs(batch);
    // Parsing happens after this function has returned, so the callback copies the shared
    // pointers; references to these locals would dangle.
    command->callback([options, arguments] { RunCalc(*options, *arguments); });
}

} // namespace velmora
