// The dispatcher of the figures and their titles and proportions.
#include "uDraw.h"

#include <algorithm>

namespace velmora {
namespace {

using TFigureFunction = void (*)(TDrawContext&, int, int, const TInput&, const TResults&);

struct TFigureRow {
    const char* Title;
    int Height; // at a width of 1600
    TFigureFunction Draw;
};

// A row's position is the figure number N, so reordering rows renumbers the figures. FigureCount
// must equal the number of rows: missing ones would be zero-filled, with a null Title and Draw
// that IsFigure still lets through.
constexpr TFigureRow Figures[FigureCount] = {
    {"Poprečni presjek", 1000, DrawCrossSection},
    {"Uzdužni presjek i opterećenje", 700, DrawElevation},
    {"Dijagrami M i V", 1200, DrawForceDiagrams},
    {"Sila prednapinjanja uzduž nosača", 700, DrawPrestressForce},
    {"Naprezanja u kritičnom presjeku", 900, DrawStresses},
    {"Granično stanje nosivosti – savijanje", 850, DrawUlsState},
    {"Progib uzduž nosača", 650, DrawDeflection},
    {"Otpornost uzduž nosača", 1200, DrawResistance},
    {"Magnelov dijagram", 1000, DrawMagnel},
};

bool IsFigure(int N) {
    return N >= 0 && N < FigureCount;
}

} // namespace

// Integer division with a floor of 9: a width of 1600 gives 25, widths below 620 give 9.
int TextUnitFor(int width) {
    return std::max(width / 62, 9);
}

std::string FigureTitle(int N) {
    return IsFigure(N) ? Figures[N].Title : "";
}

int FigureHeight(int N) {
    return IsFigure(N) ? Figures[N].Height : 1200;
}

void DrawFigure(TSurface& surface, int W, int H, const TInput& input, const TResults& results,
                int N) {
    TDrawContext dc{surface, TextUnitFor(W)};
    // The bounds must be set before a figure draws, because the layout checks labels against the
    // picture's edges only once it has them.
    dc.Layout.SetPicture(W, H);
    surface.SetSolidBrush(ColWhite);
    surface.SetPen(ColWhite, 1, false);
    surface.Rectangle(0, 0, W, H);
    SetDrawFont(dc, dc.TextUnit, false, ColInk);
    if (IsFigure(N)) {
        Figures[N].Draw(dc, W, H, input, results);
    }
}

} // namespace velmora
