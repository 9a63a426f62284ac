// The load–span chart: one square per cell, shaded from light to dark by its total of strands,
// the cells without a design hatched, a legend of the shades on the right, the project's own span
// and load ringed. Written element by element with the XML writer; sized for any grid up to some
// 40 by 30 cells, the labels thinned out where the cells get narrow.
#include "design_texts.h"
#include "uText.h"
#include "uXml.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <set>
#include <stdexcept>

namespace velmora {

namespace {

// SVG font-family fallback list, set once on the root element so that every text inherits it. The
// generic sans-serif at the end catches systems that have none of the named fonts.
constexpr const char* Font = "Liberation Sans, Arial, Helvetica, sans-serif";

// A coordinate with at most one decimal, decimal point ("12", "12.5").
std::string Px(double value) {
    // Rounds to tenths, so 12.46 becomes 12.5 and 12.04 becomes 12. to_chars then writes the
    // shortest form and ignores the locale, which keeps the decimal point a point.
    const double rounded = std::round(value * 10) / 10;
    std::array<char, 32> digits{};
    // The test against 0 turns a negative zero, such as -0.04 rounded, into a plain 0, since
    // to_chars would otherwise write "-0".
    const auto result =
        std::to_chars(digits.data(), digits.data() + digits.size(), rounded == 0 ? 0.0 : rounded);
    return std::string(digits.data(), result.ptr);
}

// Channels run from 0 to 255 and are kept as doubles, so that interpolation loses nothing before
// Hex rounds.
struct TRgb {
    double R = 0;
    double G = 0;
    double B = 0;
};

// A light-to-dark blue ramp that stays apart in greys when printed without colour.
TRgb RampAt(double t) {
    static constexpr std::array<TRgb, 5> Ramp{TRgb{222, 235, 247}, TRgb{158, 202, 225},
                                              TRgb{66, 146, 198}, TRgb{33, 113, 181},
                                              TRgb{8, 48, 107}};
    // Stretches 0..1 over the four intervals between the five colours: 0.3 becomes 1.2, that is a
    // fifth of the way from the second colour to the third, with a red of 158 + 0.2 * (66 - 158) =
    // 139.6.
    t = std::clamp(t, 0.0, 1.0) * (Ramp.size() - 1);
    // At t = 1 the scaled value is 4, and k = 4 would make Ramp[k + 1] read past the end. Capped
    // at 3, k leaves f = 1 and gives exactly the last colour.
    const std::size_t k = std::min(static_cast<std::size_t>(t), Ramp.size() - 2);
    const double f = t - static_cast<double>(k);
    const TRgb& a = Ramp[k];
    const TRgb& b = Ramp[k + 1];
    return TRgb{a.R + f * (b.R - a.R), a.G + f * (b.G - a.G), a.B + f * (b.B - a.B)};
}

std::string Hex(const TRgb& c) {
    constexpr char digits[] = "0123456789abcdef";
    std::string text = "#";
    for (const double part : {c.R, c.G, c.B}) {
        // Rounds and limits the channel to one byte, so that both nibbles index within the sixteen
        // digits: 139.6 becomes 140 and is written "8c".
        const int v = std::clamp(static_cast<int>(std::lround(part)), 0, 255);
        text += digits[v >> 4];
        text += digits[v & 15];
    }
    return text;
}

// Weighs the channels by their share in perceived brightness (the Rec. 709 weights) to choose the
// ink of a cell. The middle ramp colour (66, 146, 198) gives about 133 and keeps dark ink; the
// next one (33, 113, 181) gives about 101 and gets white.
bool Dark(const TRgb& c) {
    return 0.2126 * c.R + 0.7152 * c.G + 0.0722 * c.B < 120;
}

// The shades of the legend: one per total while there are few, otherwise ranges of totals.
struct TShade {
    // Both ends belong to the shade. From and To are equal when it stands for a single total.
    int From = 0;
    int To = 0;
    TRgb Fill;
};

// Builds the palette from the totals of the found cells only, in ascending order; ShadeOf relies
// on that order. Without a found cell the palette is empty.
std::vector<TShade> Shades(const TLoadSpanTable& table) {
    // The set sorts the totals and drops repeats, so the choice below depends on how many
    // different totals occur, not on the number of cells.
    std::set<int> totals;
    for (const TTableCell& cell : table.Cells) {
        if (cell.State == TCellState::Found) {
            totals.insert(cell.Total);
        }
    }
    std::vector<TShade> shades;
    if (totals.empty()) {
        return shades;
    }
    const int lo = *totals.begin();
    const int hi = *totals.rbegin();
    if (totals.size() <= 12) {
        for (int total : totals) {
            shades.push_back(TShade{total, total, {}});
        }
    } else {
        // Rounds (hi - lo + 1) / 10 up. Totals from 4 to 20 give 26 / 10 = 2, hence the ranges
        // 4–5, 6–7 and so on up to 18–19.
        const int width = (hi - lo + 10) / 10; // at most ten ranges
        for (int from = lo; from <= hi; from += width) {
            // The last range is cut at the largest total, so the legend names no total above it:
            // with 4 to 20 and a width of 2 it is just 20.
            shades.push_back(TShade{from, std::min(from + width - 1, hi), {}});
        }
    }
    for (std::size_t k = 0; k < shades.size(); ++k) {
        // Spreads the shades evenly over the ramp by their place in the list, not by their totals.
        // A single shade takes the middle, because k / (size - 1) would be 0 / 0.
        shades[k].Fill =
            RampAt(shades.size() == 1 ? 0.5 : static_cast<double>(k) / (shades.size() - 1));
    }
    return shades;
}

// Returns the first shade whose upper end reaches the total, which is right only because the
// shades ascend. The list must not be empty; callers ask only for found cells, and each of those
// has put its total into the palette. The reference points into the caller's vector.
const TShade& ShadeOf(const std::vector<TShade>& shades, int total) {
    for (const TShade& shade : shades) {
        if (total <= shade.To) {
            return shade;
        }
    }
    return shades.back();
}

// How many labels an axis can carry: every one, every second, fifth…, so they do not touch.
std::size_t LabelEvery(double cell, std::size_t widestChars) {
    // Estimates 7 pixels a character and 8 of gap. Labels of four characters want 36 pixels, so
    // cells of 18 pixels carry every second label and cells of 14 every fifth.
    const double wanted = 7.0 * static_cast<double>(widestChars) + 8;
    for (std::size_t every : {1, 2, 5, 10, 20, 50}) {
        if (cell * static_cast<double>(every) >= wanted) {
            return every;
        }
    }
    return 100;
}

// The position (in cells, 0 at the first value) of a value on an axis; NaN when it lies
// beyond the axis by more than half a step.
double AxisPosition(const std::vector<double>& axis, double value) {
    // One value gives no step to measure by, so the project's value must match it, apart from
    // rounding.
    if (axis.size() == 1) {
        return std::fabs(value - axis.front()) < 1e-9 ? 0.0 : std::nan("");
    }
    // The average step, which fits an evenly spaced axis. On 10, 12, 14, 16 the value 13 lies at
    // 1.5, and values from 9 to 17 are accepted, which is the full width of the outer cells.
    const double step = (axis.back() - axis.front()) / static_cast<double>(axis.size() - 1);
    const double position = (value - axis.front()) / step;
    return position >= -0.5 && position <= static_cast<double>(axis.size()) - 0.5 ? position
                                                                                  : std::nan("");
}

// Lays the chart out and writes it. The constructor settles the palette and the horizontal
// measures, then Svg() fixes the height and writes the elements from back to front into the one
// writer. The table is held by reference and must outlive the chart; TableSvg uses a temporary
// chart within a single statement.
class TChart {
public:
    explicit TChart(const TLoadSpanTable& table) : Table(table), Palette(Shades(table)) {
        const double nx = static_cast<double>(table.Spans.size());
        const double ny = static_cast<double>(table.Loads.size());
        // Fits the grid into 720 by 460 pixels with square cells, but keeps them between 14 and
        // 64. A grid of 40 by 30 gets min(18, 15.3) = 15.3; with 60 spans the lower limit wins and
        // the plot grows to 840 pixels instead.
        Cell = std::clamp(std::min(720 / nx, 460 / ny), 14.0, 64.0);
        PlotW = nx * Cell;
        PlotH = ny * Cell;
        LegendX = Left + PlotW + 34;
        // Wide enough for the subtitle too (about 6.7 pixels a character at its size).
        Width = std::max(LegendX + 250, Left + 6.7 * static_cast<double>(Subtitle().size()) + 20);
    }

