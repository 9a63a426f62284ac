// Figure 1: the member from end to end with the tendon profile, loads above and supports below;
// heights are exaggerated.
#include "figure_text.h"
#include "pixels.h"
#include "uText.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace velmora {
namespace {

// A point load on the drawing: its line's x, its row in the input (from 1), its values.
struct TLoadMark {
    int X = 0;
    int Row = 0;
    const TPointLoad* Load = nullptr;
};

std::string LoadValues(const TPointLoad& load) {
    return "G=" + FmtNum(load.Gk, 1) + " kN, Q=" + FmtNum(load.Qk, 1) + " kN";
}

// Each label right of its load's line, else left of it, else in a row further up with a leader
// back to the line's top (at y = top).
std::vector<TLabelRequest> LoadLabels(const TDrawContext& dc, const std::vector<TLoadMark>& marks,
                                      const std::vector<std::string>& texts, int top) {
    const int U = dc.TextUnit;
    std::vector<TLabelRequest> labels;
    for (std::size_t n = 0; n < marks.size(); ++n) {
        const int x = marks[n].X;
        TLabelRequest request{texts[n], {}, TPoint{x, top}};
        for (int y = top - U, row = 0; y >= 0; y -= U + 6, ++row) {
            request.Spots.push_back({x + 6, y, AlignLeft, false, TSlide::None, row > 0});
            request.Spots.push_back({x - 6, y, AlignRight, false, TSlide::None, row > 0});
        }
        labels.push_back(std::move(request));
    }
    return labels;
}

// Draws the labels where they all fit together; whether they did.
bool PlaceLoadLabels(TDrawContext& dc, const std::vector<TLabelRequest>& labels) {
    const std::optional<std::vector<TLabelSpot>> together = FindLabelGroup(dc, labels);
    if (!together) {
        return false;
    }
    for (std::size_t n = 0; n < labels.size(); ++n) {
        PlaceLabel(dc, labels[n].Label, {&(*together)[n], 1}, labels[n].Anchor);
    }
    return true;
}

// Lines listed under the span, from y = Top down, in columns a third of the width apart.
struct TLegend {
    int Top = 0;
    int Rows = 1;
    int Count = 0;

    TLegend(const TDrawContext& dc, int top, int H)
        : Top(top), Rows(std::max(1, (H - dc.TextUnit / 2 - top) / (dc.TextUnit + 6))) {}

    void Add(TDrawContext& dc, int W, const std::string& label) {
        const int U = dc.TextUnit;
        const TLabelSpot spot{2 * U + Count / Rows * (W - 4 * U) / 3, Top + Count % Rows * (U + 6),
                              AlignLeft, false, TSlide::Vertical};
        PlaceLabel(dc, label, {&spot, 1});
        ++Count;
    }
};

// Numbers of loads too close together for any of that: spread along a row above the others, in
// the loads' order, each with a leader down to its line.
void FanOutNumbers(TDrawContext& dc, const std::vector<TLoadMark>& marks,
                   const std::vector<std::string>& numbers, int top, int W) {
    const int U = dc.TextUnit;
    int width = 0;
    std::vector<int> wanted;
    for (std::size_t n = 0; n < marks.size(); ++n) {
        width = std::max(width, LabelWidth(dc, numbers[n]));
        wanted.push_back(marks[n].X);
    }
    const int y = top - 2 * U - 6 >= 0 ? top - 2 * U - 6 : top - U;
    const std::vector<int> centres = SpreadApart(wanted, width + 8, width / 2, W - width / 2);
    for (std::size_t n = 0; n < marks.size(); ++n) {
        const TLabelSpot spot{centres[n], y, AlignCentre, false, TSlide::Horizontal, true};
        PlaceLabel(dc, numbers[n], {&spot, 1}, TPoint{marks[n].X, top});
    }
}

// The values of the point loads above their lines (top: the lines' top). Where they do not fit,
// the loads are numbered by their input rows above the lines, F_{1} … (fanned out along a row
// where even the numbers crowd), and the values are listed under the span.
void LabelPointLoads(TDrawContext& dc, const std::vector<TLoadMark>& marks, int top,
                     TLegend& legend, int W) {
    const int U = dc.TextUnit;
    SetDrawFont(dc, U, false, ColOrange);
    std::vector<std::string> texts;
    for (const TLoadMark& mark : marks) {
        texts.push_back(LoadValues(*mark.Load));
    }
    if (!PlaceLoadLabels(dc, LoadLabels(dc, marks, texts, top))) {
        texts.clear();
        for (const TLoadMark& mark : marks) {
            texts.push_back("F_{" + IntText(mark.Row) + "}");
        }
        if (!PlaceLoadLabels(dc, LoadLabels(dc, marks, texts, top))) {
            FanOutNumbers(dc, marks, texts, top, W);
        }
        // The values in input order.
        std::vector<const TLoadMark*> byRow;
        for (const TLoadMark& mark : marks) {
            byRow.push_back(&mark);
        }
        std::stable_sort(byRow.begin(), byRow.end(),
                         [](const TLoadMark* a, const TLoadMark* b) { return a->Row < b->Row; });
        for (const TLoadMark* mark : byRow) {
            legend.Add(dc, W, "F_{" + IntText(mark->Row) + "}: " + LoadValues(*mark->Load));
        }
    }
    SetDrawFont(dc, U, false, ColInk);
}

} // namespace

