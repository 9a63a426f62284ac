// The proposal as the command line prints it.
#include "design_texts.h"
#include "variants.h"

#include <uText.h>

#include <cmath>

namespace velmora {

// Turns a search result into the lines that the command line prints. DesignLines writes the
// heading, then either the found or the not found block, then the effort and a closing line on how
// far the result is proved. The found block compares the input before the search with the proposed
// design over one list of active rows. The other block names the checks that fail at the largest
// counts, or gives the message that took their place.
std::string ModeText(TDesignMode mode) {
    return mode == TDesignMode::Same ? "isti broj užadi u svim nategama"
                                     : "zaseban broj užadi za svaku nategu";
}

namespace {

std::string RatioText(double ratio) {
    // A check with a zero limit has no finite ratio and shows a dash.
    return std::isfinite(ratio) ? FmtNum(ratio, 2) : "-";
}

// "Moment savijanja: 3650,12 > 3600,00 kNm"
std::string CheckText(const TCheck& check) {
    // The sign follows Ok, not the printed numbers. A failing 3600,004 against 3600,00 therefore
    // prints as 3600,00 > 3600,00, which still tells the verdict.
    return check.Title + ": " + FmtNum(check.Effect, 2) + (check.Ok ? " <= " : " > ") +
           FmtNum(check.Limit, 2) + " " + check.Unit;
}

int StrandsOf(const TInput& input, std::span<const int> rows) {
    int total = 0;
    for (int row : rows) {
        total += input.Tendons[row].Strands;
    }
    return total;
}

void AddFoundLines(const TInput& before, const TDesignResult& result,
                   std::vector<std::string>& lines) {
    // The rows come from the input before the search and index both designs, so each line pairs
    // the same tendon.
    const std::vector<int> rows = ActiveRows(before);
    for (int row : rows) {
        lines.push_back("Natega " + IntText(row + 1) + ": " + IntText(before.Tendons[row].Strands) +
                        " → " + IntText(result.Design.Tendons[row].Strands));
    }
    const int totalBefore = StrandsOf(before, rows);
    const int totalAfter = StrandsOf(result.Design, rows);
    lines.push_back("Ukupno užadi: " + IntText(totalBefore) + " → " + IntText(totalAfter));
    // The old area is worked out from the strand count, because only the proposal has results to
    // read it from.
    lines.push_back("Ap = " + FmtNum(totalBefore * before.ApS, 0) + " → " +
                    FmtNum(result.Results.Ap, 0) + " mm2");
    lines.push_back("Mjerodavne provjere (iskorištenost ≥ 0,95):");
    if (result.Governing.empty()) {
        lines.push_back("  nema");
    }
    for (const TRatedCheck& rated : result.Governing) {
        lines.push_back("  " + rated.Check.Title + " (" + rated.Check.Clause +
                        "): " + RatioText(rated.Ratio));
    }
    // The list is empty when every active row is already down to one strand.
    if (!result.Leaner.empty()) {
        lines.push_back("S jednim užetom manje:");
    }
    for (const TLeanerDesign& leaner : result.Leaner) {
        std::string line =
            "  natega " + IntText(leaner.Row) + " s " + IntText(leaner.Strands) + ": ";
        // This can happen in the same-count mode: three rows of 5 may be the best equal choice
        // although 4, 5, 5 passes as well.
        if (leaner.Passes) {
            line += "zadovoljava sve provjere";
        } else if (!leaner.Message.empty()) {
            line += leaner.Message;
        } else {
            // Failing is filled only when the design neither passes nor has a message, so this
            // branch has to come last.
            line += "NE ZADOVOLJAVA " + CheckText(leaner.Failing.Check);
        }
        lines.push_back(line);
    }
}

void AddNotFoundLines(const TDesignResult& result, std::vector<std::string>& lines) {
    // The first wording claims that no design exists, which needs the proof. The second says only
    // that none was found.
    if (result.Proved) {
        lines.push_back("NIJEDAN RASPORED UŽADI NE ZADOVOLJAVA SVE PROVJERE.");
    } else {
        lines.push_back("NIJE PRONAĐEN RASPORED UŽADI KOJI ZADOVOLJAVA SVE PROVJERE.");
    }
    if (!result.Message.empty()) {
        lines.push_back(result.Message);
        // With a message there are no failing checks to list, so the block ends here.
        return;
    }
    const std::vector<int> rows = ActiveRows(result.Design);
    // Every active row holds the same count in this design, so the first one speaks for all. No
    // active rows give 0.
    const int largest = rows.empty() ? 0 : result.Design.Tendons[rows.front()].Strands;
    lines.push_back("Uz najveći broj užadi (" + IntText(largest) +
                    " u svakoj nategi) ne zadovoljavaju:");
    for (const TRatedCheck& rated : result.FailingAtLargest) {
        lines.push_back("  " + CheckText(rated.Check));
    }
}

} // namespace

std::vector<std::string> DesignLines(const TInput& before, const TDesignResult& result,
                                     double seconds) {
    std::vector<std::string> lines;
    lines.push_back("AUTOMATSKO DIMENZIONIRANJE UŽADI: " + ModeText(result.Mode));
    if (result.Found) {
        AddFoundLines(before, result, lines);
    } else {
        AddNotFoundLines(result, lines);
    }
    lines.push_back("Proračunato varijanti: " + IntText(result.Evaluated) + ", vrijeme " +
                    FmtNum(seconds, 2) + " s");
    // A stopped search is also unproved, so this has to be asked before Proved or the user would
    // read that the space was too large.
    if (result.Stopped) {
        lines.push_back("Pretraživanje je prekinuto: rezultat NIJE DOKAZAN.");
    } else if (!result.Proved) {
        lines.push_back("Prostor je prevelik za potpuno pretraživanje: rezultat lokalnog "
                        "pretraživanja NIJE DOKAZAN.");
    } else if (result.Found) {
        // A proved result without a design gets no line here, since the not found block has
        // already stated it.
        lines.push_back("Prijedlog je dokazano najbolji u odabranom načinu.");
    }
    return lines;
}

} // namespace velmora
