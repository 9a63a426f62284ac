// The load–span table for scripts and spreadsheets: CSV in long form and one JSON object.
#include "design_texts.h"
#include "rated_json.h"
#include "uText.h"

#include <array>
#include <charconv>
#include <cmath>

namespace velmora {

namespace {

// The shortest text that reads back as the same number, with a decimal point.
std::string NumberText(double value) {
    // An empty field stands for a value that does not exist, such as the ratio to a zero limit.
    if (!std::isfinite(value)) {
        return "";
    }
    std::array<char, 32> digits{};
    // to_chars ignores the locale, so the decimal point cannot turn into a comma and split a CSV
    // field. It writes no terminating zero, so the text is cut at result.ptr. The longest shortest
    // form of a double has 24 characters and fits the buffer.
    const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    return std::string(digits.data(), result.ptr);
}

// A CSV field, quoted when it holds a separator, a quote or a line end.
std::string CsvField(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) {
        return text;
    }
    std::string quoted = "\"";
    for (char c : text) {
        quoted += c;
        // A quote inside a quoted field is written twice: a "b" becomes "a ""b""".
        if (c == '"') {
            quoted += '"';
        }
    }
    return quoted + "\"";
}

std::string StrandsText(const TTableCell& cell) {
    std::string text;
    for (std::int32_t strands : cell.Strands) {
        // Spaces separate the counts so that the list stays one CSV field without quoting, such as
        // 12 12 10.
        text += (text.empty() ? "" : " ") + IntText(strands);
    }
    return text;
}

// Why a cell has no total, in words.
std::string CellMessage(const TLoadSpanTable& table, const TTableCell& cell) {
    // A found cell has nothing to explain. A cell without a design has its own message or, failing
    // that, a sentence built from the strand limit.
    switch (cell.State) {
    case TCellState::Found:
        return "";
    case TCellState::NoDesign:
        return cell.Message.empty() ? "Nijedan broj do " + IntText(table.MaxStrands) +
                                          " užadi po nategi ne zadovoljava sve provjere."
                                    : cell.Message;
    case TCellState::Rejected:
        return cell.Message;
    case TCellState::NotCalculated:
        // Leaves the switch for the text below, which also covers a value outside the enumeration.
        break;
    }
    return "Nije proračunato: proračun je prekinut.";
}

// Scripts read these words from the JSON, so changing one changes the output format.
const char* StateName(TCellState state) {
    switch (state) {
    case TCellState::Found:
        return "found";
    case TCellState::NoDesign:
        return "none";
    case TCellState::Rejected:
        return "rejected";
    case TCellState::NotCalculated:
        break;
    }
    return "notCalculated";
}

} // namespace

// Writes a header and then one line per cell, in the order of table.Cells. Every line has the same
// eight fields, and those that do not apply to the cell's state stay empty.
std::string TableCsv(const TLoadSpanTable& table) {
    std::string csv = "L [m]," + LoadSymbol(table.Load) +
                      " [kN/m],ukupno užadi,užad po nategama,mjerodavna provjera,"
                      "iskorištenost,dokazano,poruka\n";
    for (const TTableCell& cell : table.Cells) {
        const bool found = cell.State == TCellState::Found;
        // Both states come from a completed search, so both can name a check and say whether the
        // result is proved. For a rejected or uncalculated cell these fields would hold only
        // defaults.
        const bool checked = cell.State == TCellState::Found || cell.State == TCellState::NoDesign;

        csv += NumberText(cell.Span) + ',' + NumberText(cell.Load) + ',' +
               (found ? IntText(cell.Total) : "") + ',' + StrandsText(cell) + ',' +
               CsvField(checked ? cell.Check.Check.Title : "") + ',' +
               (checked && !cell.Check.Check.Title.empty() ? NumberText(cell.Check.Ratio) : "") +
               ',' + (checked ? (cell.Proved ? "da" : "ne") : "") + ',' +
               CsvField(CellMessage(table, cell)) + '\n';
    }
    return csv;
}

// Gives the same cells as the CSV together with the axes, the settings and the project's own span
// and load. Where the CSV leaves the total or the check empty, this writes null.
std::string TableJson(const TLoadSpanTable& table) {
    TJson cells = TJson::array();
    for (const TTableCell& cell : table.Cells) {
        // An empty title marks a check that was never filled in, as when the largest design ended
        // with a message.
        const bool checked =
            (cell.State == TCellState::Found || cell.State == TCellState::NoDesign) &&
            !cell.Check.Check.Title.empty();
        // Starting from an explicit array makes a cell without strands give [] instead of null.
        TJson strands = TJson::array();
        for (std::int32_t count : cell.Strands) {
            strands.push_back(count);
        }
        cells.push_back(TJson{
            {"span", cell.Span},
            {"load", cell.Load},
            {"state", StateName(cell.State)},
            {"total", cell.State == TCellState::Found ? TJson(cell.Total) : TJson(nullptr)},
            {"strands", strands},
            {"check", checked ? RatedJson(cell.Check) : TJson(nullptr)},
            {"proved", cell.Proved},
            {"message", CellMessage(table, cell)},
        });
    }
    TJson rows = TJson::array();
    // These are already numbered from 1, so they go out unchanged.
    for (int row : table.Rows) {
        rows.push_back(row);
    }
    const TJson out{
        {"load", table.Load == TTableLoad::Qk ? "QK" : "DG"},
        {"mode", table.Mode == TDesignMode::Same ? "same" : "each"},
        {"maxStrands", table.MaxStrands},
        {"complete", table.Complete},
        {"rows", rows},
        {"spans", table.Spans},
        {"loads", table.Loads},
        {"project", TJson{{"span", table.ProjectSpan}, {"load", table.ProjectLoad}}},
        {"cells", cells},
    };
    // An indent of -1 puts everything on one line. With `replace`, bytes that are not valid UTF-8
    // become the replacement character, where the default handler would throw and lose the whole
    // table.
    return out.dump(-1, ' ', false, TJson::error_handler_t::replace);
}

} // namespace velmora
