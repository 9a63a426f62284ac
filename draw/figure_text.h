// Label shorthands of the figures: a colour or boldness that holds for one label only.
#pragma once

#include "uDraw.h"

#include <string_view>

namespace velmora {

enum TAlign : int { AlignLeft = 0, AlignCentre = 1, AlignRight = 2 };

// A label in colour; the font colour returns to ink afterwards.
inline void ColorLabel(TDrawContext& dc, int x, int y, std::string_view label, int align,
                       TColor color, bool vcentre = false) {
    SetDrawFont(dc, dc.TextUnit, false, color);
    DrawLabel(dc, x, y, label, align, vcentre);
    SetDrawFont(dc, dc.TextUnit, false, ColInk);
}

// A bold label in ink; the font returns to normal afterwards.
inline void BoldLabel(TDrawContext& dc, int x, int y, std::string_view label, int align) {
    SetDrawFont(dc, dc.TextUnit, true, ColInk);
    DrawLabel(dc, x, y, label, align, false);
    SetDrawFont(dc, dc.TextUnit, false, ColInk);
}

} // namespace velmora
