// The sketch's paint box and the size rule of the figure inside it.
#include "sketch_box.h"

#include "uDraw.h"
#include "uMain.h"

#include <QPainter>
#include <cmath>

namespace velmora {

namespace {

// Halves to the even neighbour, as the figure's size rule asks.
int RoundHalfEven(double value) {
    return static_cast<int>(std::nearbyint(value));
}

} // namespace

TSketchSize SketchSize(int width, int height, int figure) {
    const int figureHeight = FigureHeight(figure);
    TSketchSize size{width, RoundHalfEven(static_cast<double>(width) * figureHeight / 1600.0)};
    if (size.Height > height) {
        size.Height = height;
        size.Width = RoundHalfEven(static_cast<double>(height) * 1600.0 / figureHeight);
    }
    return size;
}

TSketchBox::TSketchBox(QWidget* parent, TPaint paint) : QWidget(parent), Paint(std::move(paint)) {
    // Like a paint box on its tab: the tab's colour where the figure does not reach.
    setAutoFillBackground(true);
}

void TSketchBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Paint(painter);
}

} // namespace velmora