    std::string Svg() {
        const double legendBottom = LegendHeight() + Top;
        // The 64 pixels below the plot hold the span labels and the axis title. A legend longer
        // than the plot decides the height instead, as with a single row of loads. It has to be
        // known before the root element is started, whose attributes carry it.
        Height = std::max(Top + PlotH + 64, legendBottom + 20);
        Xml.Declaration();
        Xml.Start("svg")
            .Attribute("xmlns", "http://www.w3.org/2000/svg")
            .Attribute("version", "1.1")
            .Attribute("width", Px(Width))
            .Attribute("height", Px(Height))
            .Attribute("viewBox", "0 0 " + Px(Width) + " " + Px(Height))
            .Attribute("font-family", Font);
        Defs();
        // SVG has no background of its own, so a white sheet is painted first, beneath everything
        // else.
        Xml.Empty("rect")
            .Attribute("width", Px(Width))
            .Attribute("height", Px(Height))
            .Attribute("fill", "#ffffff");
        Titles();
        // From here the order of calls is the order of painting, as SVG draws later elements over
        // earlier ones. Moving ProjectMark behind CellMarks would let the ring cross the numbers.
        Cells();
        ProjectMark();
        CellMarks();
        Axes();
        Legend();
        Xml.End();
        return Xml.Finish();
    }

private:
    // Room on the left for the load labels, which end 7 pixels before the plot, and for the turned
    // axis title at x = 26.
    static constexpr double Left = 84;
    // Room above the plot for three lines of text with baselines at 30, 52 and 68.
    static constexpr double Top = 76;

