// The load–span table as the command line prints it: a matrix with its legend.
#include "design_texts.h"
#include "uText.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

// Characters, not bytes: "—" and "Δ" take one column each.
std::size_t Columns(const std::string& text) {
    // Skips the UTF-8 continuation bytes, whose top bits are 10, and so counts one for each
    // character: "Δg" has three bytes and gives 2.
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

std::string PadLeft(const std::string& text, std::size_t width) {
    const std::size_t columns = Columns(text);
    // The comparison comes before the subtraction, because unsigned widths would wrap round to a
    // huge number. A text wider than the column is returned whole, not cut.
    return std::string(width > columns ? width - columns : 0, ' ') + text;
}

std::string PadRight(const std::string& text, std::size_t width) {
    const std::size_t columns = Columns(text);
    return text + std::string(width > columns ? width - columns : 0, ' ');
}

} // namespace

// The symbol as plain text without a subscript, for the command line; the chart writes its own
// with markup.
std::string LoadSymbol(TTableLoad load) {
    return load == TTableLoad::Qk ? "qk" : "Δg";
}

// The mark of one cell, shared by the printed table and the chart so that both show the same
// signs. A total that is not proved to be the smallest carries a star, such as "12*".
std::string CellMark(const TTableCell& cell) {
    switch (cell.State) {
    case TCellState::Found:
        return IntText(cell.Total) + (cell.Proved ? "" : "*");
    case TCellState::NoDesign:
        return "—";
    case TCellState::Rejected:
        return "!";
    // Leaves the switch for the "?" below, which also covers any value outside the enumerators.
    case TCellState::NotCalculated:
        break;
    }
    return "?";
}

// Finds the fewest decimals, up to three, that show every value exactly. For 10, 12.5 and 15 whole
// numbers miss 12.5 by a half, but times ten it is 125, so the answer is 1. An empty list gives 0.
int AxisDecimals(const std::vector<double>& values) {
    for (int decimals = 0; decimals < 3; ++decimals) {
        const double scale = std::pow(10.0, decimals);
        if (std::all_of(values.begin(), values.end(), [scale](double v) {
                // The tolerance absorbs binary rounding, as a value such as 0.1 is not stored
                // exactly.
                return std::fabs(v * scale - std::round(v * scale)) < 1e-6;
            })) {
            return decimals;
        }
    }
    return 3;
}

// Builds the lines in two passes: the first measures the columns, the second writes the rows and
// notes which marks occur, so that the legend explains only those.
std::vector<std::string> TableLines(const TLoadSpanTable& table) {
    std::vector<std::string> lines;
    lines.push_back("TABLICA NOSIVOSTI: najmanji ukupni broj užadi (" + ModeText(table.Mode) +
                    ", najviše " + IntText(table.MaxStrands) + " po nategi)");
    const int spanDecimals = AxisDecimals(table.Spans);
    const int loadDecimals = AxisDecimals(table.Loads);
    const std::string corner = "L [m] \\ " + LoadSymbol(table.Load) + " [kN/m]";
    // The first column must hold both the corner text and the widest span.
    std::size_t first = Columns(corner);
    for (double span : table.Spans) {
        first = std::max(first, Columns(FmtNum(span, spanDecimals)));
    }
    // All load columns share one width, taken from the widest load or mark and at least 3. With
    // "10.0" as the widest it is 4, and the two blanks added below make it 6.
    std::size_t width = 3;
    for (double load : table.Loads) {
        width = std::max(width, Columns(FmtNum(load, loadDecimals)));
    }
    for (const TTableCell& cell : table.Cells) {
        width = std::max(width, Columns(CellMark(cell)));
    }
    width += 2;

    std::string header = PadRight(corner, first);
    for (double load : table.Loads) {
        header += PadLeft(FmtNum(load, loadDecimals), width);
    }
    lines.push_back(header);
    bool unproved = false;
    bool none = false;
    bool rejected = false;
    bool missing = false;
    std::vector<std::string> messages;
    for (std::size_t s = 0; s < table.Spans.size(); ++s) {
        std::string line = PadRight(FmtNum(table.Spans[s], spanDecimals), first);
        for (std::size_t l = 0; l < table.Loads.size(); ++l) {
            const TTableCell& cell = table.Cell(s, l);
            line += PadLeft(CellMark(cell), width);
            unproved = unproved || (cell.State == TCellState::Found && !cell.Proved);
            none = none || cell.State == TCellState::NoDesign;
            rejected = rejected || cell.State == TCellState::Rejected;
            missing = missing || cell.State == TCellState::NotCalculated;
            // Many cells can fail with the same message, so each text is kept once, in the order
            // of its first appearance.
            if (cell.State == TCellState::Rejected &&
                std::find(messages.begin(), messages.end(), cell.Message) == messages.end()) {
                messages.push_back(cell.Message);
            }
        }
        lines.push_back(line);
    }

    std::string legend = "Legenda: broj = najmanji ukupni broj užadi koji zadovoljava sve provjere";
    if (unproved) {
        legend += "; * = nije dokazano najmanji";
    }
    if (none) {
        legend += "; — = nijedan broj do " + IntText(table.MaxStrands) +
                  " užadi po nategi ne zadovoljava";
    }
    if (rejected) {
        legend += "; ! = ulazni podaci nisu ispravni";
    }
    if (missing) {
        legend += "; ? = nije proračunato";
    }
    // The legend is closed with a full stop only here, after the optional parts have been added.
    lines.push_back(legend + ".");
    for (const std::string& message : messages) {
        lines.push_back("! " + message);
    }
    if (!table.Complete) {
        std::int64_t done = 0;
        for (const TTableCell& cell : table.Cells) {
            // Rejected cells and cells without a design count as done; only those not calculated
            // are left out.
            done += cell.State == TCellState::NotCalculated ? 0 : 1;
        }
        lines.push_back("PRORAČUN JE PREKINUT: tablica je nepotpuna (proračunato " + IntText(done) +
                        " od " + IntText(static_cast<long long>(table.Cells.size())) + " polja).");
    }
    return lines;
}

} // namespace velmora
