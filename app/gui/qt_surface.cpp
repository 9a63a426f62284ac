// TSurface over QPainter, with the geometry of a GDI device: boxes from (left, top) to
// (right, bottom) exclusive, one-pixel dashes of 18 on and 6 off, even-odd polygon fill.
#include "qt_surface.h"

#include <QFontDatabase>
#include <QPolygon>
#include <vector>

namespace velmora {

namespace {

QColor ToQColor(TColor color) {
    return QColor(color.R, color.G, color.B);
}

QPolygon ToQPolygon(std::span<const TPoint> points) {
    QPolygon polygon;
    polygon.reserve(static_cast<qsizetype>(points.size()));
    for (const TPoint& p : points) {
        polygon << QPoint(p.X, p.Y);
    }
    return polygon;
}

// The outline of a GDI box: the pen runs on the inside of (left, top)-(right, bottom).
QRectF OutlineBox(int left, int top, int right, int bottom) {
    return QRectF(left + 0.5, top + 0.5, right - left - 1.0, bottom - top - 1.0);
}

// Registers the measuring face's file with Qt and returns the family it goes by.
QString LoadFamily(bool bold) {
    const int id =
        QFontDatabase::addApplicationFont(QString::fromStdString(MeasuringFontFile(bold)));
    const QStringList names = QFontDatabase::applicationFontFamilies(id);
    return names.isEmpty() ? QStringLiteral("Arial") : names.front();
}

} // namespace

QString MeasuringFamily(bool bold) {
    // Loaded once per process: the measuring face never changes while the program runs.
    static const QString regular = LoadFamily(false);
    static const QString boldFamily = LoadFamily(true);
    return bold ? boldFamily : regular;
}

TQtSurface::TQtSurface(QPainter& painter) : Painter(painter) {
    Painter.setRenderHint(QPainter::Antialiasing, true);
    Painter.setRenderHint(QPainter::TextAntialiasing, true);
    Painter.setBackgroundMode(Qt::TransparentMode);
    Pen = QPen(Qt::black, 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    Painter.setPen(Pen);
    Painter.setBrush(Qt::NoBrush);
}

void TQtSurface::SetFont(const TDrawFont& font) {
    Font = font;
    QtFont = QFont(MeasuringFamily(font.Bold));
    QtFont.setPixelSize(std::max(font.Height, 1));
    QtFont.setBold(font.Bold);
    QtFont.setKerning(false);
    QtFont.setHintingPreference(QFont::PreferNoHinting);
    Painter.setFont(QtFont);
}

void TQtSurface::SetPen(TColor color, int width, bool dashed) {
    Pen = QPen(ToQColor(color), dashed ? 1 : std::max(width, 1), Qt::SolidLine, Qt::FlatCap,
               Qt::MiterJoin);
    if (dashed) {
        Pen.setDashPattern({18.0, 6.0});
    }
    Painter.setPen(Pen);
}

void TQtSurface::SetSolidBrush(TColor color) {
    Painter.setBrush(ToQColor(color));
}

void TQtSurface::SetClearBrush() {
    Painter.setBrush(Qt::NoBrush);
}

void TQtSurface::Line(int x1, int y1, int x2, int y2) {
    Painter.drawLine(QPointF(x1 + 0.5, y1 + 0.5), QPointF(x2 + 0.5, y2 + 0.5));
}

void TQtSurface::Ellipse(int left, int top, int right, int bottom) {
    Painter.drawEllipse(OutlineBox(left, top, right, bottom));
}

void TQtSurface::Rectangle(int left, int top, int right, int bottom) {
    // Axis-aligned: drawn without smoothing, so a filled box covers exactly its pixels.
    Painter.save();
    Painter.setRenderHint(QPainter::Antialiasing, false);
    const int inset = Pen.style() == Qt::NoPen ? 0 : 1;
    Painter.drawRect(QRect(left, top, right - left - inset, bottom - top - inset));
    Painter.restore();
}

void TQtSurface::Polygon(std::span<const TPoint> points) {
    Painter.save();
    Painter.translate(0.5, 0.5);
    Painter.drawPolygon(ToQPolygon(points), Qt::OddEvenFill);
    Painter.restore();
}

void TQtSurface::Polyline(std::span<const TPoint> points) {
    Painter.save();
    Painter.translate(0.5, 0.5);
    Painter.drawPolyline(ToQPolygon(points));
    Painter.restore();
}

void TQtSurface::Text(int x, int y, std::u16string_view text, std::span<const int> advances) {
    if (text.empty()) {
        return;
    }
    Painter.save();
    Painter.setPen(ToQColor(Font.Color));
    const int baseline = y + TextAscent(Font.Height, Font.Bold);
    int pen = x;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A surrogate pair is one glyph; its second unit carries no advance of its own.
        const bool pair = QChar::isHighSurrogate(text[i]) && i + 1 < text.size() &&
                          QChar::isLowSurrogate(text[i + 1]);
        const QString glyph =
            QString::fromUtf16(text.data() + i, static_cast<qsizetype>(pair ? 2 : 1));
        Painter.drawText(QPointF(pen, baseline), glyph);
        pen += i < advances.size() ? advances[i] : 0;
        if (pair) {
            ++i;
            pen += i < advances.size() ? advances[i] : 0;
        }
    }
    Painter.restore();
}

} // namespace velmora
