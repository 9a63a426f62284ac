// The document operations of the report: each one call of the builder.
#include "report_doc.h"

#include "uDocx.h"
#include "uDraw.h"
#include "uEmf.h"

#include <string>

namespace velmora {

namespace {

// Also the divisor that turns a drawing height into millimetres in AddFigure, so drawing and
// placement must share this one value.
constexpr int FigureWidth = 1600; // drawing units; the report draws every figure at this width

} // namespace

void AddEq(TReportContext& ctx, std::string_view formula) {
    ctx.Doc.AddEquation(formula);
}

void AddPar(TReportContext& ctx, std::string_view richText) {
    ctx.Doc.AddPara(richText);
}

void AddBold(TReportContext& ctx, std::string_view richText) {
    ctx.Doc.AddBoldPara(richText);
}

void Heading1(TReportContext& ctx, std::string_view text) {
    ctx.Doc.AddHeading(1, text);
}

void Heading2(TReportContext& ctx, std::string_view text) {
    ctx.Doc.AddHeading(2, text);
}

// Writes an ordinary, non-header row, so the open table needs three columns.
void AddRow3(TReportContext& ctx, std::string_view label, std::string_view value,
             std::string_view unit) {
    ctx.Doc.AddRow({std::string(label), std::string(value), std::string(unit)}, false);
}

// Leaves the table open: the caller adds its rows and then calls EndTable. The widths and the
// header should have the same number of entries.
void BeginCaptionedTable(TReportContext& ctx, std::string_view caption,
                         const std::vector<int>& widthsMm, const std::vector<std::string>& header) {
    ctx.Doc.AddTableCaption(caption);
    ctx.Doc.BeginTable(widthsMm);
    ctx.Doc.AddRow(header, true);
}

void AddRow(TReportContext& ctx, const std::vector<std::string>& cells) {
    ctx.Doc.AddRow(cells, false);
}

void EndTable(TReportContext& ctx) {
    ctx.Doc.EndTable();
}

void AddFigure(TReportContext& ctx, int n, std::string_view caption, const TInput& in,
               const TResults& res, double widthMm) {
    // The name depends only on n, so drawing the same number twice for one report writes to the
    // same path.
    const std::filesystem::path file = ctx.FigureFolder / ("velmora_fig" + FmtI(n) + ".emf");
    const int h = FigureHeight(n);
    SaveFigureEmf(file, FigureWidth, h, in, res, n);
    // Keeps the drawing's proportions: at 160 mm wide, a height of 800 units gives 160 * 800 /
    // 1600 = 80 mm. widthMm is a double, so the division does not truncate.
    ctx.Doc.AddImage(file, caption, widthMm, widthMm * h / FigureWidth);
}

} // namespace velmora
