// The recording surface: each call becomes one entry.
#include "recording_surface.h"

namespace velmora {
namespace {

// Appends one entry to Calls for each drawing call, in the order received, so that a test can
// check both sequence and arguments. A method starts from a default entry of its kind and fills in
// the fields that kind uses; the others keep their defaults. The font is the one setting carried
// from call to call, because a text entry also records the font it was drawn with.
TSurfaceCall Call(TSurfaceCall::TKind kind) {
    TSurfaceCall call;
    call.Kind = kind;
    return call;
}

} // namespace

void TRecordingSurface::SetFont(const TDrawFont& font) {
    CurrentFont = font;
    TSurfaceCall call = Call(TSurfaceCall::Font);
    call.DrawFont = font;
    Calls.push_back(std::move(call));
}

void TRecordingSurface::SetPen(TColor color, int width, bool dashed) {
    TSurfaceCall call = Call(TSurfaceCall::Pen);
    call.Color = color;
    call.Width = width;
    call.Dashed = dashed;
    Calls.push_back(std::move(call));
}

void TRecordingSurface::SetSolidBrush(TColor color) {
    TSurfaceCall call = Call(TSurfaceCall::SolidBrush);
    call.Color = color;
    Calls.push_back(std::move(call));
}

void TRecordingSurface::SetClearBrush() {
    Calls.push_back(Call(TSurfaceCall::ClearBrush));
}

void TRecordingSurface::Line(int x1, int y1, int x2, int y2) {
    TSurfaceCall call = Call(TSurfaceCall::Line);
    call.Box = {x1, y1, x2, y2};
    Calls.push_back(std::move(call));
}

void TRecordingSurface::Ellipse(int left, int top, int right, int bottom) {
    TSurfaceCall call = Call(TSurfaceCall::Ellipse);
    call.Box = {left, top, right, bottom};
    Calls.push_back(std::move(call));
}

void TRecordingSurface::Rectangle(int left, int top, int right, int bottom) {
    TSurfaceCall call = Call(TSurfaceCall::Rectangle);
    call.Box = {left, top, right, bottom};
    Calls.push_back(std::move(call));
}

void TRecordingSurface::Polygon(std::span<const TPoint> points) {
    TSurfaceCall call = Call(TSurfaceCall::Polygon);
    // Copied, because the span only views the caller's points, which may be gone when a test reads
    // the entry.
    call.Points.assign(points.begin(), points.end());
    Calls.push_back(std::move(call));
}

void TRecordingSurface::Polyline(std::span<const TPoint> points) {
    TSurfaceCall call = Call(TSurfaceCall::Polyline);
    call.Points.assign(points.begin(), points.end());
    Calls.push_back(std::move(call));
}

void TRecordingSurface::Text(int x, int y, std::u16string_view text,
                             std::span<const int> advances) {
    TSurfaceCall call = Call(TSurfaceCall::Text);
    // Taken from the last SetFont, so a test need not search backwards for it; before a first
    // SetFont this is a value-initialised font.
    call.DrawFont = CurrentFont;
    // Two elements here, against four for lines and boxes, so check the kind before indexing
    // further.
    call.Box = {x, y};
    call.String = std::u16string(text);
    call.Advances.assign(advances.begin(), advances.end());
    Calls.push_back(std::move(call));
}

} // namespace velmora
