// What the labels of a drawing keep clear of, and where a label may still go.
#include "uDraw.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace velmora {
namespace {

// The parameters t ∈ [0, 1] at which a–b lies strictly between lo and hi along one axis
// (c0 + t·dc); none when it never does.
struct TSpan {
    double T0 = 0;
    double T1 = 1;
    bool Empty = false;
};

TSpan InsideBand(double c0, double dc, double lo, double hi) {
    TSpan span;
    if (dc == 0) {
        span.Empty = !(c0 > lo && c0 < hi);
        return span;
    }
    double t0 = (lo - c0) / dc;
    double t1 = (hi - c0) / dc;
    if (t0 > t1) {
        std::swap(t0, t1);
    }
    span.T0 = std::max(0.0, t0);
    span.T1 = std::min(1.0, t1);
    span.Empty = !(span.T0 < span.T1);
    return span;
}

// Whether the segment passes through the inside of the box; touching an edge does not count.
bool SegmentCrosses(TPoint a, TPoint b, const TBox& box) {
    const TSpan x = InsideBand(a.X, b.X - a.X, box.Left, box.Right);
    const TSpan y = InsideBand(a.Y, b.Y - a.Y, box.Top, box.Bottom);
    return !x.Empty && !y.Empty && std::max(x.T0, y.T0) < std::min(x.T1, y.T1);
}

// Open intervals (lo, hi) of forbidden shifts, and the closed range of shifts the picture allows.
struct TForbidden {
    std::vector<std::pair<double, double>> Open;
    double Lo = -1e9;
    double Hi = 1e9;
};

// Forbidden shifts of a box along one axis by a box in the way: along x, the boxes must share
// rows for the shift to matter.
void Block(TForbidden& f, const TBox& piece, const TBox& other, bool vertical) {
    if (!vertical) {
        if (piece.Top < other.Bottom && other.Top < piece.Bottom) {
            f.Open.push_back({double(other.Left) - piece.Right, double(other.Right) - piece.Left});
        }
    } else if (piece.Left < other.Right && other.Left < piece.Right) {
        f.Open.push_back({double(other.Top) - piece.Bottom, double(other.Bottom) - piece.Top});
    }
}

// Forbidden shifts by a segment: the part of it inside the box's band (its rows when shifting
// along x, its columns when shifting along y) must stay outside the box.
void BlockSegment(TForbidden& f, const TBox& piece, TPoint a, TPoint b, bool vertical) {
    const double ax = vertical ? a.Y : a.X;
    const double bx = vertical ? b.Y : b.X;
    const double ay = vertical ? a.X : a.Y;
    const double by = vertical ? b.X : b.Y;
    const double lo = vertical ? piece.Left : piece.Top;
    const double hi = vertical ? piece.Right : piece.Bottom;
    const TSpan band = InsideBand(ay, by - ay, lo, hi);
    if (band.Empty) {
        return;
    }
    const double c0 = ax + band.T0 * (bx - ax);
    const double c1 = ax + band.T1 * (bx - ax);
    const double start = vertical ? piece.Top : piece.Left;
    const double end = vertical ? piece.Bottom : piece.Right;
    f.Open.push_back({std::min(c0, c1) - end, std::max(c0, c1) - start});
}

} // namespace

