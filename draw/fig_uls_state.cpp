// Figure 5: the section at the governing station with the strain diagram and the internal
// forces at failure: the concrete block, the tendons and the reinforcement, so that the picture
// shows the equilibrium Fc + Fs2 = ΣFp + Fs1.
#include "figure_text.h"
#include "pixels.h"
#include "uText.h"

#include <algorithm>
#include <array>
#include <vector>

namespace velmora {
namespace {

// A force pulling to the right of the force axis: a tendon row or the bottom reinforcement.
struct TTensionRow {
    int Y = 0;   // depth on the drawing
    int Tip = 0; // x of the arrow's tip
    TColor Color{};
    std::string Label;
};

// Arrow tips, taken in the order of depth, a tier (U + 4) further right when their head would
// run into a head drawn before; three tiers keep rows a third of a head apart readable and the
// labels inside the picture.
void StaggerTips(std::vector<TTensionRow>& rows, int tip, int U) {
    std::vector<std::size_t> order(rows.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return rows[a].Y < rows[b].Y; });
    const auto head = [U](int x, int y) {
        return TBox{x - U, y - U / 3 - 1, x + 1, y + U / 3 + 2};
    };
    std::vector<TBox> heads;
    for (const std::size_t i : order) {
        TTensionRow& row = rows[i];
        row.Tip = tip;
        for (int tier = 0; tier < 3; ++tier) {
            const int x = tip + tier * (U + 4);
            const bool taken = std::any_of(heads.begin(), heads.end(), [&](const TBox& h) {
                return Overlaps(h, head(x, row.Y));
            });
            if (!taken) {
                row.Tip = x;
                break;
            }
        }
        heads.push_back(head(row.Tip, row.Y));
    }
}

// Labels beside their arrows as the figure sets them uncrowded: alternately above and below
// their lines, or on the other side where that one is taken; none when that leaves a label
// without room.
std::optional<std::vector<TLabelSpot>> AlternatingSpots(const TDrawContext& dc,
                                                        const std::vector<TTensionRow>& rows) {
    const int U = dc.TextUnit;
    std::vector<TLabelRequest> labels;
    int alt = 0;
    for (const TTensionRow& row : rows) {
        const int x = row.Tip + U + 8;
        labels.push_back({row.Label,
                          {{x, row.Y + alt * (U + 2) - (1 - alt) * U, AlignLeft},
                           {x, row.Y + (1 - alt) * (U + 2) - alt * U, AlignLeft}},
                          std::nullopt});
        alt = 1 - alt;
    }
    return FindLabelGroup(dc, labels);
}

// Rows too close for that: one column right of every tip, the labels in the order of their
// rows, each as near its own row as the others allow, with a leader when it stands off it.
std::vector<TLabelSpot> ColumnSpots(const TDrawContext& dc, const std::vector<TTensionRow>& rows,
                                    int H) {
    const int U = dc.TextUnit;
    const int height = U + U / 6;   // a label with its subscripts
    const int lift = U / 2 + U / 8; // from a row to the top of a label centred on it
    int column = 0;
    std::vector<int> wanted;
    for (const TTensionRow& row : rows) {
        column = std::max(column, row.Tip + U + 8);
        wanted.push_back(row.Y - lift);
    }
    const std::vector<int> tops = SpreadApart(wanted, height + 2, 0, H - height);
    std::vector<TLabelSpot> spots;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const bool level = rows[i].Y >= tops[i] && rows[i].Y < tops[i] + U;
        spots.push_back({column, tops[i], AlignLeft, false, TSlide::Vertical, !level});
    }
    return spots;
}

} // namespace

