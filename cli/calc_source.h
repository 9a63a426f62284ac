// The beam a command works on, named the same way by every command: a project file read as the
// window reads it, the example beam, or an input object as JSON; and that beam calculated with
// the same messages and exit codes as `calc`.
#pragma once

#include "uCalc.h"

#include <string>

namespace CLI {
class App;
class Option;
} // namespace CLI

namespace velmora {

// PROJECT.vlm | --example | --input-json FILE (FILE may be - for standard input).
struct TBeamSource {
    std::string Project;
    bool Example = false;
    std::string InputJson;

    bool Given() const { return !Project.empty() || Example || !InputJson.empty(); }
};

// The options of the three sources on a command, each excluding the others.
struct TBeamSourceOptions {
    CLI::Option* Project = nullptr;
    CLI::Option* Example = nullptr;
    CLI::Option* InputJson = nullptr;
};
TBeamSourceOptions AddBeamSourceOptions(CLI::App& command, TBeamSource& source);

struct TCalculatedBeam {
    TInput Input;
    TResults Results;
};

// The input of the project file, read as "Otvori..." reads it into freshly started controls and
// transferred as "Proračunaj" does (notes on replaced list positions go to stderr), or, with an
// empty name, the example beam. Throws TCliError: 4 for an unreadable file, 2 for a faulty cell.
TInput ReadBeamInput(const std::string& project);

// The input of the source; an input object leaves the fields it does not name at the example
// beam's values. Throws TCliError: 1 when no source is given, 4 for an unreadable file, 2 for a
// faulty cell or a text that is not an input object.
TInput ReadBeamInput(const TBeamSource& source);

// The whole text of a file, or of standard input for "-". Throws TCliError (4).
std::string ReadInputText(const std::string& path);

// Calculate, with the exit codes of the command line: TCliError 2 for a validation message, 3
// for an arithmetic fault.
TResults CalculateOrThrow(const TInput& input);

// ReadBeamInput, then Calculate. Throws TCliError: 4 for an unreadable file, 2 for a faulty cell
// or a validation message, 3 for an arithmetic fault.
TCalculatedBeam CalculateBeam(const std::string& project);

} // namespace velmora
