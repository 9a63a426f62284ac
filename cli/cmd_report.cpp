// velmora-cli report SRC OUT.docx|OUT.pdf|OUT.xml [--date DD.MM.YYYY.]:
// calculates as "Proračunaj" does and writes the calculation report through ExportReport: the
// package, the Word document, or a PDF laid out by LibreOffice. What the report could not do as
// asked (no LibreOffice for the contents' page numbers, the package kept instead of a .docx) is a
// warning on stderr; the exit code stays 0.
#include "calc_source.h"
#include "cli_error.h"
#include "commands.h"
#include "uDraw.h"
#include "uReport.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

namespace velmora {

namespace {

struct TReportCommand {
    std::string Date;
};

void RunReport(const TReportCommand& command, const TBeamSource& source) {
    const std::string& out = source.Operands[0];
    if (!ReportKindOf(out)) {
        throw TCliError(ExitUsage, "Izvještaj se zapisuje kao Word dokument (.docx), PDF (.pdf) "
                                   "ili paket (.xml): " +
                                       out);
    }
    if (!command.Date.empty() && !IsReportDate(command.Date)) {
        throw TCliError(ExitUsage, "Datum mora biti zadan kao DD.MM.GGGG. (npr. 05.03.2024.): " +
                                       command.Date);
    }
    const TCalculatedBeam beam = CalculateBeam(source);

    TExportResult result;
    try {
        TExportOptions options;
        options.Date = command.Date;
        result = ExportReport(beam.Input, beam.Results, out, options);
    } catch (const TReportOutputError& e) {
        throw TCliError(ExitFile, e.what());
    } catch (const TFontMissing& e) {
        throw TCliError(ExitFile, e.what());
    } catch (const std::system_error& e) {
        throw TCliError(ExitFile, e.what());
    } catch (const TReportError& e) {
        throw TCliError(ExitArithmetic, e.what());
    }
    if (!result.Warning.empty()) {
        std::cerr << result.Warning << '\n';
    }
}

} // namespace

void AddReportCommand(CLI::App& app) {
    CLI::App* sub = app.add_subcommand("report", "Proračunava nosač i zapisuje izvještaj.");
    auto command = std::make_shared<TReportCommand>();
    auto arguments = std::make_shared<TBeamArguments>(
        *sub, std::vector<std::string>{"ULAZ IZLAZ.docx|IZLAZ.pdf|IZLAZ.xml [--date DD.MM.GGGG.]"},
        std::vector<TOperand>{{"IZLAZ", "Izvještaj: Word dokument (.docx), PDF (.pdf, potreban "
                                        "je LibreOffice) ili paket (.xml)"}});
    sub->add_option("--date", command->Date, "Datum na naslovnici, DD.MM.GGGG. (danas)");
    sub->callback([command, arguments] { RunReport(*command, arguments->Source()); });
}

} // namespace velmora