    // Writes one line of text. As in SVG, y is the baseline and x is the start, middle or end of
    // the text, depending on the anchor.
    void Text(double x, double y, const std::string& text, double size,
              const char* anchor = "start", const char* fill = "#222222",
              const char* weight = nullptr) {
        Xml.Start("text")
            .Attribute("x", Px(x))
            .Attribute("y", Px(y))
            .Attribute("font-size", Px(size))
            .Attribute("text-anchor", anchor)
            .Attribute("fill", fill);
        // A null weight leaves the attribute out, and the text keeps the normal weight.
        if (weight != nullptr) {
            Xml.Attribute("font-weight", weight);
        }
        Xml.Text(text).End();
    }

    void Rect(double x, double y, double w, double h, const std::string& fill,
              const char* stroke = nullptr) {
        Xml.Empty("rect")
            .Attribute("x", Px(x))
            .Attribute("y", Px(y))
            .Attribute("width", Px(w))
            .Attribute("height", Px(h))
            .Attribute("fill", fill);
        // Without a stroke colour both attributes are left out, and SVG then draws no outline.
        if (stroke != nullptr) {
            Xml.Attribute("stroke", stroke).Attribute("stroke-width", "1");
        }
    }

    void Defs() {
        // Cells without a design: dark diagonal lines on light grey.
        Xml.Start("defs");
        // The tile is measured in chart units, not relative to a cell, so the hatching has the
        // same density at any cell size and runs on across neighbouring cells. The id is the one
        // that Cells() and Legend() name in their url(...) fills.
        Xml.Start("pattern")
            .Attribute("id", "bez-rjesenja")
            .Attribute("width", "6")
            .Attribute("height", "6")
            .Attribute("patternUnits", "userSpaceOnUse")
            .Attribute("patternTransform", "rotate(45)");
        Xml.Empty("rect")
            .Attribute("width", "6")
            .Attribute("height", "6")
            .Attribute("fill", "#e6e6e6");
        // The line lies on the tile's edge, so half of its width of 2 is clipped away and a stripe
        // 1 unit wide remains in every 6.
        Xml.Empty("line")
            .Attribute("x1", "0")
            .Attribute("y1", "0")
            .Attribute("x2", "0")
            .Attribute("y2", "6")
            .Attribute("stroke", "#6b6b6b")
            .Attribute("stroke-width", "2");
        Xml.End().End();
    }

