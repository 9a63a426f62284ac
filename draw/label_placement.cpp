// Placing a label: the figure's own spot when it is free, otherwise the next free candidate or
// the nearest free place along a row or a column, with a leader back to what it names.
#include "uDraw.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace velmora {
namespace {

TBox Union(std::span<const TBox> boxes) {
    TBox u = boxes.front();
    for (const TBox& b : boxes) {
        u = {std::min(u.Left, b.Left), std::min(u.Top, b.Top), std::max(u.Right, b.Right),
             std::max(u.Bottom, b.Bottom)};
    }
    return u;
}

// The point of the box nearest to p (p itself when it lies inside).
TPoint Nearest(const TBox& box, TPoint p) {
    return {std::clamp(p.X, box.Left, box.Right), std::clamp(p.Y, box.Top, box.Bottom)};
}

// Where the leader from the anchor to a label at the spot ends; none when the spot needs no
// leader or the label stands within 3U/4 of the anchor anyway.
std::optional<TPoint> LeaderEnd(const TDrawContext& dc, const TLabelSpot& spot,
                                std::span<const TBox> boxes, std::optional<TPoint> anchor) {
    if (!spot.Leader || !anchor || boxes.empty()) {
        return std::nullopt;
    }
    const TPoint end = Nearest(Union(boxes), *anchor);
    const long long dx = end.X - anchor->X;
    const long long dy = end.Y - anchor->Y;
    const long long reach = 3 * dc.TextUnit / 4;
    if (dx * dx + dy * dy <= reach * reach) {
        return std::nullopt;
    }
    return end;
}

bool LeaderClear(const TDrawContext& dc, const TLabelSpot& spot, std::span<const TBox> boxes,
                 std::optional<TPoint> anchor) {
    const std::optional<TPoint> end = LeaderEnd(dc, spot, boxes, anchor);
    return !end || !dc.Layout.CrossesText(*anchor, *end);
}

} // namespace

std::optional<TLabelSpot> FindLabelSpot(const TDrawContext& dc, std::string_view label,
                                        std::span<const TLabelSpot> spots,
                                        std::optional<TPoint> anchor) {
    for (const TLabelSpot& spot : spots) {
        const std::vector<TBox> boxes =
            LabelBoxes(dc, spot.X, spot.Y, label, spot.Align, spot.VCentre);
        if (dc.Layout.IsFree(boxes) && LeaderClear(dc, spot, boxes, anchor)) {
            return spot;
        }
        if (spot.Slide == TSlide::None) {
            continue;
        }
        for (const TPoint shift : dc.Layout.FreeShifts(boxes, spot.Slide == TSlide::Vertical)) {
            std::vector<TBox> moved = boxes;
            for (TBox& b : moved) {
                b = {b.Left + shift.X, b.Top + shift.Y, b.Right + shift.X, b.Bottom + shift.Y};
            }
            TLabelSpot found = spot;
            found.X += shift.X;
            found.Y += shift.Y;
            found.Leader = spot.Leader || std::abs(shift.X + shift.Y) > dc.TextUnit / 2;
            if (LeaderClear(dc, found, moved, anchor)) {
                return found;
            }
        }
    }
    return std::nullopt;
}

namespace {

// Adds the label at the spot, with its leader, to the layout of a trial.
void Reserve(TLabelLayout& layout, const TDrawContext& dc, const TLabelRequest& request,
             const TLabelSpot& spot) {
    const std::vector<TBox> boxes =
        LabelBoxes(dc, spot.X, spot.Y, request.Label, spot.Align, spot.VCentre);
    for (const TBox& box : boxes) {
        layout.AddText(box);
    }
    if (const std::optional<TPoint> end = LeaderEnd(dc, spot, boxes, request.Anchor)) {
        layout.AddSegment(*request.Anchor, *end);
    }
}

// Depth-first over the spots of labels i, i + 1, …; `budget` bounds the spots tried.
bool SearchGroup(TDrawContext& trial, std::span<const TLabelRequest> group, std::size_t i,
                 std::vector<TLabelSpot>& chosen, int& budget) {
    if (i == group.size()) {
        return true;
    }
    const TLabelRequest& request = group[i];
    for (const TLabelSpot& spot : request.Spots) {
        if (--budget < 0) {
            return false;
        }
        const std::vector<TBox> boxes =
            LabelBoxes(trial, spot.X, spot.Y, request.Label, spot.Align, spot.VCentre);
        if (!trial.Layout.IsFree(boxes) || !LeaderClear(trial, spot, boxes, request.Anchor)) {
            continue;
        }
        const TLabelLayout before = trial.Layout;
        Reserve(trial.Layout, trial, request, spot);
        chosen.push_back(spot);
        if (SearchGroup(trial, group, i + 1, chosen, budget)) {
            return true;
        }
        chosen.pop_back();
        trial.Layout = before;
    }
    return false;
}

} // namespace

