// The label placement step: what a label keeps clear of, and where it goes when its own spot is
// taken.
#include "layout_check.h"
#include "recorded.h"
#include "uDraw.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

constexpr int AlignLeftSpot = 0;

TEST(LabelLayout, AFreeBoxIsInsideThePictureOverNoTextAndCrossedByNoSegment) {
    TLabelLayout layout;
    layout.SetPicture(200, 100);
    layout.AddText({50, 10, 90, 35});
    layout.AddSegment({0, 60}, {200, 60});
    layout.AddObstacle({150, 0, 160, 100});
    const struct {
        const char* Name;
        TBox Box;
        bool Free;
    } cases[] = {
        {"clear", {10, 10, 40, 35}, true},
        {"touching the text", {90, 10, 120, 35}, true},
        {"over the text", {89, 10, 120, 35}, false},
        {"standing on the line", {10, 35, 40, 60}, true},
        {"crossed by the line", {10, 50, 40, 75}, false},
        {"over the obstacle", {140, 70, 151, 95}, false},
        {"past the right edge", {180, 70, 201, 95}, false},
        {"above the top", {10, -1, 40, 24}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(layout.IsFree({&c.Box, 1}), c.Free) << c.Name;
    }
    // Without a picture nothing is outside.
    TLabelLayout unbounded;
    const TBox far{-500, -500, -400, -480};
    EXPECT_TRUE(unbounded.IsFree({&far, 1}));
}

TEST(LabelLayout, ShiftsABoxToTheNearestFreePlaceAlongOneAxis) {
    TLabelLayout layout;
    layout.SetPicture(400, 200);
    layout.AddText({100, 50, 200, 75});
    layout.AddSegment({230, 0}, {230, 200});
    const TBox box{120, 50, 170, 75}; // over the text
    // Along x: 70 to the left (flush with the text's left edge) is nearer than any place to the
    // right, where the segment at 230 leaves no room between the text and itself.
    const std::vector<TPoint> along = layout.FreeShifts({&box, 1}, false);
    ASSERT_GE(along.size(), 2u);
    EXPECT_EQ(along[0], (TPoint{-70, 0}));
    EXPECT_EQ(along[1], (TPoint{110, 0}));
    // Along y: just above or just below the text, the nearer first.
    const std::vector<TPoint> down = layout.FreeShifts({&box, 1}, true);
    ASSERT_EQ(down.size(), 2u);
    EXPECT_EQ(down[0], (TPoint{0, -25}));
    EXPECT_EQ(down[1], (TPoint{0, 25}));
    // A box wider than the picture has nowhere to go; nor, along y, has one that sticks out
    // past the right edge.
    const TBox wide{0, 0, 500, 10};
    EXPECT_TRUE(layout.FreeShifts({&wide, 1}, false).empty());
    const TBox past{380, 100, 420, 125};
    EXPECT_TRUE(layout.FreeShifts({&past, 1}, true).empty());
    EXPECT_EQ(layout.FreeShifts({&past, 1}, false).front(), (TPoint{-20, 0}));
}

TEST(LabelLayout, ADashedLineStopsShortOfTheTextsItMeets) {
    TLabelLayout layout;
    layout.AddText({100, 40, 150, 65});
    layout.AddText({300, 40, 350, 65});
    layout.AddText({500, 0, 550, 20}); // not on the line
    const auto stretches = layout.FreeStretches({0, 50}, {600, 50}, 4);
    ASSERT_EQ(stretches.size(), 3u);
    EXPECT_EQ(stretches[0], (std::pair<TPoint, TPoint>{{0, 50}, {96, 50}}));
    EXPECT_EQ(stretches[1], (std::pair<TPoint, TPoint>{{154, 50}, {296, 50}}));
    EXPECT_EQ(stretches[2], (std::pair<TPoint, TPoint>{{354, 50}, {600, 50}}));
    // A line that meets nothing is drawn whole.
    EXPECT_EQ(layout.FreeStretches({0, 90}, {600, 90}, 4).size(), 1u);
}

TEST(DrawLine, ADashedLineGivesWayToTextsAndLaterLabelsKeepOffIt) {
    TRecordingSurface surface;
    TDrawContext dc{surface, 25};
    dc.Layout.SetPicture(800, 400);
    SetDrawFont(dc, 25, false, ColInk);
    DrawLabel(dc, 200, 100, "Fc = 1000", AlignLeftSpot, true);
    SetDrawPen(dc, ColBlue, 1, true);
    DrawLine(dc, 0, 100, 800, 100);
    // The line is drawn in two pieces, around the text.
    const std::vector<TDrawnCall> lines = Drawn(surface, TSurfaceCall::Line);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].Call.Box[0], 0);
    EXPECT_LT(lines[0].Call.Box[2], 200);
    EXPECT_EQ(lines[1].Call.Box[2], 800);
    // A label asked to stand across it moves off it: 10 down, so that it stands on the line,
    // is nearer than 15 up.
    const TLabelSpot spot{500, 90, AlignLeftSpot, false, TSlide::Vertical};
    const TLabelSpot placed = PlaceLabel(dc, "3,50", {&spot, 1});
    EXPECT_EQ(placed.Y, 100);
    EXPECT_TRUE(LayoutFaults(surface, 800, 400).empty());
}

