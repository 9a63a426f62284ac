// The beam a command works on, named the same way by every command that takes one (calc, report,
// figure, magnel, design, table): a project file read as the window reads it, the example beam,
// or an input object as JSON; and that beam calculated with the same messages and exit codes as
// `calc`.
#pragma once

#include "uCalc.h"
#include "uForm.h"

#include <memory>
#include <string>
#include <vector>

namespace CLI {
class App;
class Option;
} // namespace CLI

namespace velmora {

// How every command's help explains ULAZ, the Croatian help's name of SRC, under its usage.
extern const char* const BeamSourceNote;

// SRC = PROJECT.vlm | --example | --input-json FILE (FILE may be - for standard input), and the
// positional arguments the command takes after it.
struct TBeamSource {
    std::string Project;   // empty unless the beam is a project file
    bool Example = false;  // the example beam
    std::string InputJson; // a file with an input object, or "-"
    std::vector<std::string> Operands;

    bool Given() const { return !Project.empty() || Example || !InputJson.empty(); }
};

// A positional argument of a command after SRC, as its help lists it.
struct TOperand {
    std::string Name; // "IZLAZ"
    std::string Description;
};

// SRC and the operands on a command line. The positional arguments fill PROJEKT.vlm first and
// then the operands; when --example or --input-json names the beam they are all operands, so
// `report --example OUT.docx` and `report P.vlm OUT.docx` both write OUT.docx.
class TBeamArguments {
public:
    // Registers PROJEKT.vlm, --example and --input-json on `command`, then the operands, and gives
    // the command's help the usage `forms` (see SetUsage; ULAZ stands for SRC) with the line
    // that explains ULAZ.
    TBeamArguments(CLI::App& command, std::vector<std::string> forms,
                   std::vector<TOperand> operands = {});
    ~TBeamArguments();
    TBeamArguments(const TBeamArguments&) = delete; // the parser holds references into it
    TBeamArguments& operator=(const TBeamArguments&) = delete;

    // The options, for a command's own rules (--batch excludes them).
    std::vector<CLI::Option*> SourceOptions() const;

    // What the parsed command line names; every operand is there. Throws CLI::ExcludesError for
    // PROJEKT.vlm beside --example or --input-json and CLI::RequiredError for a missing operand
    // (the parser's own messages), TCliError (1) when no beam is named or a name is empty.
    TBeamSource Source() const;

private:
    struct TSlots; // what the parser fills, at addresses that never move
    std::unique_ptr<TSlots> Slots;
};

struct TCalculatedBeam {
    TInput Input;
    TResults Results;
};

// The input of the source: a project file read as "Otvori..." reads it into freshly started
// controls and transferred as "Proračunaj" does (notes on replaced list positions go to stderr),
// the example beam, or an input object, which leaves the fields it does not name at the example
// beam's values. Throws TCliError: 1 when no source is given, 4 for an unreadable file, 2 for a
// faulty cell or a text that is not an input object.
TInput ReadBeamInput(const TBeamSource& source);

// ReadBeamInput with the controls as the source leaves them, for writing the beam back as a
// project: the project file's own controls and bytes, or the input in freshly started controls as
// "Spremi..." would write it (no bytes).
struct TBeamProject {
    TInput Input;
    TFormState Form;
    std::string Bytes;
};
TBeamProject ReadBeamProject(const TBeamSource& source);

// The whole text of a file, or of standard input for "-". Throws TCliError (4).
std::string ReadInputText(const std::string& path);

// Calculate, with the exit codes of the command line: TCliError 2 for a validation message, 3
// for an arithmetic fault.
TResults CalculateOrThrow(const TInput& input);

// ReadBeamInput, then Calculate. Throws TCliError: 1 when no source is given, 4 for an unreadable
// file, 2 for a faulty cell, a text that is not an input object or a validation message, 3 for an
// arithmetic fault.
TCalculatedBeam CalculateBeam(const TBeamSource& source);

} // namespace velmora
