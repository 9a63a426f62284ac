// Reading a recorded figure as a reader would: which texts print over each other, which leave
// the picture, which a dashed line or a dimension's tick runs through. A text's box is its
// position, its measured width and its font height; the pieces of one label (a subscript beside its
// letter) only touch.
#pragma once

#include "recorded.h"
#include "uText.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace velmora {

struct TTextBox {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    std::u16string String;
};

inline std::vector<TTextBox> TextBoxes(const TRecordingSurface& surface) {
    std::vector<TTextBox> boxes;
    for (const TSurfaceCall& text : Texts(surface)) {
        boxes.push_back({text.Box[0], text.Box[1], text.Box[0] + Width(text),
                         text.Box[1] + text.DrawFont.Height, text.String});
    }
    return boxes;
}

inline bool Overlap(const TTextBox& a, const TTextBox& b) {
    return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

// Whether the segment passes through the inside of the box (touching an edge does not count).
inline bool Crosses(const std::vector<int>& line, const TTextBox& box) {
    double t0 = 0;
    double t1 = 1;
    const double x = line[0];
    const double y = line[1];
    const double dx = line[2] - line[0];
    const double dy = line[3] - line[1];
    // Clip the segment to the open box, one side at a time (Liang–Barsky).
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x - box.Left, box.Right - x, y - box.Top, box.Bottom - y};
    for (int k = 0; k < 4; ++k) {
        if (p[k] == 0) {
            if (q[k] <= 0) {
                return false;
            }
            continue;
        }
        const double t = q[k] / p[k];
        if (p[k] < 0) {
            t0 = std::max(t0, t);
        } else {
            t1 = std::min(t1, t);
        }
    }
    return t0 < t1;
}

std::string Narrow(const std::u16string& text);

// What a reader would object to in one figure of W × H; empty when the figure reads cleanly.
inline std::vector<std::string> LayoutFaults(const TRecordingSurface& surface, int W, int H) {
    std::vector<std::string> faults;
    const std::vector<TTextBox> boxes = TextBoxes(surface);
    for (std::size_t a = 0; a < boxes.size(); ++a) {
        const TTextBox& box = boxes[a];
        if (box.Left < 0 || box.Top < 0 || box.Right > W || box.Bottom > H) {
            faults.push_back("\"" + Narrow(box.String) + "\" leaves the picture");
        }
        for (std::size_t b = a + 1; b < boxes.size(); ++b) {
            if (Overlap(box, boxes[b])) {
                faults.push_back("\"" + Narrow(box.String) + "\" over \"" +
                                 Narrow(boxes[b].String) + "\"");
            }
        }
    }
    // Dashed lines, and the short thin ones: the ticks and slashes of dimension lines. (A
    // dimension's label stands on its line; a subscript's box may reach a pixel below it.)
    const int U = TextUnitFor(W);
    for (const TDrawnCall& line : Drawn(surface, TSurfaceCall::Line)) {
        const std::vector<int>& b = line.Call.Box;
        const bool tick =
            line.Pen.Width == 1 && std::abs(b[2] - b[0]) <= U && std::abs(b[3] - b[1]) <= U;
        if (!line.Pen.Dashed && !tick) {
            continue;
        }
        for (const TTextBox& box : boxes) {
            if (Crosses(line.Call.Box, box)) {
                faults.push_back(std::string(line.Pen.Dashed ? "a dashed line" : "a tick") +
                                 " through \"" + Narrow(box.String) + "\"");
            }
        }
    }
    return faults;
}

// UTF-16 to UTF-8, for messages.
inline std::string Narrow(const std::u16string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size()) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
        }
        out += Utf8Char(c);
    }
    return out;
}

} // namespace velmora
