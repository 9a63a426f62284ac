// The title page: project data, the overall result, notes on use and the table of contents.
#include "report_doc.h"
#include "uDocx.h"

namespace velmora {

namespace {

// A row whose value is the user's own words: written exactly as typed, so a "$", "_" or a leading
// "NE " in a title is text, never a formula or a verdict.
void AddTitleRow(TReportContext& ctx, std::string_view label, std::string_view userText) {
    ctx.Doc.AddRowRuns({TDocx::RichRuns(label, false), TDocx::TextRun(userText, false, "")}, false);
}

} // namespace

void WriteTitlePage(TReportContext& ctx, const TInput& in, const TResults& res) {
    TDocx& doc = ctx.Doc;
    doc.AddTitle("STATIČKI PRORAČUN", 24);
    doc.AddTitle("Velmora", 16);

    doc.BeginTable({55, 110});
    AddTitleRow(ctx, "Projekt", in.Projekt);
    AddTitleRow(ctx, "Nosač", in.Nosac);
    if (!in.Izradio.empty()) {
        AddTitleRow(ctx, "Izradio", in.Izradio);
    }
    AddRow(ctx, {"Datum", ctx.Date});
    AddRow(ctx, {"Način prednapinjanja", Method(in) == TMethod::Pretensioned
                                             ? "adhezijsko napinjanje (ravna užad)"
                                             : "naknadno napinjanje (kabeli s injektiranjem)"});
    AddRow(ctx, {"Propis", "HRN EN 1990, HRN EN 1992-1-1 (EN 1992-1-1:2004+A1:2014)"});
    AddRow(ctx, {"Ukupni rezultat",
                 res.AllOk ? "Sve provedene provjere zadovoljavaju."
                           : "NE zadovoljavaju sve provjere – vidjeti zbirnu tablicu."});
    doc.EndTable();

    doc.AddBoldPara("Napomene o primjeni");
    AddPar(ctx, "Vrijednosti koje nacionalni dodatak može mijenjati ($\\alpha_{cc}$, "
                "$\\alpha_{ct}$, $\\gamma_{c}$, $\\gamma_{s}$, $k_{6}$, $r_{sup}$, $r_{inf}$, "
                "$\\psi_{i}$) zadaje korisnik i treba ih provjeriti prema važećem "
                "HRN EN 1992-1-1/NA.");
    AddPar(ctx, "Proračun ne obuhvaća: lokalno unošenje sile i armaturu zone sidrenja, stanja "
                "transporta i montaže, detaljnu bočnu stabilnost (provjerava se samo kriterij "
                "5.9(3)), minimalnu armaturu za ograničenje pukotina (7.3.2), dokaz prema "
                "6.2.2(6), požar, zamor ni potres. Rezultate mora provjeriti ovlašteni inženjer.");

    doc.AddPageBreak();
    Heading1(ctx, "Sadržaj");
    doc.AddToc();
    doc.AddPageBreak();
}

} // namespace velmora
