// Figure 8: the Magnel diagram at the critical section: the inverse of the prestress after
// transfer against the tendons' eccentricity, the four stress limits as lines, the largest
// eccentricity the tendons can have, the feasible region shaded and the present design marked.
#include "figure_text.h"
#include "pixels.h"
#include "uText.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace velmora {
namespace {

constexpr double PerMN = 1e6; // u in 1/N is plotted in 1/MN

// A point of the diagram: eccentricity (mm) and 10⁶·u (1/MN).
struct TMagnelPoint {
    double E = 0;
    double V = 0;
};

// The plot: eccentricities across, 1/P upwards from zero.
struct TMagnelPlot {
    int X0 = 0;
    int Y0 = 0;
    int Wp = 0;
    int Hp = 0;
    double ELo = 0;
    double EHi = 1;
    double VTop = 1;

    int XOf(double e) const { return X0 + RoundPx(Wp * (e - ELo) / (EHi - ELo)); }
    int YOf(double v) const { return Y0 + Hp - RoundPx(Hp * v / VTop); }
    TPoint Of(const TMagnelPoint& p) const { return {XOf(p.E), YOf(p.V)}; }
};

// The limit's left side in the plot's units: A·u − B0 − B1·e, negative where it is kept.
double Excess(const TMagnelLimit& limit, const TMagnelPoint& p) {
    return limit.A * p.V / PerMN - limit.B0 - limit.B1 * p.E;
}

// The part of a convex polygon where excess(p) ≤ 0 (Sutherland–Hodgman, one edge).
template <class F>
std::vector<TMagnelPoint> Clip(const std::vector<TMagnelPoint>& polygon, F excess) {
    std::vector<TMagnelPoint> kept;
    for (std::size_t k = 0; k < polygon.size(); ++k) {
        const TMagnelPoint& a = polygon[k];
        const TMagnelPoint& b = polygon[(k + 1) % polygon.size()];
        const double fa = excess(a);
        const double fb = excess(b);
        if (fa <= 0) {
            kept.push_back(a);
        }
        if ((fa < 0 && fb > 0) || (fa > 0 && fb < 0)) {
            const double t = fa / (fa - fb);
            kept.push_back({a.E + t * (b.E - a.E), a.V + t * (b.V - a.V)});
        }
    }
    return kept;
}

// Where the limit's line crosses the plot, its two ends; none when it misses it.
std::optional<std::pair<TMagnelPoint, TMagnelPoint>> VisibleLine(const TMagnelLimit& limit,
                                                                 const TMagnelPlot& plot) {
    std::vector<TMagnelPoint> ends;
    const double slack = 1e-9;
    if (limit.A != 0) {
        for (const double e : {plot.ELo, plot.EHi}) {
            const double v = PerMN * (limit.B0 + limit.B1 * e) / limit.A;
            if (v >= -slack * plot.VTop && v <= plot.VTop * (1 + slack)) {
                ends.push_back({e, v});
            }
        }
    }
    if (limit.B1 != 0) {
        for (const double v : {0.0, plot.VTop}) {
            const double e = (limit.A * v / PerMN - limit.B0) / limit.B1;
            if (e > plot.ELo && e < plot.EHi) {
                ends.push_back({e, v});
            }
        }
    }
    if (ends.size() < 2) {
        return std::nullopt;
    }
    std::sort(ends.begin(), ends.end(), [](const TMagnelPoint& a, const TMagnelPoint& b) {
        return a.E < b.E || (a.E == b.E && a.V < b.V);
    });
    return std::pair{ends.front(), ends.back()};
}

// A step of 0.5, 1 or 2 times a power of ten, and its multiples within [lo, hi].
std::vector<double> Ticks(double lo, double hi, double step) {
    std::vector<double> ticks;
    for (double v = std::ceil(lo / step - 1e-9) * step; v <= hi + 1e-9 * step && ticks.size() < 40;
         v += step) {
        ticks.push_back(std::fabs(v) < 1e-9 * step ? 0.0 : v);
    }
    return ticks;
}

// Enough decimals to tell the grid values apart: 2 for a step of 0.05, 1 for 0.5, 0 for 5.
int Decimals(double step) {
    return std::clamp(static_cast<int>(-std::floor(std::log10(step) + 1e-9)), 0, 6);
}

// The limits' meaning, in the order of TMagnel::Limits.
constexpr const char* LimitsNote =
    "T1, T2: unos sile (r_{sup}); S1: karakteristična, S2: česta kombinacija (r_{inf})";

} // namespace

