// Labels in formula notation: plain pieces at full size, subscripts "_{…}" smaller and lower.
#include "pixels.h"
#include "uDraw.h"
#include "uText.h"

namespace velmora {
namespace {

struct TLabelPiece {
    // A view into the caller's label, which must outlive the pieces.
    std::string_view Text;
    bool Subscript = false;
};

// The label's pieces in reading order; "x_1" (no brace) stays plain.
std::vector<TLabelPiece> SplitLabel(std::string_view label) {
    std::vector<TLabelPiece> pieces;
    std::size_t pos = 0;
    while (pos <= label.size()) {
        const std::size_t mark = label.find("_{", pos);
        const std::string_view plain =
            label.substr(pos, mark == std::string_view::npos ? label.npos : mark - pos);
        if (!plain.empty()) {
            pieces.push_back({plain, false});
        }
        if (mark == std::string_view::npos) {
            break;
        }
        const std::size_t start = mark + 2;
        const std::size_t close = label.find('}', start);
        // Without a closing brace the rest of the label is the subscript; pos then lands one past
        // the size and ends the loop before substr could throw.
        const std::size_t end = close == std::string_view::npos ? label.size() : close;
        pieces.push_back({label.substr(start, end - start), true});
        pos = end + 1;
    }
    return pieces;
}

// Measures the text after LabelText has converted it, as DrawLabel does, so widths match what is
// drawn.
int PieceWidth(const TLabelPiece& piece, int height, bool bold) {
    int w = 0;
    for (const int advance : TextAdvances(LabelText(piece.Text), height, bold)) {
        w += advance;
    }
    return w;
}

int SubscriptHeight(int h) {
    return RoundPx(0.72 * h);
}

} // namespace

// Depends on the current font of dc, so set the font the label will be drawn with before
// measuring.
int LabelWidth(const TDrawContext& dc, std::string_view label) {
    const int h = dc.Font.Height;
    int w = 0;
    for (const TLabelPiece& piece : SplitLabel(label)) {
        w += PieceWidth(piece, piece.Subscript ? SubscriptHeight(h) : h, dc.Font.Bold);
    }
    return w;
}

// The boxes DrawLabel would fill, without drawing. Placement tests spots with these, so the
// arithmetic here and in DrawLabel must change together, or labels get checked in one place and
// drawn in another.
std::vector<TBox> LabelBoxes(const TDrawContext& dc, int x, int y, std::string_view label,
                             int align, bool vcentre) {
    const int h = dc.Font.Height;
    const int f = SubscriptHeight(h);
    const int c = vcentre ? 1 : 0;
    // Centring lifts the top by half the height plus an eighth: for h = 25 that is 12 + 3 = 15
    // above y.
    const int yb = y - (c * h) / 2 - (c * h) / 8;

    // First the whole width, then the pieces from where the alignment starts them.
    const std::vector<TLabelPiece> pieces = SplitLabel(label);
    std::vector<int> widths;
    int w = 0;
    for (const TLabelPiece& piece : pieces) {
        widths.push_back(PieceWidth(piece, piece.Subscript ? f : h, dc.Font.Bold));
        w += widths.back();
    }
    int cx = align == 1 ? x - w / 2 : align == 2 ? x - w : x;
    std::vector<TBox> boxes;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (widths[i] == 0) {
            continue;
        }
        // With h = 25 and f = 18 a subscript starts 11 below the label's top and ends at 29, so it
        // hangs 4 below the full-size text.
        const int top = pieces[i].Subscript ? yb + h - f + h / 6 : yb;
        boxes.push_back({cx, top, cx + widths[i], top + (pieces[i].Subscript ? f : h)});
        cx += widths[i];
    }
    return boxes;
}

void DrawLabel(TDrawContext& dc, int x, int y, std::string_view label, int align, bool vcentre) {
    // A copy, because the loop changes the font of dc for each piece and the original has to be
    // restored at the end.
    const TDrawFont font = dc.Font;
    const int h = font.Height;
    const int f = SubscriptHeight(h);
    const int c = vcentre ? 1 : 0;
    const int yb = y - (c * h) / 2 - (c * h) / 8;

    // First the whole width, then the pieces from where the alignment starts them.
    const int w = LabelWidth(dc, label);
    int cx = align == 1 ? x - w / 2 : align == 2 ? x - w : x;
    for (const TLabelPiece& piece : SplitLabel(label)) {
        const std::u16string text = LabelText(piece.Text);
        if (text.empty()) {
            continue;
        }
        const int height = piece.Subscript ? f : h;
        const int top = piece.Subscript ? yb + h - f + h / 6 : yb;
        SetDrawFont(dc, height, font.Bold, font.Color);
        WideTextOut(dc, cx, top, text);
        const int width = WideTextWidth(dc, text);
        // Recorded so that labels placed later keep clear of this one.
        dc.Layout.AddText({cx, top, cx + width, top + height});
        cx += width;
    }
    SetDrawFont(dc, h, font.Bold, font.Color);
}

} // namespace velmora
