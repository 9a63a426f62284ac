// The x-y diagram of quantities along the beam, with its grid step.
#include "pixels.h"
#include "uDraw.h"
#include "uText.h"

#include <cmath>

namespace velmora {

double NiceStep(double v) {
    if (!(v > 0) || !std::isfinite(v)) {
        return 1;
    }
    double p = std::pow(10.0, std::floor(std::log10(v)));
    // log10 may land one decade off near exact powers of ten.
    if (p > v) {
        p /= 10;
    } else if (10 * p <= v) {
        p *= 10;
    }
    const double m = v / p;
    if (m < 2) {
        return 0.5 * p;
    }
    if (m >= 5) {
        return 2 * p;
    }
    return p;
}

namespace {

// Where the diagram puts a station and a value.
struct TPlotArea {
    int X0 = 0;
    int Y0 = 0;
    int Wp = 0;
    int Hp = 0;
    double YMin = 0;
    double YMax = 1;
    bool PositiveDown = false;
    double Lmm = 1;

    int XOf(double x) const { return X0 + RoundPx(Wp * x / Lmm); }
    int YOf(double v) const {
        double t = (v - YMin) / (YMax - YMin);
        if (PositiveDown) {
            t = 1 - t;
        }
        return Y0 + Hp - RoundPx(Hp * t);
    }
};

void DrawLegend(TDrawContext& dc, int x, int y, int width, std::span<const TSeries> series) {
    const int U = dc.TextUnit;
    int b = x + width - U;
    for (auto s = series.rbegin(); s != series.rend(); ++s) {
        b = b - WideTextWidth(dc, LabelText(s->Name)) - 3 * U;
        SetDrawPen(dc, s->Color, 3, false);
        DrawLine(dc, b, y + U / 2, b + 3 * U / 2, y + U / 2);
        SetDrawFont(dc, U, false, s->Color);
        DrawLabel(dc, b + 2 * U, y, s->Name, 0, false);
        SetDrawFont(dc, U, false, ColInk);
    }
}

void DrawGrid(TDrawContext& dc, const TPlotArea& area, double step) {
    const int decimals = std::fabs(step) < 1 ? 2 : std::fabs(step) < 10 ? 1 : 0;
    // A handful of lines; the bound only guards against a step that no longer advances.
    int lines = 0;
    for (double v = area.YMin; v <= area.YMax + 0.01 * step && lines < 200; v += step, ++lines) {
        SetDrawPen(dc, ColGridGrey, 1, false);
        DrawLine(dc, area.X0, area.YOf(v), area.XOf(area.Lmm), area.YOf(v));
        DrawLabel(dc, area.X0 - 6, area.YOf(v), FmtNum(v, decimals), 2, true);
    }
    // The x values under the plot; at the origin the lowest value of the y axis stands in the
    // way, and the first x value then begins a little to the right of the axis instead.
    for (int i = 0; i <= 4; ++i) {
        const double x = i * area.Lmm / 4;
        const int xp = area.XOf(x);
        SetDrawPen(dc, ColGridGrey, 1, false);
        DrawLine(dc, xp, area.Y0, xp, area.Y0 + area.Hp);
        const int y = area.Y0 + area.Hp + 4;
        const TLabelSpot spots[] = {{xp, y, 1}, {xp + 4, y, 0}, {xp - 4, y, 2}};
        PlaceLabel(dc, FmtNum(x / 1000, 2), spots);
    }
}

} // namespace

void DrawDiagram(TDrawContext& dc, int x, int y, int width, int height, std::string_view title,
                 std::span<const TSeries> series, bool positiveDown, const TResults& results) {
    const int U = dc.TextUnit;

    // Range: zero is always inside it.
    double ymin = 0;
    double ymax = 0;
    for (const TSeries& s : series) {
        for (const double v : s.Values) {
            ymin = std::fmin(ymin, v);
            ymax = std::fmax(ymax, v);
        }
    }
    if (ymax - ymin < 1e-6) {
        ymax = ymin + 1;
    }
    const double step = NiceStep((ymax - ymin) / 2);
    TPlotArea area;
    area.YMin = std::floor(ymin / step) * step;
    area.YMax = std::ceil(ymax / step) * step;
    area.X0 = x + 4 * U;
    area.Y0 = y + 2 * U + U / 2;
    area.Hp = height - 4 * U - U / 2;
    area.Wp = width - 5 * U;
    area.PositiveDown = positiveDown;
    area.Lmm = results.Lmm;

    SetDrawFont(dc, U, true, ColInk);
    DrawLabel(dc, x, y, title, 0, false);
    SetDrawFont(dc, U, false, ColInk);

    DrawLegend(dc, x, y, width, series);
    DrawGrid(dc, area, step);

    SetDrawPen(dc, ColInk, 2, false);
    DrawLine(dc, area.X0, area.YOf(0), area.XOf(area.Lmm), area.YOf(0));
    DrawLine(dc, area.X0, area.Y0, area.X0, area.Y0 + area.Hp);

    for (auto s = series.rbegin(); s != series.rend(); ++s) {
        SetDrawPen(dc, s->Color, 3, false);
        std::array<TPoint, StationCount> curve{};
        for (int j = 0; j < StationCount; ++j) {
            curve[j] = {area.XOf(results.X[j]), area.YOf(s->Values[j])};
        }
        dc.Surface.Polyline(curve);
    }
}

} // namespace velmora
