// The calculation report of the example beam: WriteReport with its eight figures and the package
// (no layout); ExportReport to .docx with LibreOffice's layout pass for the contents' page numbers
// and to .pdf; and the whole `velmora-cli report` command to .docx.
#include "uCalc.h"
#include "uFiles.h"
#include "uReport.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

namespace velmora {
namespace {

void BM_WriteReportExample(benchmark::State& state) {
    TInput input;
    SetDefaults(input);
    TResults results;
    Calculate(input, results);
    const TScratchFolder folder;
    const TReportOptions options{"05.03.2024.", folder.Path()};
    for (auto _ : state) {
        WriteReport(input, results, folder / "velmora_izvjestaj.xml", options);
    }
}
BENCHMARK(BM_WriteReportExample)->Unit(benchmark::kMillisecond);

// The example's report exported to `name` (its kind from the suffix) with LibreOffice as layout
// engine; skipped without LibreOffice, stopped when the layout gave no page numbers.
void ExportExampleWithLayout(benchmark::State& state, const char* name) {
    TInput input;
    SetDefaults(input);
    TResults results;
    Calculate(input, results);
    if (!FindSoffice()) {
        state.SkipWithError("LibreOffice (soffice) is not installed");
        return;
    }
    const TScratchFolder folder;
    TExportOptions options;
    options.Date = "05.03.2024.";
    for (auto _ : state) {
        const TExportResult result = ExportReport(input, results, folder / name, options);
        if (!result.PagesFromLayout) {
            state.SkipWithError(result.Warning.c_str());
            break;
        }
    }
}

// The .docx with its contents' page numbers from one layout by LibreOffice.
void BM_ExportDocxWithLayout(benchmark::State& state) {
    ExportExampleWithLayout(state, "nosac.docx");
}
BENCHMARK(BM_ExportDocxWithLayout)->Unit(benchmark::kMillisecond)->Iterations(3);

// The PDF: the layout pass, then LibreOffice's rendering of the finished .docx.
void BM_ExportPdf(benchmark::State& state) {
    ExportExampleWithLayout(state, "nosac.pdf");
}
BENCHMARK(BM_ExportPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

// The command as an engineer runs it: start, calculation, report, conversion to .docx (with the
// layout pass when LibreOffice is installed).
void BM_ReportCommandDocx(benchmark::State& state) {
    const TScratchFolder folder;
    const std::string command = std::string(VELMORA_CLI) + " report --example '" +
                                (folder / "nosac.docx").string() + "' --date 05.03.2024.";
    for (auto _ : state) {
        if (std::system(command.c_str()) != 0) {
            state.SkipWithError("velmora-cli report failed");
            break;
        }
    }
}
BENCHMARK(BM_ReportCommandDocx)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace velmora
