// The calculation report of the example beam: WriteReport with its eight figures and the package,
// and the whole `velmora-cli report` command to .docx.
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

// The command as an engineer runs it: start, calculation, report, conversion to .docx.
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
