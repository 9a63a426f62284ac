// The calculation report: a title page, the table of contents and eleven chapters with the
// values substituted into every equation, written as one single-file Word package.
#pragma once

#include "uCalc.h"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace velmora {

// The name of the report package in the report's own scratch folder, where it is written before
// it is converted.
inline constexpr std::string_view ReportPackageName = "velmora_izvjestaj.xml";

class TDocx;

// What one report is written into: the document it fills, the folder where its figures are
// saved as velmora_fig0.emf … velmora_fig7.emf (the package reads them when it is saved), and
// the date of the title page ("dd.mm.yyyy."). Two reports written at the same time need two
// figure folders.
struct TReportContext {
    TDocx& Doc;
    std::filesystem::path FigureFolder;
    std::string Date;
};

// How WriteReport is run; empty fields take today's date and a scratch folder of the report's
// own in the private temporary folder, removed when the package has been written.
struct TReportOptions {
    std::string Date;
    std::filesystem::path FigureFolder;
};

// A value that the report derives itself cannot be formed (a division by zero); the message is
// Croatian and names the quantity.
class TReportError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Writes the whole report of a successful calculation to fileName. The package is written in the
// last step only, so a failure in a chapter or a figure leaves fileName as it was; the error
// passes on (std::system_error for files, TReportError).
void WriteReport(const TInput& input, const TResults& results,
                 const std::filesystem::path& fileName, const TReportOptions& options = {});

// Today's local date as the title page shows it: "05.03.2024.".
std::string TodayText();

// Whether text is a date as the title page shows it, "dd.mm.yyyy." with a day that exists.
bool IsReportDate(const std::string& text);

// The parts of the report, in the order WriteReport calls them; each appends to ctx.Doc.
void WriteTitlePage(TReportContext& ctx, const TInput& in, const TResults& res);
void WriteInputData(TReportContext& ctx, const TInput& in, const TResults& res);
void WriteMaterials(TReportContext& ctx, const TInput& in, const TResults& res);
void WriteSection(TReportContext& ctx, const TInput& in, const TResults& res);
void WriteLoads(TReportContext& ctx, const TInput& in, const TResults& res);
void WriteCreepShrinkage(TReportContext& ctx, const TInput& in, const TResults& res);
void WritePrestress(TReportContext& ctx, const TInput& in, const TResults& res);
void WriteStresses(TReportContext& ctx, const TInput& in, const TResults& res);
void WriteBending(TReportContext& ctx, const TInput& in, const TResults& res);
void WriteShear(TReportContext& ctx, const TInput& in, const TResults& res);
void WriteServiceability(TReportContext& ctx, const TInput& in, const TResults& res);
void WriteSummary(TReportContext& ctx, const TInput& in, const TResults& res);

} // namespace velmora
