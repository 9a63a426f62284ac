// Reading and calculating the beam of a command.
#include "calc_source.h"

#include "cli_error.h"
#include "parser_croatian.h"
#include "uFiles.h"
#include "uProject.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <iterator>
#include <memory>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace velmora {

namespace {

// Turns what was typed for a beam command into an input and, where wanted, its results. The parser
// first fills the slots of TBeamArguments; only after parsing can Source() sort the texts into
// beam and operands. ReadBeamInput and ReadBeamProject then load that beam, sharing LoadProject
// for project files, and CalculateBeam adds the calculation. Errors of project files, JSON and the
// calculation are rethrown on the way as TCliError, which pairs the message with an exit code.
const std::string NoSourceMessage =
    "Zadajte ulazne podatke: PROJEKT.vlm, --example ili --input-json DATOTEKA";

} // namespace

const char* const BeamSourceNote =
    "ULAZ = PROJEKT.vlm | --example | --input-json DATOTEKA   (DATOTEKA - znači standardni ulaz)";

// Entry k of Operands, OperandNames and OperandOptions describes the same operand, so the three
// must keep equal length and order.
struct TBeamArguments::TSlots {
    std::string Project;
    bool Example = false;
    std::string InputJson;
    std::vector<std::string> Operands; // sized once: the parser holds references to its items
    std::vector<std::string> OperandNames;
    CLI::Option* ProjectOption = nullptr;
    CLI::Option* ExampleOption = nullptr;
    CLI::Option* InputJsonOption = nullptr;
    std::vector<CLI::Option*> OperandOptions;
};

TBeamArguments::TBeamArguments(CLI::App& command, std::vector<std::string> forms,
                               std::vector<TOperand> operands)
    : Slots(std::make_unique<TSlots>()) {
    TSlots& s = *Slots;
    // No rule of the parser ties PROJEKT.vlm to the other two: it cannot tell a project file from
    // the first operand; Source() does.
    s.ProjectOption = command.add_option("PROJEKT.vlm", s.Project, "Datoteka projekta (*.vlm)");
    s.Operands.resize(operands.size());
    // The operands are registered after PROJEKT.vlm and in their own order, because the parser
    // hands out positional texts in order of registration and Source() relies on that.
    for (std::size_t k = 0; k < operands.size(); ++k) {
        s.OperandNames.push_back(operands[k].Name);
        s.OperandOptions.push_back(
            command.add_option(operands[k].Name, s.Operands[k], operands[k].Description));
    }
    s.ExampleOption = command.add_flag("--example", s.Example, "Primjer nosača");
    s.InputJsonOption =
        command
            .add_option("--input-json", s.InputJson,
                        "Ulazni podaci kao JSON objekt (polja koja nedostaju uzimaju vrijednosti "
                        "primjera); - čita standardni ulaz")
            ->type_name("DATOTEKA|-");
    // The exclusion works both ways, so Source() never meets the two options together.
    s.ExampleOption->excludes(s.InputJsonOption);
    SetUsage(command, std::move(forms), {BeamSourceNote});
}

// Defined here because destroying the unique_ptr needs the complete TSlots, which the header only
// declares.
TBeamArguments::~TBeamArguments() = default;

std::vector<CLI::Option*> TBeamArguments::SourceOptions() const {
    return {Slots->ProjectOption, Slots->ExampleOption, Slots->InputJsonOption};
}

// Collects the typed texts regardless of slot, compares their number with what the command needs,
// then takes the first as the project unless an option names the beam. For `report --example
// OUT.docx` the parser puts OUT.docx into Project; here it is the single wanted text and becomes
// operand 0.
TBeamSource TBeamArguments::Source() const {
    const TSlots& s = *Slots;
    // The positional arguments as typed: the parser fills the slots in order.
    std::vector<std::string> typed;
    if (s.ProjectOption->count() > 0) {
        typed.push_back(s.Project);
    }
    for (std::size_t k = 0; k < s.Operands.size(); ++k) {
        if (s.OperandOptions[k]->count() > 0) {
            typed.push_back(s.Operands[k]);
        }
    }
    const bool example = s.ExampleOption->count() > 0;
    const bool inputJson = s.InputJsonOption->count() > 0;
    // With one operand, two texts are wanted when a project file must be named and one beside
    // --example or --input-json.
    const std::size_t wanted = s.Operands.size() + (example || inputJson ? 0 : 1);
    // Without an option there are exactly as many slots as wanted texts, so a surplus means that
    // one of the two options was given.
    if (typed.size() > wanted) {
        throw CLI::ExcludesError(s.ProjectOption->get_name(),
                                 (example ? s.ExampleOption : s.InputJsonOption)->get_name());
    }
    if (typed.size() < wanted) {
        if (example || inputJson) {
            // The texts fill the operands from the front, so their number is the index of the
            // first missing one.
            throw CLI::RequiredError(s.OperandNames[typed.size()]);
        }
        // A project named without its operands also ends here, so the message lists them: a single
        // IZLAZ gives ", zatim IZLAZ".
        std::string operands;
        for (const std::string& name : s.OperandNames) {
            operands += (operands.empty() ? ", zatim " : " ") + name;
        }
        throw TCliError(ExitUsage, NoSourceMessage + operands + ".");
    }
    TBeamSource source;
    source.Example = example;
    source.InputJson = s.InputJson;
    if (!example && !inputJson) {
        // The counts match by now and wanted is at least 1 here, so front() exists.
        source.Project = typed.front();
        typed.erase(typed.begin());
        if (source.Project.empty()) {
            throw TCliError(ExitUsage, "Ime datoteke projekta je prazno.");
        }
    }
    // An empty name has to be caught here, since Given() would later take it for no source at all.
    if (inputJson && source.InputJson.empty()) {
        throw TCliError(ExitUsage, "Ime datoteke uz --input-json je prazno.");
    }
    source.Operands = std::move(typed);
    return source;
}

namespace {

// Both readers of projects come through here, so the notes and exit codes are the same for each.
TProjectInput LoadProject(const std::string& project) {
    try {
        TProjectInput read = LoadProjectInput(project);
        for (const std::string& note : read.Notes) {
            std::cerr << note << '\n';
        }
        return read;
    } catch (const TProjectFileError& e) {
        throw TCliError(ExitFile, e.what());
    } catch (const TCellError& e) {
        throw TCliError(ExitRejected, e.what());
    }
}

} // namespace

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
        throw TCliError(ExitUsage, NoSourceMessage + ".");
    }
    if (!source.Project.empty()) {
        return LoadProject(source.Project).Input;
    }
    TInput input;
    // The defaults come first because the JSON is laid over them; for --example they are already
    // the whole input.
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

TBeamProject ReadBeamProject(const TBeamSource& source) {
    TBeamProject project;
    if (!source.Project.empty()) {
        TProjectInput read = LoadProject(source.Project);
        project.Input = read.Input;
        project.Form = std::move(read.Form);
        project.Bytes = std::move(read.Bytes);
        return project;
    }
    // Project is empty here, so this call takes the example or JSON, or throws when no source is
    // given, before any controls are built.
    project.Input = ReadBeamInput(source);
    project.Form = StartupForm();
    InputToUI(project.Input, project.Form);
    return project;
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

TCalculatedBeam CalculateBeam(const TBeamSource& source) {
    TCalculatedBeam beam;
    beam.Input = ReadBeamInput(source);
    beam.Results = CalculateOrThrow(beam.Input);
    return beam;
}

} // namespace velmora
