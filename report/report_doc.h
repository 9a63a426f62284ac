// The operations every chapter of the report writes with, and the number and word texts they
// share. Private to the report.
#pragma once

#include "uCalc.h"
#include "uReport.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// The whole report: the title page and the eleven chapters, in order, into ctx.Doc.
void FillReport(TReportContext& ctx, const TInput& input, const TResults& results);
// The footer of every page: the project and the girder.
std::string ReportFooter(const TInput& input);

// Document operations (all write to ctx.Doc).

// A display equation in the formula notation.
void AddEq(TReportContext& ctx, std::string_view formula);
// A paragraph of rich text ("$…$" inline formulas; "NE …" bold in dark red).
void AddPar(TReportContext& ctx, std::string_view richText);
void AddBold(TReportContext& ctx, std::string_view richText);
void Heading1(TReportContext& ctx, std::string_view text);
void Heading2(TReportContext& ctx, std::string_view text);
// A data row of three cells: label, value, unit.
void AddRow3(TReportContext& ctx, std::string_view label, std::string_view value,
             std::string_view unit);
// "Tablica N. caption", the table start and its header row; the data rows follow, then EndTable.
void BeginCaptionedTable(TReportContext& ctx, std::string_view caption,
                         const std::vector<int>& widthsMm, const std::vector<std::string>& header);
void AddRow(TReportContext& ctx, const std::vector<std::string>& cells);
void EndTable(TReportContext& ctx);
// Draws figure n (0…7) at 1600 × FigureHeight(n) into ctx.FigureFolder/velmora_fig<n>.emf,
// replacing an earlier file, and inserts it widthMm wide with "Slika N. caption".
void AddFigure(TReportContext& ctx, int n, std::string_view caption, const TInput& in,
               const TResults& res, double widthMm);

// Number texts.

std::string Fmt0(double x);
std::string Fmt1(double x);
std::string Fmt2(double x);
std::string Fmt3(double x);
std::string Fmt4(double x);
// A force in N written in kN, one decimal.
std::string FmtKN(double x);
// A moment in N·mm written in kNm, one decimal.
std::string FmtKNm(double x);
// FmtNum(x, decimals), wrapped as "\p{…}" when x is negative (also when it rounds to zero), so
// that a negative factor stands in parentheses inside a formula.
std::string FmtSigned(int decimals, double x);
// Scientific form with 3 or 4 decimals.
std::string FmtS3(double x);
std::string FmtS4(double x);
// An integer in decimal digits.
std::string FmtI(long long x);

// Word texts.

// "zadovoljava" or "NE zadovoljava".
std::string VerdictText(bool ok);
// "mm2" and "mm2/m" with the power typeset; any other unit unchanged.
std::string UnitText(std::string_view unit);
// The relaxation-loss factor of EN 1992-1-1 (3.28)-(3.30) for class 1, 2 or 3 in formula notation.
std::string RelaxationText(TRelaxationClass cls);

// Relations that state a value satisfies its limit.

// The titles of the rows of the checks table that such relations state.
namespace check_row {
inline constexpr std::string_view TendonStressCharacteristic =
    "Napon u nategi, karakteristična kombinacija";
inline constexpr std::string_view Decompression = "Dekompresija (25 mm ispod natege u tlaku)";
inline constexpr std::string_view Bending = "Moment savijanja";
inline constexpr std::string_view StrutsAtSupport = "Poprečna sila, tlačne dijagonale (ležaj)";
inline constexpr std::string_view MinimumShearRatio = "Minimalni koeficijent poprečne armature";
inline constexpr std::string_view StirrupSpacing = "Razmak spona";
inline constexpr std::string_view FlangeStruts = "Posmik hrbat-pojas, tlačne dijagonale";
} // namespace check_row

// "\le " as written, or "> " when the row of the checks table with this title fails, so that the
// line never states the opposite of the check; a row that is not in the table leaves it as
// written. Ge: "\ge ", or "< " when the row fails.
std::string Le(const TResults& res, std::string_view checkTitle);
std::string Ge(const TResults& res, std::string_view checkTitle);

// Values the report forms itself.

// numerator / denominator; a zero denominator or a non-finite quotient throws TReportError
// naming the quantity.
double Quotient(double numerator, double denominator, std::string_view quantity);

} // namespace velmora
