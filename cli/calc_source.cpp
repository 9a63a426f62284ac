// Reading and calculating the beam of a command.
#include "calc_source.h"

#include "cli_error.h"
#include "uProject.h"

#include <iostream>

namespace velmora {
namespace {

TInput ReadInput(const std::string& project) {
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

} // namespace

TCalculatedBeam CalculateBeam(const std::string& project) {
    TCalculatedBeam beam;
    beam.Input = ReadInput(project);
    try {
        Calculate(beam.Input, beam.Results);
    } catch (const TCalcError& e) {
        throw TCliError(ExitArithmetic, e.what());
    }
    if (!beam.Results.Error.empty()) {
        throw TCliError(ExitRejected, beam.Results.Error);
    }
    return beam;
}

} // namespace velmora
