// velmora-cli calc [PROJECT.vlm | --example | --input-json FILE] [--json]: runs the design
// calculation and prints the summary of the results tab, or the whole input and results as one
// JSON object. velmora-cli calc --batch IN.jsonl [--threads N]: one such object per input line.
#include "calc_batch.h"
#include "calc_source.h"
#include "cli_error.h"
#include "commands.h"
#include "uCalc.h"
#include "uFiles.h"
#include "uForm.h"
#include "uProject.h"
#include "uSummary.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <system_error>
#include <thread>

namespace velmora {

namespace {

struct TCalcOptions {
    std::string Project;
    bool Example = false;
    std::string InputJson;
    bool Json = false;
    std::string Batch;
    int Threads = 0; // 0: every core
};

std::string ReadFile(const std::string& path) {
    try {
        return ReadWholeFile(path);
    } catch (const std::system_error& e) {
        throw FileError("Datoteka „" + path + "“ ne može se pročitati", e, TFileUse::Read);
    }
}

// The input record of the chosen source.
TInput ReadInput(const TCalcOptions& options) {
    if (!options.Project.empty()) {
        return ReadBeamInput(options.Project);
    }
    TInput input;
    SetDefaults(input);
    if (!options.InputJson.empty()) {
        try {
            InputFromJson(ReadFile(options.InputJson), input);
        } catch (const TJsonError& e) {
            throw TCliError(ExitRejected, e.what());
        }
    }
    return input;
}

void RunCalcBatch(const TCalcOptions& options) {
    std::error_code error;
    std::ifstream file;
    if (!std::filesystem::is_directory(options.Batch, error)) {
        file.open(options.Batch, std::ios::binary);
    }
    if (!file.is_open()) {
        throw TCliError(ExitFile, "Datoteka „" + options.Batch + "“ ne može se pročitati.");
    }
    const int threads = options.Threads > 0
                            ? options.Threads
                            : std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    RunBatch(file, std::cout, threads);
}

void RunCalc(const TCalcOptions& options) {
    if (!options.Batch.empty()) {
        RunCalcBatch(options);
        return;
    }
    if (options.Project.empty() && !options.Example && options.InputJson.empty()) {
        throw TCliError(
            ExitUsage, "Zadajte ulazne podatke: PROJEKT.vlm, --example ili --input-json DATOTEKA.");
    }
    const TInput input = ReadInput(options);
    TResults results;
    try {
        Calculate(input, results);
    } catch (const TCalcError& e) {
        throw TCliError(ExitArithmetic, e.what());
    }
    if (!results.Error.empty()) {
        throw TCliError(ExitRejected, results.Error);
    }
    if (options.Json) {
        std::cout << CalcToJson(input, results) << '\n';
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
    CLI::Option* project =
        command->add_option("PROJECT.vlm", options->Project, "Datoteka projekta (*.vlm)");
    CLI::Option* example =
        command->add_flag("--example", options->Example, "Proračun primjera nosača");
    CLI::Option* inputJson = command->add_option(
        "--input-json", options->InputJson,
        "Ulazni podaci kao JSON objekt (polja koja nedostaju uzimaju vrijednosti primjera)");
    project->excludes(example, inputJson);
    example->excludes(inputJson);
    CLI::Option* json =
        command->add_flag("--json", options->Json, "Ispis ulaza i svih rezultata kao JSON");
    CLI::Option* batch = command->add_option(
        "--batch", options->Batch,
        "Datoteka s jednim ulaznim JSON objektom po retku; ispisuje jedan redak po ulazu");
    batch->excludes(project, example, inputJson, json);
    command
        ->add_option("--threads", options->Threads,
                     "Broj istodobnih proračuna uz --batch (zadano: sve jezgre)")
        ->check(CLI::Range(1, 1024))
        ->needs(batch);
    command->callback([options] { RunCalc(*options); });
}

} // namespace velmora
