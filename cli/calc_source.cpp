// Reading and calculating the beam of a command.
#include "calc_source.h"

#include "cli_error.h"
#include "uFiles.h"
#include "uProject.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <iterator>
#include <system_error>

namespace velmora {

TBeamSourceOptions AddBeamSourceOptions(CLI::App& command, TBeamSource& source) {
    TBeamSourceOptions options;
    options.Project =
        command.add_option("PROJECT.vlm", source.Project, "Datoteka projekta (*.vlm)");
    options.Example = command.add_flag("--example", source.Example, "Primjer nosača");
    options.InputJson = command.add_option(
        "--input-json", source.InputJson,
        "Ulazni podaci kao JSON objekt (polja koja nedostaju uzimaju vrijednosti primjera); "
        "- čita standardni ulaz");
    options.Project->excludes(options.Example, options.InputJson);
    options.Example->excludes(options.InputJson);
    return options;
}

TInput ReadBeamInput(const std::string& project) {
    TInput input;
    if (project.empty()) {
        SetDefaults(input);
        return input;
    }
    try {
        TProjectInput read = LoadProjectInput(project);
        for (const std::string& note : read.Notes) {
            std::cerr << note << '\n';
        }
        return read.Input;
    } catch (const TProjectFileError& e) {
        throw TCliError(ExitFile, e.what());
    } catch (const TCellError& e) {
        throw TCliError(ExitRejected, e.what());
    }
}

std::string ReadInputText(const std::string& path) {
    if (path == "-") {
        std::string text{std::istreambuf_iterator<char>(std::cin),
                         std::istreambuf_iterator<char>()};
        if (std::cin.bad()) {
            throw TCliError(ExitFile, "Standardni ulaz ne može se pročitati.");
        }
        return text;
    }
    try {
        return ReadWholeFile(path);
    } catch (const std::system_error& e) {
        throw FileError("Datoteka „" + path + "“ ne može se pročitati", e, TFileUse::Read);
    }
}

TInput ReadBeamInput(const TBeamSource& source) {
    if (!source.Given()) {
        throw TCliError(
            ExitUsage, "Zadajte ulazne podatke: PROJEKT.vlm, --example ili --input-json DATOTEKA.");
    }
    if (!source.Project.empty()) {
        return ReadBeamInput(source.Project);
    }
    TInput input;
    SetDefaults(input);
    if (!source.InputJson.empty()) {
        try {
            InputFromJson(ReadInputText(source.InputJson), input);
        } catch (const TJsonError& e) {
            throw TCliError(ExitRejected, e.what());
        }
    }
    return input;
}

TResults CalculateOrThrow(const TInput& input) {
    TResults results;
    try {
        Calculate(input, results);
    } catch (const TCalcError& e) {
        throw TCliError(ExitArithmetic, e.what());
    }
    if (!results.Error.empty()) {
        throw TCliError(ExitRejected, results.Error);
    }
    return results;
}

TCalculatedBeam CalculateBeam(const std::string& project) {
    TCalculatedBeam beam;
    beam.Input = ReadBeamInput(project);
    beam.Results = CalculateOrThrow(beam.Input);
    return beam;
}

} // namespace velmora
