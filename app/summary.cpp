// The results summary: values at the critical station, the checks table and the verdict.
#include "uSummary.h"

#include <uCalc.h>
#include <uText.h>

namespace velmora {

namespace {

// Characters, not bytes: each UTF-8 sequence counts once.
int CharCount(std::string_view text) {
    int count = 0;
    // DecodeUtf8 moves pos past one sequence, so the loop advances by characters although its
    // bound is in bytes.
    for (std::size_t pos = 0; pos < text.size(); ++count) {
        DecodeUtf8(text, pos);
    }
    return count;
}

// "UČINAK" takes 7 bytes but 6 characters, so a width of 11 needs 5 blanks. Text as long as the
// width or longer gets none, since a negative count would turn into a huge size.
std::string Blanks(std::string_view text, int width) {
    const int missing = width - CharCount(text);
    return std::string(missing > 0 ? static_cast<std::size_t>(missing) : 0, ' ');
}

std::string Rule() {
    return std::string(90, '-');
}

} // namespace

// Text that is too long is not cut; it pushes the rest of its line to the right.
std::string PadRight(std::string_view text, int width) {
    return std::string(text) + Blanks(text, width);
}

std::string PadLeft(std::string_view text, int width) {
    return Blanks(text, width) + std::string(text);
}

std::vector<std::string> SummaryLines(const TResults& r) {
    // This one station index serves the position, eccentricity, forces and moments below, so they
    // all describe the same section.
    const int i = r.ICrit;
    std::vector<std::string> lines;
    // Twelve fixed lines and one per check fit in this. It only spares reallocations and need not
    // be exact.
    lines.reserve(static_cast<std::size_t>(13 + r.CheckCount));
    lines.push_back("KRITIČNI PRESJEK x = " + FmtNum(r.X[i] / 1000, 2) + " m");
    // The exponent is part of the printed unit: 25000000000 mm4 is divided by 1e9 and shown as 25
    // followed by E9.
    lines.push_back("  Ac = " + FmtNum(r.Ac, 0) + " mm2   yc = " + FmtNum(r.Yc, 1) +
                    " mm   Ic = " + FmtNum(r.Ic / 1e9, 2) + "E9 mm4");
    lines.push_back("  Ap = " + FmtNum(r.Ap, 0) + " mm2   e = " + FmtNum(r.Ecc[i], 1) + " mm");
    lines.push_back("  Pmax = " + FmtNum(r.PMax / 1000, 1) +
                    " kN   Pm0 = " + FmtNum(r.Pm0Eff[i] / 1000, 1) +
                    " kN   Pm,inf = " + FmtNum(r.PmInfEff[i] / 1000, 1) + " kN");
    lines.push_back("  phi = " + FmtNum(r.Phi, 3) + "   dEcs = " + FmtNum(r.DEpsCs * 1000, 3) +
                    " promila");
    lines.push_back("  MEd = " + FmtNum(r.MEd[i] / 1e6, 1) +
                    " kNm   MRd = " + FmtNum(r.MRd[i] / 1e6, 1) + " kNm");
    // Transfer at midspan, long term where the deflection is largest.
    lines.push_back("  Progib: t0 = " + FmtNum(r.W0[MidStation], 1) +
                    " mm   t,inf = " + FmtNum(r.WInf[r.IDefl], 1) + " mm   (dolje +)");
    lines.emplace_back();
    lines.push_back(PadRight("PROVJERA", 46) + PadLeft("UČINAK", 11) + PadLeft("GRANICA", 11) +
                    "  " + PadRight("JED.", 7) + "REZULTAT");
    lines.push_back(Rule());
    // The second bound keeps the loop from going past MaxChecks entries should the count be
    // larger.
    for (int k = 0; k < r.CheckCount && k < MaxChecks; ++k) {
        const TCheck& c = r.Checks[k];
        lines.push_back(PadRight(c.Title, 46) + PadLeft(FmtNum(c.Effect, 2), 11) +
                        PadLeft(FmtNum(c.Limit, 2), 11) + "  " + PadRight(c.Unit, 7) +
                        (c.Ok ? "OK" : "NE ZADOVOLJAVA"));
    }
    lines.push_back(Rule());
    // The verdict comes from AllOk and is not worked out from the rows above, so whoever fills the
    // results must keep the two in step.
    lines.push_back(r.AllOk ? "SVE PROVJERE ZADOVOLJAVAJU." : "NE ZADOVOLJAVAJU SVE PROVJERE.");
    return lines;
}

} // namespace velmora