void DrawMagnel(TDrawContext& dc, int W, int H, const TInput& input, const TResults& results) {
    const int U = dc.TextUnit;
    const TMagnel m = MagnelDiagram(input, results);
    const int i = m.I;
    const bool marked = std::isfinite(m.U) && m.U > 0;
    const double v0 = marked ? PerMN * m.U : 0;

    // Eccentricities from the top fibre to the bottom one; 1/P from 0 to twice the present value.
    TMagnelPlot plot;
    plot.ELo = -results.Yn[i];
    plot.EHi = input.H - results.Yn[i];
    if (!(plot.EHi > plot.ELo)) {
        plot.EHi = plot.ELo + 1;
    }
    const double vStep = NiceStep((marked ? 2 * v0 : 1) / 4);
    plot.VTop = std::ceil((marked ? 2 * v0 : 1) / vStep - 1e-9) * vStep;
    plot.X0 = U + 4 * U;
    plot.Y0 = U / 2 + 2 * U + U / 2;
    plot.Wp = W - 2 * U - 5 * U;
    plot.Hp = H - plot.Y0 - 5 * U;
    const double eStep = NiceStep((plot.EHi - plot.ELo) / 4);

    SetDrawFont(dc, U, true, ColInk);
    DrawLabel(dc, U, U / 2, "1/P_{m0} [1/MN], e [mm]", AlignLeft, false);
    SetDrawFont(dc, U, false, ColInk);

    // The feasible region: the plot cut by every limit and by e ≤ e,max.
    std::vector<TMagnelPoint> region = {
        {plot.ELo, 0}, {plot.EHi, 0}, {plot.EHi, plot.VTop}, {plot.ELo, plot.VTop}};
    for (const TMagnelLimit& limit : m.Limits) {
        region = Clip(region, [&](const TMagnelPoint& p) { return Excess(limit, p); });
    }
    region = Clip(region, [&](const TMagnelPoint& p) { return p.E - m.EMax; });
    if (region.size() >= 3) {
        std::vector<TPoint> pixels;
        for (const TMagnelPoint& p : region) {
            pixels.push_back(plot.Of(p));
        }
        dc.Surface.SetSolidBrush(ColLightBlue);
        SetDrawPen(dc, ColLightBlue, 1, false);
        dc.Surface.Polygon(pixels);
    }

    // Grid with the values of both axes; at the origin the first e value gives way.
    const int xr = plot.X0 + plot.Wp;
    const int yb = plot.Y0 + plot.Hp;
    for (const double v : Ticks(0, plot.VTop, vStep)) {
        SetDrawPen(dc, ColGridGrey, 1, false);
        DrawLine(dc, plot.X0, plot.YOf(v), xr, plot.YOf(v));
        DrawLabel(dc, plot.X0 - 6, plot.YOf(v), FmtNum(v, Decimals(vStep)), AlignRight, true);
    }
    for (const double e : Ticks(plot.ELo, plot.EHi, eStep)) {
        const int x = plot.XOf(e);
        SetDrawPen(dc, ColGridGrey, 1, false);
        DrawLine(dc, x, plot.Y0, x, yb);
        // A value with no room beside its neighbours is left out; its grid line stays.
        const TLabelSpot spots[] = {
            {x, yb + 4, AlignCentre}, {x + 4, yb + 4, AlignLeft}, {x - 4, yb + 4, AlignRight}};
        if (const std::optional<TLabelSpot> spot =
                FindLabelSpot(dc, FmtNum(e, 0), spots, std::nullopt)) {
            PlaceLabel(dc, FmtNum(e, 0), {&*spot, 1});
        }
    }
    SetDrawPen(dc, ColInk, 2, false);
    DrawLine(dc, plot.X0, yb, xr, yb);
    DrawLine(dc, plot.X0, plot.Y0, plot.X0, yb);

    // The largest eccentricity, dashed.
    const int xm = plot.XOf(std::clamp(m.EMax, plot.ELo, plot.EHi));
    SetDrawPen(dc, ColInk, 1, true);
    DrawLine(dc, xm, plot.Y0, xm, yb);

    // The four limits, labelled along their lines, which no later label may cross.
    std::vector<std::pair<TPoint, TPoint>> lines(m.Limits.size());
    for (std::size_t k = 0; k < m.Limits.size(); ++k) {
        const std::optional<std::pair<TMagnelPoint, TMagnelPoint>> ends =
            VisibleLine(m.Limits[k], plot);
        if (!ends) {
            continue;
        }
        lines[k] = {plot.Of(ends->first), plot.Of(ends->second)};
        SetDrawPen(dc, k < 2 ? ColBlue : ColRed, 2, false);
        DrawLine(dc, lines[k].first.X, lines[k].first.Y, lines[k].second.X, lines[k].second.Y);
        dc.Layout.AddSegment(lines[k].first, lines[k].second);
    }

    // The present design.
    std::optional<TPoint> point;
    if (marked) {
        point = plot.Of({m.E, v0});
        const TColor color = m.Inside ? ColInk : ColRed;
        DrawDot(dc, point->X, point->Y, 6, color);
        dc.Layout.AddObstacle({point->X - 7, point->Y - 7, point->X + 8, point->Y + 8});
    }

    // What the lines are, and whether the present design lies inside.
    ColorLabel(dc, U, H - 3 * U - 10,
               "x = " + FmtNum(m.XM, 2) + " m; " + LimitsNote + "; crtkano: e_{max}", AlignLeft,
               ColGrey);
    std::string verdict;
    if (!marked) {
        verdict = "Bez sile prednapinjanja u presjeku točka (e; 1/P_{m0}) ne postoji.";
    } else if (m.Inside) {
        verdict = "Točka (e; 1/P_{m0}) leži unutar dopuštenog područja.";
    } else {
        std::string broken;
        for (const TMagnelLimit& limit : m.Limits) {
            if (!limit.Ok) {
                broken += (broken.empty() ? "" : ", ") + limit.Name;
            }
        }
        if (m.E > m.EMax + 1e-9) {
            broken += (broken.empty() ? "" : ", ") + std::string("e_{max}");
        }
        verdict =
            "Točka (e; 1/P_{m0}) leži izvan dopuštenog područja (ne zadovoljava: " + broken + ").";
    }
    SetDrawFont(dc, U, true, m.Inside ? ColGreen : ColRed);
    DrawLabel(dc, U, H - 2 * U - 4, verdict, AlignLeft, false);
    SetDrawFont(dc, U, false, ColInk);

    // Labels: e,max at the top of its line, the point beside it, each limit beside its line.
    const TLabelSpot emax[] = {
        {xm + 4, plot.Y0 + 2, AlignLeft, false, TSlide::Vertical},
        {xm - 4, plot.Y0 + 2, AlignRight, false, TSlide::Vertical},
    };
    PlaceLabel(dc, "e_{max} = " + FmtNum(m.EMax, 0), emax);
    if (point) {
        const int x = point->X;
        const int y = point->Y;
        const TLabelSpot spots[] = {
            {x + 12, y - U - 4, AlignLeft},
            {x + 12, y + 6, AlignLeft},
            {x - 12, y - U - 4, AlignRight},
            {x - 12, y + 6, AlignRight},
            {x + 12, y - U - 4, AlignLeft, false, TSlide::Vertical},
            {x - 12, y - U - 4, AlignRight, false, TSlide::Vertical},
            {x - 12, y - U - 4, AlignRight, false, TSlide::Horizontal},
            {x + 12, y + 6, AlignLeft, false, TSlide::Horizontal},
        };
        PlaceLabel(dc,
                   "P_{m0} = " + FmtNum(results.Pm0Eff[i] / 1000, 0) +
                       " kN; e = " + FmtNum(m.E, 0) + " mm",
                   spots, *point);
    }
    for (std::size_t k = 0; k < m.Limits.size(); ++k) {
        const auto& [a, b] = lines[k];
        if (a == b) {
            continue;
        }
        std::vector<TLabelSpot> spots;
        for (const double t : {0.9, 0.75, 0.6, 0.45, 0.3, 0.15}) {
            const int x = a.X + RoundPx(t * (b.X - a.X));
            const int y = a.Y + RoundPx(t * (b.Y - a.Y));
            spots.push_back({x + 6, y - U - 2, AlignLeft});
            spots.push_back({x + 6, y + 4, AlignLeft});
            spots.push_back({x - 6, y - U - 2, AlignRight});
            spots.push_back({x - 6, y + 4, AlignRight});
        }
        spots.push_back({a.X + 6, a.Y - U - 2, AlignLeft, false, TSlide::Horizontal});
        spots.push_back({a.X + 6, a.Y + 4, AlignLeft, false, TSlide::Horizontal});
        SetDrawFont(dc, U, true, k < 2 ? ColBlue : ColRed);
        PlaceLabel(dc, m.Limits[k].Name, spots);
    }
    SetDrawFont(dc, U, false, ColInk);
}

} // namespace velmora