std::optional<std::vector<TLabelSpot>> FindLabelGroup(const TDrawContext& dc,
                                                      std::span<const TLabelRequest> group) {
    TDrawContext trial{dc.Surface, dc.TextUnit, dc.Font};
    trial.Layout = dc.Layout;
    std::vector<TLabelSpot> chosen;
    int budget = 20000;
    if (!SearchGroup(trial, group, 0, chosen, budget)) {
        return std::nullopt;
    }
    return chosen;
}

std::vector<int> SpreadApart(std::span<const int> wanted, int pitch, int lo, int hi) {
    std::vector<std::size_t> order(wanted.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return wanted[a] < wanted[b]; });
    // Clusters of positions a pitch apart, each placed on the mean of what its members want,
    // merged with the one before while they would run into each other.
    struct TCluster {
        std::size_t First = 0;
        std::size_t Count = 0;
        double Sum = 0; // of (wanted − place in the cluster · pitch)
        double Start() const { return Sum / static_cast<double>(Count); }
    };
    std::vector<TCluster> clusters;
    for (std::size_t j = 0; j < order.size(); ++j) {
        clusters.push_back({j, 1, static_cast<double>(wanted[order[j]])});
        while (clusters.size() > 1) {
            TCluster& last = clusters.back();
            TCluster& before = clusters[clusters.size() - 2];
            if (before.Start() + static_cast<double>(before.Count) * pitch <= last.Start()) {
                break;
            }
            before.Sum += last.Sum - static_cast<double>(before.Count) * pitch *
                                         static_cast<double>(last.Count);
            before.Count += last.Count;
            clusters.pop_back();
        }
    }
    std::vector<int> placed(wanted.size());
    // Held inside [lo, hi], the clusters pushed back from the far end and then from the near.
    int next = hi;
    for (auto c = clusters.rbegin(); c != clusters.rend(); ++c) {
        const int span = static_cast<int>(c->Count - 1) * pitch;
        int start = std::min(static_cast<int>(std::lround(c->Start())), next - span);
        for (std::size_t j = 0; j < c->Count; ++j) {
            placed[order[c->First + j]] = start + static_cast<int>(j) * pitch;
        }
        next = start - pitch;
    }
    int first = lo;
    for (const std::size_t i : order) {
        placed[i] = std::max(placed[i], first);
        first = placed[i] + pitch;
    }
    return placed;
}

TLabelSpot PlaceLabel(TDrawContext& dc, std::string_view label, std::span<const TLabelSpot> spots,
                      std::optional<TPoint> anchor) {
    const TLabelSpot spot = FindLabelSpot(dc, label, spots, anchor).value_or(spots.front());
    const std::vector<TBox> boxes = LabelBoxes(dc, spot.X, spot.Y, label, spot.Align, spot.VCentre);
    if (const std::optional<TPoint> end = LeaderEnd(dc, spot, boxes, anchor)) {
        // A thin line in the label's colour; the pen the figure had set comes back afterwards.
        const TColor color = dc.PenColor;
        const int width = dc.PenWidth;
        const bool dashed = dc.PenDashed;
        SetDrawPen(dc, dc.Font.Color, 1, false);
        DrawLine(dc, anchor->X, anchor->Y, end->X, end->Y);
        dc.Layout.AddSegment(*anchor, *end);
        SetDrawPen(dc, color, width, dashed);
    }
    DrawLabel(dc, spot.X, spot.Y, label, spot.Align, spot.VCentre);
    return spot;
}

} // namespace velmora
