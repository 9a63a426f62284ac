// The paint box of the sketches tab: a widget that hands its paint requests to the window.
#pragma once

#include <QWidget>
#include <functional>

namespace velmora {

class TSketchBox : public QWidget {
public:
    using TPaint = std::function<void(QPainter&)>;
    explicit TSketchBox(QWidget* parent, TPaint paint);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TPaint Paint;
};

} // namespace velmora