TEST(PlaceLabel, KeepsItsOwnSpotWhenFreeAndTakesTheNextOneOtherwise) {
    TRecordingSurface surface;
    TDrawContext dc{surface, 25};
    dc.Layout.SetPicture(800, 400);
    SetDrawFont(dc, 25, false, ColInk);
    const TLabelSpot spots[] = {{100, 100, AlignLeftSpot}, {100, 140, AlignLeftSpot}};
    EXPECT_EQ(PlaceLabel(dc, "prvi", spots).Y, 100);
    EXPECT_EQ(PlaceLabel(dc, "drugi", spots).Y, 140);
    const std::vector<TSurfaceCall> texts = Texts(surface);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].Box, (std::vector<int>{100, 100}));
    EXPECT_EQ(texts[1].Box, (std::vector<int>{100, 140}));
    // No leader: neither spot asks for one.
    EXPECT_TRUE(Drawn(surface, TSurfaceCall::Line).empty());
}

TEST(PlaceLabel, SlidesToTheNearestFreePlaceWithALeaderInItsColour) {
    TRecordingSurface surface;
    TDrawContext dc{surface, 25};
    dc.Layout.SetPicture(800, 400);
    SetDrawFont(dc, 25, false, ColInk);
    DrawLabel(dc, 100, 100, "zauzeto", AlignLeftSpot, false);
    SetDrawPen(dc, ColGreen, 3, false);
    SetDrawFont(dc, 25, false, ColRed);
    const TLabelSpot spot{100, 115, AlignLeftSpot, false, TSlide::Vertical};
    const TLabelSpot placed = PlaceLabel(dc, "F", {&spot, 1}, TPoint{90, 115});
    EXPECT_EQ(placed.Y, 125);    // just below the text in the way: 10 down
    EXPECT_FALSE(placed.Leader); // within U/2 of its own spot
    // With that place taken by the first, the same request goes farther and needs a leader.
    const TLabelSpot far = PlaceLabel(dc, "F", {&spot, 1}, TPoint{90, 115});
    EXPECT_TRUE(far.Leader);
    EXPECT_EQ(far.Y, 150);
    const std::vector<TDrawnCall> leaders = Drawn(surface, TSurfaceCall::Line);
    ASSERT_EQ(leaders.size(), 1u);
    EXPECT_EQ(leaders[0].Pen.Color, ColRed);
    EXPECT_EQ(leaders[0].Pen.Width, 1);
    // From the anchor to the nearest corner of the label.
    EXPECT_EQ(leaders[0].Call.Box, (std::vector<int>{90, 115, 100, 150}));
    // The figure's pen is set again afterwards.
    EXPECT_EQ(dc.PenColor, ColGreen);
    EXPECT_EQ(dc.PenWidth, 3);
    EXPECT_TRUE(LayoutFaults(surface, 800, 400).empty());
}

TEST(FindLabelGroup, BacksUpWhenAnEarlierChoiceLeavesALaterLabelNoRoom) {
    TRecordingSurface surface;
    TDrawContext dc{surface, 25};
    dc.Layout.SetPicture(400, 200);
    SetDrawFont(dc, 25, false, ColInk);
    // The first label prefers the spot that is the second one's only spot.
    const std::vector<TLabelRequest> group = {
        {"A", {{10, 10, AlignLeftSpot}, {10, 100, AlignLeftSpot}}, std::nullopt},
        {"B", {{10, 10, AlignLeftSpot}}, std::nullopt},
    };
    const std::optional<std::vector<TLabelSpot>> spots = FindLabelGroup(dc, group);
    ASSERT_TRUE(spots);
    EXPECT_EQ((*spots)[0].Y, 100);
    EXPECT_EQ((*spots)[1].Y, 10);
    // Two labels with one spot between them do not fit.
    const std::vector<TLabelRequest> crowded = {
        {"A", {{10, 10, AlignLeftSpot}}, std::nullopt},
        {"B", {{10, 10, AlignLeftSpot}}, std::nullopt},
    };
    EXPECT_FALSE(FindLabelGroup(dc, crowded));
    // Nothing was drawn while searching.
    EXPECT_TRUE(surface.Calls.size() == 1u && surface.Calls[0].Kind == TSurfaceCall::Font);
}

TEST(DimHorizontal, SetsALabelWiderThanTheDimensionBesideItClearOfTheTicks) {
    TRecordingSurface surface;
    TDrawContext dc{surface, 25};
    dc.Layout.SetPicture(800, 400);
    SetDrawFont(dc, 25, false, ColInk);
    DimHorizontal(dc, 300, 380, 200, "b_{w} = 240");
    const std::vector<TSurfaceCall> texts = Texts(surface);
    ASSERT_EQ(texts.size(), 3u); // "b", "w", " = 240"
    // Right of the right tick's slash (x2 + d + 4), centred on the line.
    EXPECT_EQ(texts[0].Box, (std::vector<int>{380 + 8 + 4, 200 - 12 - 3}));
    EXPECT_TRUE(LayoutFaults(surface, 800, 400).empty());

    // Against the right edge it goes to the left of the left tick.
    TRecordingSurface edge;
    TDrawContext dcEdge{edge, 25};
    dcEdge.Layout.SetPicture(420, 400);
    SetDrawFont(dcEdge, 25, false, ColInk);
    DimHorizontal(dcEdge, 300, 380, 200, "b_{w} = 240");
    const std::vector<TSurfaceCall> left = Texts(edge);
    ASSERT_EQ(left.size(), 3u);
    EXPECT_EQ(left[2].Box[0] + Width(left[2]), 300 - 8 - 4);
    EXPECT_TRUE(LayoutFaults(edge, 420, 400).empty());
}

} // namespace
} // namespace velmora
