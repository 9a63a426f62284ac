// Every figure reads cleanly on many beams: no text over another, none outside the picture, no
// dashed line through a text.
#include "beams.h"
#include "layout_check.h"
#include "uDraw.h"

#include <gtest/gtest.h>

#include <iostream>
#include <stdexcept>

namespace velmora {
namespace {

TRecordingSurface Record(const TBeam& beam, int N) {
    TRecordingSurface surface;
    DrawFigure(surface, 1600, FigureHeight(N), beam.Input, beam.Results, N);
    return surface;
}

// The example, 100 random beams of each method and the crowded ones.
std::vector<TCrowdedBeam> LayoutBeams() {
    std::vector<TCrowdedBeam> beams;
    beams.push_back({"primjer", ExampleBeam()});
    std::mt19937_64 random(1717);
    for (int n = 0; n < 200; ++n) {
        const bool pretensioned = n % 2 == 1;
        beams.push_back({(pretensioned ? "adhezijski " : "naknadni ") + std::to_string(n),
                         RandomValidBeam(random, pretensioned)});
    }
    for (TCrowdedBeam& crowded : CrowdedBeams()) {
        beams.push_back(std::move(crowded));
    }
    return beams;
}

TEST(FigureLayout, NoTextOverAnotherOutsideThePictureOrStruckThrough) {
    int figures = 0;
    int faulty = 0;
    for (const TCrowdedBeam& beam : LayoutBeams()) {
        for (int N = 0; N < FigureCount; ++N) {
            const std::vector<std::string> faults =
                LayoutFaults(Record(beam.Beam, N), 1600, FigureHeight(N));
            ++figures;
            faulty += faults.empty() ? 0 : 1;
            for (const std::string& fault : faults) {
                ADD_FAILURE() << beam.Name << ", figure " << N << ": " << fault;
            }
        }
    }
    std::cout << "figures with a layout fault: " << faulty << " of " << figures << '\n';
}

// The placements chosen for the crowded beams: where each crowded label went (the position of
// the piece named, as drawn) and the leaders drawn back to what the labels name.
TEST(FigureLayout, PlacesTheLabelsOfTheCrowdedBeamsAsChosen) {
    const struct {
        const char* Beam;
        int N;
        std::u16string Piece;
        TPoint At;
    } placements[] = {
        // Five point loads: the two pairs share out the rows above the loads; the distributed
        // load's text moves right of the loads at midspan.
        {"pet sila", 1, u"G=95,5 kN, Q=45,5 kN", {85, 29}},
        {"pet sila", 1, u"G=60,0 kN, Q=120,0 kN", {117, 60}},
        {"pet sila", 1, u"G=80,0 kN, Q=40,0 kN", {438, 60}},
        {"pet sila", 1, u"G=150,0 kN, Q=75,0 kN", {806, 29}},
        {"pet sila", 1, u"G=30,0 kN, Q=20,0 kN", {848, 60}},
        {"pet sila", 1, u" = 15,40;  Δ g = 8,00;  q = 6,00 kN/m", {842, 104}},
        // The example's section at failure: the strain at the top above the neutral axis, the
        // top bars' force under the concrete's, the tendons as the figure sets them.
        {"pet sila", 5, u"3,50", {733, 96}},
        {"pet sila", 5, u"c", {1175, 103}},
        {"pet sila", 5, u"s2", {1175, 132}},
        {"pet sila", 5, u"p1", {1344, 473}},
        {"pet sila", 5, u"p2", {1344, 499}},
        {"pet sila", 5, u"s1", {1373, 541}},
        // Four cables: one column, in the order of depth.
        {"četiri kabela", 5, u"p4", {1373, 402}},
        {"četiri kabela", 5, u"p3", {1373, 433}},
        {"četiri kabela", 5, u"p2", {1373, 464}},
        {"četiri kabela", 5, u"p1", {1373, 495}},
        {"četiri kabela", 5, u"s1", {1373, 526}},
        // Five strand layers: the column right of three tiers of arrowheads.
        {"pet slojeva", 5, u"p5", {1402, 404}},
        {"pet slojeva", 5, u"p4", {1402, 435}},
        {"pet slojeva", 5, u"p3", {1402, 466}},
        {"pet slojeva", 5, u"p2", {1402, 497}},
        {"pet slojeva", 5, u"p1", {1402, 528}},
        {"pet slojeva", 5, u"s1", {1402, 559}},
        // The bottom width beside its dimension, in every one of them.
        {"pet slojeva", 0, u"w", {716, 852}},
    };
    const struct {
        const char* Beam;
        int N;
        std::vector<std::vector<int>> Leaders; // x1 y1 x2 y2
    } leaders[] = {
        {"pet sila", 1, {{79, 85, 85, 54}, {800, 85, 806, 54}}},
        {"pet sila", 5, {}},
        {"četiri kabela",
         5,
         {{1296, 448, 1358, 448}, {1296, 428, 1358, 420}, {1325, 503, 1358, 515}}},
        {"pet slojeva",
         5,
         {{1296, 503, 1387, 517},
          {1296, 482, 1387, 482},
          {1325, 472, 1387, 453},
          {1296, 461, 1387, 422},
          {1354, 503, 1387, 548}}},
    };
    const std::vector<TCrowdedBeam> beams = CrowdedBeams();
    const auto beam = [&](const char* name) -> const TBeam& {
        for (const TCrowdedBeam& b : beams) {
            if (b.Name == name) {
                return b.Beam;
            }
        }
        throw std::logic_error(name);
    };
    for (const auto& p : placements) {
        const std::vector<TSurfaceCall> found = TextsEqual(Record(beam(p.Beam), p.N), p.Piece);
        ASSERT_EQ(found.size(), 1u) << p.Beam << ", " << Narrow(p.Piece);
        EXPECT_EQ(found[0].Box, (std::vector<int>{p.At.X, p.At.Y}))
            << p.Beam << ", figure " << p.N << ": " << Narrow(p.Piece);
    }
    for (const auto& l : leaders) {
        std::vector<std::vector<int>> drawn;
        for (const TDrawnCall& line : Drawn(Record(beam(l.Beam), l.N), TSurfaceCall::Line)) {
            // Leaders are thin solid lines in a label's colour (figure 1: the loads' orange).
            if (line.Pen.Width == 1 && !line.Pen.Dashed &&
                (l.N == 5 || line.Pen.Color == ColOrange)) {
                drawn.push_back(line.Call.Box);
            }
        }
        EXPECT_EQ(drawn, l.Leaders) << l.Beam << ", figure " << l.N;
    }
}

} // namespace
} // namespace velmora