    // "q" with the subscript "k", or "Δg".
    void LoadSymbolText() {
        // Writes only content, into a text element that the caller has started and must end
        // itself. Thus the symbol can stand inside a longer label, as in the axis title and the
        // legend.
        if (Table.Load == TTableLoad::Qk) {
            Xml.Text("q");
            Xml.Start("tspan").Attribute("baseline-shift", "sub").Attribute("font-size", "75%");
            Xml.Text("k").End();
        } else {
            Xml.Text("Δg");
        }
    }

    void Titles() {
        Text(Left, 30, "Najmanji ukupni broj užadi", 20, "start", "#111111", "bold");
        const std::string loadName =
            Table.Load == TTableLoad::Qk ? "promjenjivo opterećenje" : "dodatno stalno opterećenje";
        // The same words as in Subtitle(), which the constructor measures for the width of the
        // chart. A change of the wording belongs in both places.
        Text(Left, 52,
             "po rasponu i opterećenju (" + loadName + "); " + ModeText(Table.Mode) + ", najviše " +
                 IntText(Table.MaxStrands) + " po nategi",
             13);
        // The warning takes the line at 68, between the subtitle and the plot, which is kept free
        // for it in Top.
        if (!Table.Complete) {
            Text(Left, 68, "Proračun je prekinut: tablica je nepotpuna.", 13, "start", "#c0281b",
                 "bold");
        }
    }

    // The second heading line as one string, used for estimating the chart's width.
    std::string Subtitle() const {
        const std::string loadName =
            Table.Load == TTableLoad::Qk ? "promjenjivo opterećenje" : "dodatno stalno opterećenje";
        return "po rasponu i opterećenju (" + loadName + "); " + ModeText(Table.Mode) +
               ", najviše " + IntText(Table.MaxStrands) + " po nategi";
    }

    double CellX(std::size_t span) const { return Left + static_cast<double>(span) * Cell; }
    // Turns the axis round, since y grows downwards in SVG: with four loads, load 0 starts at Top
    // + 3 * Cell and load 3 at Top, so the loads increase upwards.
    double CellY(std::size_t load) const {
        return Top + static_cast<double>(Table.Loads.size() - 1 - load) * Cell;
    }

    // The squares, shaded; then the project's ring over them; then the marks over both, so the
    // ring never hides a number.
    void Cells() {
        for (std::size_t s = 0; s < Table.Spans.size(); ++s) {
            for (std::size_t l = 0; l < Table.Loads.size(); ++l) {
                const TTableCell& cell = Table.Cell(s, l);
                // White remains for cells not calculated, the same fill that their legend entry
                // shows.
                std::string fill = "#ffffff";
                if (cell.State == TCellState::Found) {
                    fill = Hex(ShadeOf(Palette, cell.Total).Fill);
                } else if (cell.State == TCellState::NoDesign) {
                    fill = "url(#bez-rjesenja)";
                } else if (cell.State == TCellState::Rejected) {
                    fill = "#f4f4f4";
                }
                // The white outlines separate neighbouring cells of equal shade.
                Rect(CellX(s), CellY(l), Cell, Cell, fill, "#ffffff");
            }
        }
        // Drawn after the squares, as their white outlines would otherwise cover the frame.
        Xml.Empty("rect")
            .Attribute("x", Px(Left))
            .Attribute("y", Px(Top))
            .Attribute("width", Px(PlotW))
            .Attribute("height", Px(PlotH))
            .Attribute("fill", "none")
            .Attribute("stroke", "#444444")
            .Attribute("stroke-width", "1");
    }