bool Overlaps(const TBox& a, const TBox& b) {
    return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

void TLabelLayout::SetPicture(int width, int height) {
    HasPicture = true;
    Picture = {0, 0, width, height};
}

void TLabelLayout::AddText(const TBox& box) {
    TextBoxes.push_back(box);
}

void TLabelLayout::AddSegment(TPoint a, TPoint b) {
    Segments.push_back({a, b});
}

void TLabelLayout::AddObstacle(const TBox& box) {
    Obstacles.push_back(box);
}

bool TLabelLayout::IsFree(std::span<const TBox> boxes) const {
    for (const TBox& box : boxes) {
        if (HasPicture && (box.Left < Picture.Left || box.Top < Picture.Top ||
                           box.Right > Picture.Right || box.Bottom > Picture.Bottom)) {
            return false;
        }
        for (const TBox& text : TextBoxes) {
            if (Overlaps(box, text)) {
                return false;
            }
        }
        for (const TBox& obstacle : Obstacles) {
            if (Overlaps(box, obstacle)) {
                return false;
            }
        }
        for (const auto& [a, b] : Segments) {
            if (SegmentCrosses(a, b, box)) {
                return false;
            }
        }
    }
    return true;
}

bool TLabelLayout::CrossesText(TPoint a, TPoint b) const {
    return std::any_of(TextBoxes.begin(), TextBoxes.end(),
                       [&](const TBox& box) { return SegmentCrosses(a, b, box); });
}

std::vector<std::pair<TPoint, TPoint>> TLabelLayout::FreeStretches(TPoint a, TPoint b,
                                                                   int gap) const {
    const bool horizontal = a.Y == b.Y;
    if (!horizontal && a.X != b.X) {
        return {{a, b}};
    }
    // Along the line: c from lo to hi; across it the fixed coordinate.
    const int lo = horizontal ? std::min(a.X, b.X) : std::min(a.Y, b.Y);
    const int hi = horizontal ? std::max(a.X, b.X) : std::max(a.Y, b.Y);
    std::vector<std::pair<int, int>> cuts; // [from, to] taken out of the line
    for (const TBox& box : TextBoxes) {
        if (SegmentCrosses(a, b, box)) {
            cuts.push_back(horizontal ? std::pair{box.Left - gap, box.Right + gap}
                                      : std::pair{box.Top - gap, box.Bottom + gap});
        }
    }
    const auto point = [&](int c) { return horizontal ? TPoint{c, a.Y} : TPoint{a.X, c}; };
    if (cuts.empty()) {
        return {{a, b}};
    }
    std::sort(cuts.begin(), cuts.end());
    std::vector<std::pair<TPoint, TPoint>> stretches;
    int from = lo;
    for (const auto& [cutFrom, cutTo] : cuts) {
        if (cutFrom > from) {
            stretches.push_back({point(from), point(std::min(cutFrom, hi))});
        }
        from = std::max(from, cutTo);
        if (from >= hi) {
            break;
        }
    }
    if (from < hi) {
        stretches.push_back({point(from), point(hi)});
    }
    return stretches;
}

std::vector<TPoint> TLabelLayout::FreeShifts(std::span<const TBox> boxes, bool vertical) const {
    if (boxes.empty()) {
        return {};
    }
    TForbidden f;
    for (const TBox& piece : boxes) {
        // Across the axis of the shift the boxes stay where they are: they must fit there.
        if (HasPicture && (vertical ? piece.Left < Picture.Left || piece.Right > Picture.Right
                                    : piece.Top < Picture.Top || piece.Bottom > Picture.Bottom)) {
            return {};
        }
        if (HasPicture) {
            const int start = vertical ? piece.Top - Picture.Top : piece.Left - Picture.Left;
            const int end = vertical ? Picture.Bottom - piece.Bottom : Picture.Right - piece.Right;
            f.Lo = std::max(f.Lo, double(-start));
            f.Hi = std::min(f.Hi, double(end));
        }
        for (const TBox& text : TextBoxes) {
            Block(f, piece, text, vertical);
        }
        for (const TBox& obstacle : Obstacles) {
            Block(f, piece, obstacle, vertical);
        }
        for (const auto& [a, b] : Segments) {
            BlockSegment(f, piece, a, b, vertical);
        }
    }
    // Integer shifts d with lo ≤ d ≤ hi outside every open interval, stretch by stretch.
    std::sort(f.Open.begin(), f.Open.end());
    std::vector<std::pair<int, int>> stretches;
    double from = std::ceil(f.Lo);
    for (const auto& [a, b] : f.Open) {
        const double last = std::min(std::floor(a), std::floor(f.Hi)); // a itself is allowed
        if (last >= from) {
            stretches.push_back({int(from), int(last)});
        }
        from = std::max(from, std::ceil(b)); // so is b
        if (from > f.Hi) {
            break;
        }
    }
    if (from <= std::floor(f.Hi)) {
        stretches.push_back({int(from), int(std::floor(f.Hi))});
    }
    std::vector<TPoint> shifts;
    for (const auto& [first, last] : stretches) {
        const int d = std::clamp(0, first, last);
        shifts.push_back(vertical ? TPoint{0, d} : TPoint{d, 0});
    }
    std::stable_sort(shifts.begin(), shifts.end(), [](const TPoint& p, const TPoint& q) {
        return std::abs(p.X + p.Y) < std::abs(q.X + q.Y);
    });
    return shifts;
}

} // namespace velmora