void DrawElevation(TDrawContext& dc, int W, int H, const TInput& input, const TResults& results) {
    const int U = dc.TextUnit;
    const int w = W - 4 * U;
    const double sx = w / results.Lu;
    // x in mm from the left bearing axis; the member's ends fall on 2U and 2U + w.
    const auto xp = [&](double x) { return RoundPx((1000 * input.A + x) * sx) + 2 * U; };
    const int yt = RoundPx(0.34 * H);
    const int hb = RoundPx(0.3 * H);

    // Beam and flange underside.
    dc.Surface.SetSolidBrush(ColLightGrey);
    SetDrawPen(dc, ColInk, 3, false);
    dc.Surface.Rectangle(2 * U, yt, 2 * U + w, yt + hb);
    SetDrawPen(dc, ColGrey, 1, false);
    const int yf = yt + RoundPx(hb * input.Hf / input.H);
    DrawLine(dc, 2 * U, yf, 2 * U + w, yf);

    // Tendons.
    for (int k = 1; k <= TendonRowCount(input); ++k) {
        if (input.Tendons[k - 1].Strands <= 0) {
            continue;
        }
        SetDrawPen(dc, ColRed, 3, false);
        std::array<TPoint, StationCount> profile{};
        for (int j = 0; j < StationCount; ++j) {
            const double y = TendonY(input, k, results.X[j]);
            profile[j] = {xp(results.X[j]), yt + hb - RoundPx(y * hb / input.H)};
        }
        dc.Surface.Polyline(profile);
    }

    // Supports.
    for (const double x : {0.0, results.Lmm}) {
        const int xs = xp(x);
        dc.Surface.SetSolidBrush(ColWhite);
        SetDrawPen(dc, ColInk, 2, false);
        const std::array<TPoint, 3> support{{
            {xs, yt + hb},
            {xs - U, yt + hb + 3 * U / 2},
            {xs + U, yt + hb + 3 * U / 2},
        }};
        dc.Surface.Polygon(support);
    }

    // Distributed load.
    const int yq = yt - RoundPx(0.13 * H) - U / 2;
    dc.Surface.SetClearBrush();
    SetDrawPen(dc, ColBlue, 2, false);
    DrawLine(dc, 2 * U, yq, 2 * U + w, yq);
    for (int i = 0; i <= 16; ++i) {
        const int x = 2 * U + w * i / 16;
        SetDrawPen(dc, ColBlue, 2, false);
        DrawLine(dc, x, yq, x, yt - U / 2);
        DrawArrow(dc, x, yt - 4, 0, 1, 2 * U / 3, ColBlue);
    }

    // Point loads, left to right; no label may cross their lines.
    const int loads = PointLoadRowCount(input);
    std::vector<TLoadMark> marks;
    for (int n = 0; n < loads; ++n) {
        marks.push_back({xp(1000 * input.Loads[n].A), n + 1, &input.Loads[n]});
    }
    std::stable_sort(marks.begin(), marks.end(),
                     [](const TLoadMark& a, const TLoadMark& b) { return a.X < b.X; });
    for (const TLoadMark& mark : marks) {
        SetDrawPen(dc, ColOrange, 3, false);
        DrawLine(dc, mark.X, yq - 2 * U, mark.X, yt - 4);
        DrawArrow(dc, mark.X, yt - 2, 0, 1, U, ColOrange);
        dc.Layout.AddSegment({mark.X, yq - 2 * U}, {mark.X, yt - 4});
    }

    const int yd = yt + hb + 3 * U + U;
    DimHorizontal(dc, xp(0), xp(results.Lmm), yd, "L = " + FmtNum(input.L, 2) + " m");
    ColorLabel(dc, W / 2, yt + hb + U / 4, "trasa natega (visina crtana u povećanom mjerilu)",
               AlignCentre, ColRed);

    // The distributed load's text above the middle, or in the nearest gap between point loads;
    // where there is none, first in the list under the span.
    TLegend legend(dc, yd + U, H);
    SetDrawFont(dc, U, false, ColBlue);
    const std::string distributed = "g_{1} = " + FmtNum(results.G1, 2) +
                                    ";  \\Delta g = " + FmtNum(input.DG, 2) +
                                    ";  q = " + FmtNum(input.QK, 2) + " kN/m";
    const TLabelSpot above{W / 2, yq - U - 6, AlignCentre, false, TSlide::Horizontal};
    if (FindLabelSpot(dc, distributed, {&above, 1}, std::nullopt)) {
        PlaceLabel(dc, distributed, {&above, 1});
    } else {
        legend.Add(dc, W, distributed);
    }
    SetDrawFont(dc, U, false, ColInk);

    LabelPointLoads(dc, marks, yq - 2 * U, legend, W);
}

} // namespace velmora