    void CellMarks() {
        // The marks grow with the cell within readable limits: a cell of 64 would give 25.6 and
        // gets 15, a cell of 14 would give 5.6 and gets 8.
        const double font = std::clamp(Cell * 0.4, 8.0, 15.0);
        for (std::size_t s = 0; s < Table.Spans.size(); ++s) {
            for (std::size_t l = 0; l < Table.Loads.size(); ++l) {
                const TTableCell& cell = Table.Cell(s, l);
                if (cell.State == TCellState::NoDesign) {
                    continue; // the hatching says it
                }
                // Grey for the marks that are not numbers, "!" and "?", which stand on light
                // fills.
                const char* ink = "#9a9a9a";
                if (cell.State == TCellState::Found) {
                    // Uses the same shade as Cells(), so the ink fits the fill beneath it.
                    ink = Dark(ShadeOf(Palette, cell.Total).Fill) ? "#ffffff" : "#111111";
                }
                // The baseline sits 0.36 of the font size below the cell's centre, which centres
                // the digits vertically: 5.4 pixels at size 15.
                Text(CellX(s) + Cell / 2, CellY(l) + Cell / 2 + font * 0.36, CellMark(cell), font,
                     "middle", ink);
            }
        }
    }

    void Axes() {
        // Each axis uses one number of decimals for all of its labels.
        const int spanDecimals = AxisDecimals(Table.Spans);
        const int loadDecimals = AxisDecimals(Table.Loads);
        std::size_t widest = 0;
        for (double span : Table.Spans) {
            widest = std::max(widest, FmtNum(span, spanDecimals).size());
        }
        const std::size_t everySpan = LabelEvery(Cell, widest);
        // Counting starts at the first value, so that one is labelled at any spacing; the last one
        // may go without.
        for (std::size_t s = 0; s < Table.Spans.size(); s += everySpan) {
            Text(CellX(s) + Cell / 2, Top + PlotH + 17, FmtNum(Table.Spans[s], spanDecimals), 12,
                 "middle");
        }
        // Two characters want 22 pixels, so rows of at least that height are all labelled and rows
        // of 14 pixels every second time.
        const std::size_t everyLoad = LabelEvery(Cell, 2); // a label is one line high
        for (std::size_t l = 0; l < Table.Loads.size(); l += everyLoad) {
            Text(Left - 7, CellY(l) + Cell / 2 + 4, FmtNum(Table.Loads[l], loadDecimals), 12,
                 "end");
        }
        Text(Left + PlotW / 2, Top + PlotH + 42, "Raspon L [m]", 14, "middle");
        // The same strings place the title and serve as the centre of its rotation, so it turns on
        // the spot. Different values would swing it away from the axis.
        const std::string x = Px(26);
        const std::string y = Px(Top + PlotH / 2);
        Xml.Start("text")
            .Attribute("x", x)
            .Attribute("y", y)
            .Attribute("font-size", "14")
            .Attribute("text-anchor", "middle")
            .Attribute("fill", "#222222")
            .Attribute("transform", "rotate(-90 " + x + " " + y + ")");
        LoadSymbolText(); // the subtitle names the load in words
        Xml.Text(" [kN/m]").End();
    }

    // An unfilled circle, so that the shade beneath stays visible. It marks the project both in
    // the plot and in the legend.
    void Ring(double x, double y, double r) {
        Xml.Empty("circle")
            .Attribute("cx", Px(x))
            .Attribute("cy", Px(y))
            .Attribute("r", Px(r))
            .Attribute("fill", "none")
            .Attribute("stroke", "#d7301f")
            .Attribute("stroke-width", "3");
    }

    void ProjectMark() {
        const double s = AxisPosition(Table.Spans, Table.ProjectSpan);
        const double l = AxisPosition(Table.Loads, Table.ProjectLoad);
        // A project outside the axes gets no ring, while the legend still states its values.
        if (std::isnan(s) || std::isnan(l)) {
            return;
        }
        // Positions count from the centre of the first cell, hence the half cell.
        const double x = Left + (s + 0.5) * Cell;
        // Mirrors CellY(): with four loads, l = 0 gives Top + 3.5 * Cell, the middle of the bottom
        // row.
        const double y = Top + (static_cast<double>(Table.Loads.size()) - 0.5 - l) * Cell;
        // The ring stays inside its cell at 0.42 of the side, but gets no smaller than 6: a cell
        // of 14 would give 5.88.
        Ring(x, y, std::max(Cell * 0.42, 6.0));
    }

