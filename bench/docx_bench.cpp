// Speed of the Word output: TexToOmml on the report's longest formulas, and SaveToFile (and the
// conversion to .docx) of a 200-paragraph document with eight 100 KB pictures.
#include "uDocx.h"
#include "uFiles.h"
#include "uOmml.h"
#include "uText.h"
#include "uWord.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

namespace velmora {
namespace {

// The longest equations of the report, with typical values substituted.
const std::vector<std::string> LongFormulas = {
    ("\\phi_{RH}=\\b{1+\\frac{1-RH/100}{0,1\\cdot h_{0}^{1/3}}\\cdot \\alpha_{1}}\\cdot "
     "\\alpha_{2}=\\b{1+\\frac{1-70/100}{0,1\\cdot 182,5^{1/3}}\\cdot 0,861}\\cdot 0,957=1,262"),
    ("A_{c}=\\int_{0}^{h}{b(y)\\,dy},\\;\\;y_{c}=\\frac{1}{A_{c}}\\int_{0}^{h}{b(y)\\cdot "
     "y\\,dy},\\;\\;I_{c}=\\int_{0}^{h}{b(y)\\cdot y^{2}\\,dy}-A_{c}\\cdot y_{c}^{2}"),
    ("V_{Rd,c}=\\frac{I\\cdot b(y)}{S(y)}\\cdot \\sqrt{f_{ctd}^{2}+\\alpha_{l}\\cdot "
     "\\sigma_{cp}(y)\\cdot f_{ctd}}=\\frac{1,2345\\cdot 10^{11}\\cdot 180}{9,8765\\cdot "
     "10^{7}}\\cdot \\sqrt{1,35^{2}+1,00\\cdot \\p{-4,12}\\cdot 1,35}=512,3\\text{ kN}"),
    ("\\kappa(\\infty)=\\frac{M_{qp}}{E_{c,eff}\\cdot I_{c}}-\\frac{P_{m\\infty}\\cdot "
     "e}{E_{cm}\\cdot I_{c}}-\\frac{P_{m0}+P_{m\\infty}}{2}\\cdot \\frac{e\\cdot "
     "\\phi}{E_{cm}\\cdot "
     "I_{c}}+\\kappa_{cs}"),
    ("\\Delta P_{c+s+r}=A_{p}\\cdot \\frac{\\Delta \\epsilon_{cs}\\cdot E_{p}+0,8\\cdot \\Delta "
     "\\sigma_{pr}+\\alpha_{p}\\cdot \\phi\\cdot \\sigma_{c,QP}}{1+\\alpha_{p}\\cdot "
     "\\frac{A_{p}}{A_{n}}\\cdot \\p{1+\\frac{A_{n}}{I_{n}}\\cdot z_{cp}^{2}}\\cdot "
     "\\p{1+0,8\\cdot "
     "\\phi}}"),
};

void BM_TexToOmml(benchmark::State& state) {
    const std::string& formula = LongFormulas[static_cast<std::size_t>(state.range(0))];
    for (auto _ : state) {
        benchmark::DoNotOptimize(TexToOmml(formula));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * formula.size()));
}
BENCHMARK(BM_TexToOmml)->DenseRange(0, static_cast<int>(LongFormulas.size()) - 1);

// A private scratch folder with eight 100 KB pictures, removed at the end.
struct TBenchFolder {
    TBenchFolder() {
        unsigned seed = 7;
        for (int i = 0; i < 8; ++i) {
            std::string bytes(100 * 1024, '\0');
            for (char& b : bytes) {
                seed = seed * 1103515245u + 12345u;
                b = static_cast<char>(seed >> 16);
            }
            Pictures.push_back(Scratch / ("fig" + IntText(i) + ".emf"));
            WriteFileAtomically(Pictures.back(), bytes);
        }
    }

    TScratchFolder Scratch;
    std::vector<std::filesystem::path> Pictures;
};

TDocx ReportSizedDocument(const TBenchFolder& folder) {
    TDocx doc("Most preko Save – Nosač N1");
    for (int i = 0; i < 200; ++i) {
        if (i % 25 == 0) {
            doc.AddImage(folder.Pictures[static_cast<std::size_t>(i / 25)],
                         "Dijagram naprezanja $\\sigma_{c}$", 160, 90);
        }
        doc.AddPara("Naprezanje na gornjem rubu $\\sigma_{c,top}=-12,34\\text{ MPa}$ i na donjem "
                    "rubu $\\sigma_{c,bot}=1,23\\text{ MPa}$ zadovoljava uvjet (7.2).");
    }
    return doc;
}

void BM_SaveToFile(benchmark::State& state) {
    const TBenchFolder folder;
    const TDocx doc = ReportSizedDocument(folder);
    const std::filesystem::path package = folder.Scratch / "paket.xml";
    for (auto _ : state) {
        doc.SaveToFile(package);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(std::filesystem::file_size(package)));
}
BENCHMARK(BM_SaveToFile)->Unit(benchmark::kMillisecond);

void BM_PackageToDocx(benchmark::State& state) {
    const TBenchFolder folder;
    const std::filesystem::path package = folder.Scratch / "paket.xml";
    ReportSizedDocument(folder).SaveToFile(package);
    const std::filesystem::path docx = folder.Scratch / "nosac.docx";
    for (auto _ : state) {
        std::string errorText;
        if (!PackageToDocx(package, docx, errorText)) {
            state.SkipWithError(errorText.c_str());
            break;
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(std::filesystem::file_size(package)));
}
BENCHMARK(BM_PackageToDocx)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace velmora
