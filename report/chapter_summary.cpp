// Chapter 11: every check in one table, the overall result and the standards used.
#include "report_doc.h"
#include "uDocx.h"

#include <cmath>

namespace velmora {

namespace {

constexpr double ZeroLimit = 1e-9; // a limit this close to 0 has no utilisation

std::string UtilisationText(const TCheck& check) {
    return std::fabs(check.Limit) <= ZeroLimit ? "-" : Fmt2(check.Effect / check.Limit);
}

} // namespace

void WriteSummary(TReportContext& ctx, const TInput& /*in*/, const TResults& res) {
    Heading1(ctx, "11. Zbirna tablica provjera");
    // The verdict column is 3 mm wider than the title column would leave it, so that a bold
    // "NE zadovoljava" fits on one line; the table keeps its total width of 164 mm.
    ctx.Doc.BeginTable({49, 24, 19, 19, 13, 11, 29});
    ctx.Doc.AddRow({"Provjera", "Odredba", "Učinak", "Granica", "Jed.", "Isk.", "Rezultat"}, true);
    for (int k = 0; k < CheckRowCount(res); ++k) {
        const TCheck& check = res.Checks[k];
        AddRow(ctx, {check.Title, check.Clause, Fmt2(check.Effect), Fmt2(check.Limit),
                     UnitText(check.Unit), UtilisationText(check), VerdictText(check.Ok)});
    }
    EndTable(ctx);
    AddBold(ctx, res.AllOk ? "Sve provedene provjere zadovoljavaju."
                           : "NE zadovoljavaju sve provjere. Potrebno je promijeniti ulazne "
                             "podatke.");
    Heading2(ctx, "Literatura");
    AddPar(ctx, "HRN EN 1990: Osnove projektiranja konstrukcija.");
    AddPar(ctx, "HRN EN 1992-1-1: Projektiranje betonskih konstrukcija – Dio 1-1: Opća pravila i "
                "pravila za zgrade.");
}

} // namespace velmora
