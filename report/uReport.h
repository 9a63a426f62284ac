// The calculation report: a title page, the table of contents and eleven chapters with the
// values substituted into every equation, written as one single-file Word package.
#pragma once

#include "uCalc.h"
#include "uOffice.h"

#include <chrono>
#include <filesystem>
#include <optional>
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

// The forms a report is written in, by the extension of its name.
enum class TReportKind {
    Docx, // a Word document
    Pdf,  // a PDF, laid out by LibreOffice
    Xml,  // the single-file package that Word 2007 or later opens
};

// The kind a name asks for by its extension (any case): .docx, .pdf or .xml; nothing otherwise.
std::optional<TReportKind> ReportKindOf(const std::filesystem::path& out);

// How ExportReport runs.
struct TExportOptions {
    std::string Date; // the title page's date, "dd.mm.yyyy."; today when empty
    // LibreOffice; empty: soffice on PATH. A name that is not an executable file means that
    // LibreOffice is missing.
    std::filesystem::path Soffice;
    std::chrono::milliseconds OfficeLimit = OfficeTimeLimit; // for each run of LibreOffice
};

// What ExportReport did, for the caller to show.
struct TExportResult {
    // The file written: the name asked for, or the package beside it as .xml when the
    // conversion to .docx failed.
    std::filesystem::path Written;
    // The contents' page numbers come from LibreOffice's layout of the document (otherwise
    // they are empty, and Word fills them when it updates the fields).
    bool PagesFromLayout = false;
    // Croatian, one sentence a line, for a warning box or stderr; empty when all went as asked.
    std::string Warning;
};

// The report could not be written where it was asked, or a PDF cannot be made (LibreOffice is
// missing or failed). The message is Croatian, begins with a sentence that names the report's
// file, and never names a file of the report's scratch folder.
class TReportOutputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Writes the report of a successful calculation to `out`, by its extension: the package
// (.xml), the Word document (.docx) or a PDF (.pdf). Everything is made in a scratch folder of
// the report's own and `out` is written whole in the last step, so a failure leaves it as it
// was. Where LibreOffice is installed, a layout of the document (which already holds the
// filled contents) gives the contents' page numbers for .docx and .pdf; the PDF is LibreOffice's
// rendering of the finished .docx, checked against the numbers it shows. Without LibreOffice
// a .docx is written with empty page numbers (a warning says so) and a .pdf is refused.
// Nothing is printed; errors are exceptions with Croatian messages: TReportOutputError,
// TReportError, TFontMissing (uDraw.h), std::system_error (the private temporary folder).
TExportResult ExportReport(const TInput& input, const TResults& results,
                           const std::filesystem::path& out, const TExportOptions& options = {});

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
