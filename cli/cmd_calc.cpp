// velmora-cli calc [--example | --input-json FILE] [--json]: runs the design calculation and
// prints the result, or the whole input and results as one JSON object.
#include "cli_error.h"
#include "commands.h"
#include "uCalc.h"
#include "uSummary.h"

#include <CLI/CLI.hpp>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <string>

namespace velmora {

namespace {

struct TCalcOptions {
    bool Example = false;
    std::string InputJson;
    bool Json = false;
};

std::string ReadFile(const std::string& path) {
    std::error_code error;
    std::ifstream file;
    if (!std::filesystem::is_directory(path, error)) {
        file.open(path, std::ios::binary);
    }
    if (!file.is_open()) {
        throw TCliError(ExitFile, "Datoteka „" + path + "“ ne može se pročitati.");
    }
    std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (file.bad()) {
        throw TCliError(ExitFile, "Datoteka „" + path + "“ ne može se pročitati.");
    }
    return text;
}

// The input record of the chosen source.
TInput ReadInput(const TCalcOptions& options) {
    TInput input;
    SetDefaults(input);
    // A project file (PROJECT.vlm) is read here as well, once the shell can read one.
    if (!options.InputJson.empty()) {
        try {
            InputFromJson(ReadFile(options.InputJson), input);
        } catch (const TJsonError& e) {
            throw TCliError(ExitRejected, e.what());
        }
    }
    return input;
}

void RunCalc(const TCalcOptions& options) {
    if (!options.Example && options.InputJson.empty()) {
        throw TCliError(ExitUsage, "Zadajte ulazne podatke: --example ili --input-json DATOTEKA.");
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
    CLI::Option* example =
        command->add_flag("--example", options->Example, "Proračun primjera nosača");
    CLI::Option* inputJson = command->add_option(
        "--input-json", options->InputJson,
        "Ulazni podaci kao JSON objekt (polja koja nedostaju uzimaju vrijednosti primjera)");
    example->excludes(inputJson);
    command->add_flag("--json", options->Json, "Ispis ulaza i svih rezultata kao JSON");
    command->callback([options] { RunCalc(*options); });
}

} // namespace velmora
