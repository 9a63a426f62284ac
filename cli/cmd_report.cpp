// velmora-cli report [PROJECT.vlm | --example] OUT.docx|OUT.xml [--date DD.MM.YYYY.]: calculates
// as "Proračunaj" does and writes the calculation report. The package and the figures are made
// in a scratch folder of the run's own inside the private temporary folder; OUT.xml receives the
// package itself, OUT.docx the converted document, or, when the conversion fails, the package
// beside it as .xml with a warning.
#include "calc_source.h"
#include "cli_error.h"
#include "commands.h"
#include "uDraw.h"
#include "uFiles.h"
#include "uReport.h"
#include "uWord.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace velmora {

namespace {

struct TReportCommand {
    std::vector<std::string> Args; // [PROJECT.vlm] OUT
    bool Example = false;
    std::string Date;
    std::string Project;
    std::string Out;
};

std::string LowerExtension(const std::filesystem::path& path) {
    std::string ext = path.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    return ext;
}

// The whole package at `to`, written beside it first and renamed, so `to` is never partial.
void CopyPackage(const std::filesystem::path& package, const std::filesystem::path& to) {
    WriteFileAtomically(to, ReadWholeFile(package, TLinks::NoFollow));
}

void RunReport(TReportCommand command) {
    if (command.Args.size() != (command.Example ? 1u : 2u)) {
        throw TCliError(ExitUsage, "Zadajte ulazne podatke (PROJEKT.vlm ili --example) i "
                                   "izlaznu datoteku.");
    }
    command.Out = command.Args.back();
    if (!command.Example) {
        command.Project = command.Args.front();
        if (command.Project.empty()) {
            throw TCliError(ExitUsage, "Ime datoteke projekta je prazno.");
        }
    }
    const std::filesystem::path out = command.Out;
    const std::string ext = LowerExtension(out);
    if (ext != ".docx" && ext != ".xml") {
        throw TCliError(ExitUsage, "Izvještaj se zapisuje kao Word dokument (.docx) ili kao "
                                   "paket (.xml): " +
                                       command.Out);
    }
    if (!command.Date.empty() && !IsReportDate(command.Date)) {
        throw TCliError(ExitUsage, "Datum mora biti zadan kao DD.MM.GGGG. (npr. 05.03.2024.): " +
                                       command.Date);
    }
    const TCalculatedBeam beam = CalculateBeam(command.Project);

    // The package and the figures in a folder of this run's own: two reports written at the same
    // time must not replace each other's files. The folder goes when the command ends.
    std::optional<TScratchFolder> scratch;
    std::filesystem::path package;
    try {
        scratch.emplace();
        package = *scratch / ReportPackageName;
        WriteReport(beam.Input, beam.Results, package,
                    TReportOptions{command.Date, scratch->Path()});
    } catch (const TFontMissing& e) {
        throw TCliError(ExitFile, e.what());
    } catch (const std::system_error& e) {
        throw TCliError(ExitFile, e.what());
    } catch (const TReportError& e) {
        throw TCliError(ExitArithmetic, e.what());
    }

    try {
        if (ext == ".xml") {
            CopyPackage(package, out);
            return;
        }
        std::string errorText;
        if (ConvertWithWord(package, out, errorText)) {
            return;
        }
        std::filesystem::path fallback = out;
        fallback.replace_extension(".xml");
        CopyPackage(package, fallback);
        // The report exists, only as the package: a warning, not an error.
        std::cerr << errorText << '\n'
                  << "Izvještaj je spremljen kao " << fallback.string()
                  << " i može se otvoriti u Wordu 2007 ili novijem.\n";
    } catch (const std::system_error& e) {
        throw TCliError(ExitFile, e.what());
    }
}

} // namespace

void AddReportCommand(CLI::App& app) {
    CLI::App* sub = app.add_subcommand("report", "Proračunava nosač i zapisuje izvještaj.");
    auto command = std::make_shared<TReportCommand>();
    sub->add_option("ARGS", command->Args,
                    "[PROJEKT.vlm] IZLAZ: datoteka projekta i izvještaj, Word dokument (.docx) "
                    "ili paket (.xml)")
        ->expected(1, 2);
    sub->add_flag("--example", command->Example, "Izvještaj primjera nosača");
    sub->add_option("--date", command->Date, "Datum na naslovnici, DD.MM.GGGG. (danas)");
    sub->callback([command] { RunReport(*command); });
}

} // namespace velmora