    // Counts the rows that Legend() will draw, under the same conditions. A new kind of entry has
    // to be added to both, or the height of the chart no longer fits.
    int LegendEntries() const {
        int entries = static_cast<int>(Palette.size()) + 1; // the project
        for (TCellState state :
             {TCellState::NoDesign, TCellState::Rejected, TCellState::NotCalculated}) {
            entries += Has(state) ? 1 : 0;
        }
        return entries + (Unproved() ? 1 : 0);
    }
    // 22 is the step from row to row in Legend(); the 30 covers the heading, after which the first
    // row begins 26 below Top.
    double LegendHeight() const { return 30 + 22.0 * LegendEntries(); }

    bool Has(TCellState state) const {
        return std::any_of(Table.Cells.begin(), Table.Cells.end(),
                           [state](const TTableCell& c) { return c.State == state; });
    }
    bool Unproved() const {
        return std::any_of(Table.Cells.begin(), Table.Cells.end(), [](const TTableCell& c) {
            return c.State == TCellState::Found && !c.Proved;
        });
    }

    void Legend() {
        double y = Top + 12;
        Text(LegendX, y, "Ukupno užadi", 13, "start", "#111111", "bold");
        y += 14;
        // Draws one row and moves y on to the next. y is captured by reference, so the entries
        // follow each other without gaps, whichever of them are left out.
        const auto entry = [&](const std::string& fill, const std::string& text,
                               const char* mark = nullptr) {
            Rect(LegendX, y, 22, 16, fill, "#8c8c8c");
            if (mark != nullptr) {
                Text(LegendX + 11, y + 12.5, mark, 12, "middle", "#9a9a9a");
            }
            Text(LegendX + 30, y + 12.5, text, 12);
            y += 22;
        };
        for (const TShade& shade : Palette) {
            entry(Hex(shade.Fill), shade.From == shade.To
                                       ? IntText(shade.From)
                                       : IntText(shade.From) + "–" + IntText(shade.To));
        }
        if (Has(TCellState::NoDesign)) {
            entry("url(#bez-rjesenja)", "nijedan broj ne zadovoljava");
        }
        if (Has(TCellState::Rejected)) {
            entry("#f4f4f4", "ulazni podaci nisu ispravni", "!");
        }
        if (Has(TCellState::NotCalculated)) {
            entry("#ffffff", "nije proračunato", "?");
        }
        // The star has no square, because it can stand on any shade.
        if (Unproved()) {
            Text(LegendX + 11, y + 12.5, "*", 14, "middle");
            Text(LegendX + 30, y + 12.5, "nije dokazano najmanji", 12);
            y += 22;
        }
        Ring(LegendX + 11, y + 8, 7);
        Xml.Start("text")
            .Attribute("x", Px(LegendX + 30))
            .Attribute("y", Px(y + 12.5))
            .Attribute("font-size", "12")
            .Attribute("fill", "#222222");
        // The project's values get decimals of their own, from lists of one value, since they may
        // lie between the values of the axes and need more digits.
        Xml.Text("projekt: L = " + FmtNum(Table.ProjectSpan, AxisDecimals({Table.ProjectSpan})) +
                 " m, ");
        LoadSymbolText();
        Xml.Text(" = " + FmtNum(Table.ProjectLoad, AxisDecimals({Table.ProjectLoad})) + " kN/m")
            .End();
    }

    const TLoadSpanTable& Table;
    std::vector<TShade> Palette;
    // Collects the document while the private methods run, so the order of their calls is the
    // order of the elements.
    TXmlWriter Xml;
    double Cell = 0;
    double PlotW = 0;
    double PlotH = 0;
    double LegendX = 0;
    double Width = 0;
    // Set by Svg(), unlike the other measures, which the constructor sets.
    double Height = 0;
};

} // namespace

std::string TableSvg(const TLoadSpanTable& table) {
    // An empty axis has no first or last value for AxisPosition to read, and the cell size would
    // be divided by zero.
    if (table.Spans.empty() || table.Loads.empty()) {
        throw std::invalid_argument("TableSvg: a table without spans or loads");
    }
    return TChart(table).Svg();
}

} // namespace velmora