void DrawUlsState(TDrawContext& dc, int W, int H, const TInput& input, const TResults& results) {
    const int U = dc.TextUnit;
    const TUlsState& u = results.Uls;
    const int hu = H - 8 * U;
    const double s = std::min(0.26 * W / input.Bf, hu / input.H);
    const int cx = RoundPx(0.17 * W);
    const int t = 4 * U;
    DrawSection(dc, cx, t, s, input, ColLightGrey);

    // Neutral axis and the depth of the compression block; labels keep clear of the axis.
    const int yn = t + RoundPx(s * u.X);
    const int yl = t + RoundPx(s * results.Lambda * u.X);
    dc.Surface.SetClearBrush();
    SetDrawPen(dc, ColBlue, 1, true);
    DrawLine(dc, cx - RoundPx(s * input.Bf / 2), yn, W - U, yn);
    const TLabelSpot depth[] = {{W - U, yn - U - 2, AlignRight},
                                {W - U, yn + 4, AlignRight, false, TSlide::Horizontal}};
    PlaceLabel(dc, "x = " + FmtNum(u.X, 0) + " mm", depth);

    for (int k = 1; k <= TendonRowCount(input); ++k) {
        if (input.Tendons[k - 1].Strands > 0) {
            DrawDot(dc, cx, t + RoundPx(s * u.D[k - 1]), 5, ColRed);
        }
    }

    BoldLabel(dc, RoundPx(0.5 * W), U, "Deformacije [\\permil]", AlignCentre);
    BoldLabel(dc, RoundPx(0.8 * W), U, "Sile [kN]", AlignCentre);

    // Strains in per mille, compression to the left.
    const int xs = RoundPx(0.5 * W);
    SetDrawPen(dc, ColInk, 2, false);
    DrawLine(dc, xs, t, xs, t + hu);
    dc.Layout.AddSegment({xs, t}, {xs, t + hu});
    const double ec = results.EpsCu3;
    const double eb = (input.H - u.X) * ec / u.X;
    const double ks = 0.16 * W / std::max(2 * ec, eb);
    const int yh = t + RoundPx(s * input.H);
    dc.Surface.SetSolidBrush(ColLightBlue);
    SetDrawPen(dc, ColBlue, 2, false);
    const std::array<TPoint, 4> strains{{
        {xs, t},
        {xs - RoundPx(ec * ks), t},
        {xs + RoundPx(eb * ks), yh},
        {xs, yh},
    }};
    dc.Surface.Polygon(strains);
    dc.Surface.SetClearBrush();
    const TLabelSpot top{xs - RoundPx(ec * ks) - 4, t + 2, AlignRight, false, TSlide::Vertical};
    PlaceLabel(dc, FmtNum(ec * 1000, 2), {&top, 1}, strains[1]);
    const TLabelSpot bottom{xs + RoundPx(eb * ks) + 4, yh - U, AlignLeft, false, TSlide::Vertical};
    PlaceLabel(dc, FmtNum(eb * 1000, 2), {&bottom, 1}, strains[2]);

    // The force axis and the concrete block.
    const int xf = RoundPx(0.72 * W);
    SetDrawPen(dc, ColInk, 2, false);
    DrawLine(dc, xf, t, xf, t + hu);
    dc.Layout.AddSegment({xf, t}, {xf, t + hu});
    const int bb = RoundPx(0.09 * W);
    dc.Surface.SetSolidBrush(ColLightBlue);
    SetDrawPen(dc, ColBlue, 2, false);
    dc.Surface.Rectangle(xf - bb, t, xf, yl);
    const int zc = t + RoundPx(s * u.Zc);
    DrawArrow(dc, xf - bb, zc, -1, 0, U, ColBlue);
    dc.Surface.SetClearBrush();

    // Forces pulling to the right: the tendon rows (numbered by their input row), then the
    // bottom reinforcement when it is in tension; the top reinforcement pushes to the left
    // while it is compressed. Their values as the report's table of forces gives them.
    std::vector<TTensionRow> rows;
    for (int k = 1; k <= TendonRowCount(input); ++k) {
        if (input.Tendons[k - 1].Strands > 0) {
            rows.push_back({t + RoundPx(s * u.D[k - 1]), 0, ColRed,
                            "F_{p" + IntText(k) + "} = " + FmtNum(u.Fp[k - 1] / 1000, 0)});
        }
    }
    // Reinforcement forces as the table gives them: tension positive (the top bars' force is
    // listed with its sign reversed).
    struct TBarForce {
        int Y = 0;
        double Shown = 0; // kN
        std::string Name;
    };
    std::vector<TBarForce> bars;
    if (input.As2 > 0) {
        bars.push_back({t + RoundPx(s * input.YAs2), -u.Fs2 / 1000, "F_{s2} = "});
    }
    if (input.As1 > 0) {
        bars.push_back({t + RoundPx(s * (input.H - input.YAs1)), u.Fs1 / 1000, "F_{s1} = "});
    }
    std::vector<TBarForce> pushing;
    for (const TBarForce& bar : bars) {
        if (bar.Shown >= 0) {
            rows.push_back({bar.Y, 0, ColInk, bar.Name + FmtNum(bar.Shown, 1)});
        } else {
            pushing.push_back(bar);
        }
    }

    StaggerTips(rows, xf + bb, U);
    for (const TTensionRow& row : rows) {
        SetDrawPen(dc, row.Color, row.Color == ColRed ? 3 : 2, false);
        DrawLine(dc, xf, row.Y, row.Tip, row.Y);
        DrawArrow(dc, row.Tip, row.Y, 1, 0, U, row.Color);
        dc.Layout.AddSegment({xf, row.Y}, {row.Tip, row.Y});
        dc.Layout.AddObstacle({row.Tip - U, row.Y - U / 3, row.Tip + 1, row.Y + U / 3 + 1});
    }
    dc.Surface.SetClearBrush();

    // Labels of the concrete and compressed bars right of the axis, level with their arrows.
    SetDrawFont(dc, U, false, ColBlue);
    const TLabelSpot concrete{xf + 8, zc - U / 2, AlignLeft, false, TSlide::Vertical};
    PlaceLabel(dc, "F_{c} = " + FmtNum(u.Fc / 1000, 0), {&concrete, 1}, TPoint{xf, zc});
    SetDrawFont(dc, U, false, ColInk);

    // Compressed bars: a shorter arrow over the block, pointing left like the concrete's.
    for (const TBarForce& bar : pushing) {
        const int tip = xf - bb / 2;
        SetDrawPen(dc, ColInk, 2, false);
        DrawLine(dc, xf, bar.Y, tip, bar.Y);
        DrawArrow(dc, tip, bar.Y, -1, 0, 2 * U / 3, ColInk);
        dc.Surface.SetClearBrush();
        const TLabelSpot spot{xf + 8, bar.Y - U / 2, AlignLeft, false, TSlide::Vertical};
        PlaceLabel(dc, bar.Name + FmtNum(bar.Shown, 1), {&spot, 1}, TPoint{xf, bar.Y});
    }

    // The tension labels: alternately above and below their lines while they fit, otherwise
    // stacked in a column with leaders.
    const std::optional<std::vector<TLabelSpot>> alternating = AlternatingSpots(dc, rows);
    const std::vector<TLabelSpot> spots = alternating ? *alternating : ColumnSpots(dc, rows, H);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SetDrawFont(dc, U, false, rows[i].Color);
        PlaceLabel(dc, rows[i].Label, {&spots[i], 1}, TPoint{rows[i].Tip, rows[i].Y});
    }
    SetDrawFont(dc, U, false, ColInk);

    const int iu = StationIndex(results.IUls);
    ColorLabel(dc, U, H - U - 6,
               "x = " + FmtNum(results.X[iu] / 1000, 2) +
                   " m;  M_{Rd} = " + FmtNum(u.MRd / 1e6, 0) + " kNm",
               AlignLeft, ColGrey);
}

} // namespace velmora
