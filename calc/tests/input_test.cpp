// The example beam and the validation of the input record.
#include "design_runs.h"
#include "uCalc.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace velmora {
namespace {

// Checks how the example beam is filled in and which records Validate accepts. The tests take a
// fresh beam, change a few members and compare the text Validate returns, where an empty text
// means the record is accepted. FailuresInOrder feeds two tests: one applies each change to a new
// beam, the other piles the changes up on a single beam, so the order of that list is part of what
// is tested. Rows count only up to TendonCount and LoadCount, so a test that needs a load has to
// raise LoadCount from 0 first.
TEST(SetDefaults, FillsTheExampleBeam) {
    const TInput input = ExampleBeam();
    EXPECT_EQ(input.Projekt, "Hala – primjer");
    EXPECT_EQ(input.Nosac, "Glavni krovni nosač T presjeka");
    EXPECT_TRUE(input.Izradio.empty());
    EXPECT_EQ(input.Bf, 1600);
    EXPECT_EQ(input.H, 1600);
    EXPECT_EQ(input.L, 28);
    EXPECT_EQ(input.A, 0.25);
    EXPECT_EQ(input.Fck, 45);
    EXPECT_EQ(input.Cem, 2);
    EXPECT_EQ(input.Rel, 2);
    EXPECT_FALSE(input.Mode);
    EXPECT_FALSE(input.Ends);
    EXPECT_EQ(input.Sig0, 1430);
    EXPECT_EQ(input.Psi2, 0.0);
    EXPECT_EQ(input.CotTf, 1.2);
    ASSERT_EQ(input.TendonCount, 2);
    EXPECT_EQ(input.Tendons[0].Strands, 7);
    EXPECT_EQ(input.Tendons[0].YMid, 110);
    EXPECT_EQ(input.Tendons[0].YEnd, 450);
    EXPECT_EQ(input.Tendons[1].Strands, 7);
    EXPECT_EQ(input.Tendons[1].YMid, 210);
    EXPECT_EQ(input.Tendons[1].YEnd, 1050);
    EXPECT_EQ(input.LoadCount, 0);
}

// SetDefaults sets TendonCount to 2 and LoadCount to 0, so tendon row 5 and load row 2 lie beyond
// both counts. Their marks must survive, which shows that the defaults are written into the record
// without resetting it first.
TEST(SetDefaults, LeavesRowsBeyondTheCountsAlone) {
    TInput input;
    input.Tendons[5].Strands = 3;
    input.Loads[2].Gk = 9;
    SetDefaults(input);
    EXPECT_EQ(input.Tendons[5].Strands, 3);
    EXPECT_EQ(input.Loads[2].Gk, 9);
}

TEST(Validate, AcceptsTheExample) {
    EXPECT_EQ(Validate(ExampleBeam()), "");
}

// The tests in the order Validate runs them, each with a change that fails only that test.
struct TFailure {
    // Compared as the whole text, so a change of wording in Validate has to be made here too.
    const char* Message;
    std::function<void(TInput&)> Break;
};

// Built on the first call and then shared. Several values sit right at a limit: YMid = 1600 equals
// the height and is already outside, and Bf = 479 is one below bw + 2·bv = 480. A new entry must
// stand where Validate runs its test, or the cumulative test below sees the wrong message.
const std::vector<TFailure>& FailuresInOrder() {
    static const std::vector<TFailure> failures = {
        {"Položaj natege (sredina) mora biti unutar visine presjeka.",
         [](TInput& in) { in.Tendons[0].YMid = 1600; }},
        {"Položaj natege (kraj nosača) mora biti unutar visine presjeka.",
         [](TInput& in) { in.Tendons[1].YEnd = 0; }},
        {"Nije zadana nijedna natega.", [](TInput& in) { in.TendonCount = 0; }},
        {"Širina pojasa mora biti veća od bw + 2·bv.", [](TInput& in) { in.Bf = 479; }},
        {"Neispravna geometrija presjeka (h > hf + hv, bw > 0, hf > 0).",
         [](TInput& in) { in.Hf = 0; }},
        {"Raspon mora biti veći od nule.", [](TInput& in) { in.L = 0; }},
        {"fck mora biti između 12 i 90 MPa.", [](TInput& in) { in.Fck = 95; }},
        {"Starost betona pri unosu sile mora biti veća od nule.", [](TInput& in) { in.T0 = 0; }},
        {"Relativna vlažnost mora biti između 20 i 100 %.", [](TInput& in) { in.RH = 10; }},
        {"cot(theta) mora biti između 1,0 i 2,5.", [](TInput& in) { in.CotT = 2.6; }},
        {"Razmak spona mora biti veći od nule.", [](TInput& in) { in.Sw = 0; }},
        {"Koncentrirana sila izvan raspona.",
         [](TInput& in) {
             // The example has no loads, so without this count the row would not be read and
             // nothing would fail.
             in.LoadCount = 1;
             in.Loads[0].A = -1;
         }},
    };
    return failures;
}

TEST(Validate, EachTestHasItsMessage) {
    for (const TFailure& failure : FailuresInOrder()) {
        // A new beam each time keeps the previous change from supplying the message.
        TInput input = ExampleBeam();
        failure.Break(input);
        EXPECT_EQ(Validate(input), failure.Message);
    }
}

TEST(Validate, ReportsTheLastFailingTest) {
    // Break the tests one after another: with every earlier test still failing, the message is
    // always that of the latest one broken.
    TInput input = ExampleBeam();
    for (const TFailure& failure : FailuresInOrder()) {
        failure.Break(input);
        EXPECT_EQ(Validate(input), failure.Message);
    }
}

TEST(Validate, HumidityMessageWinsOverStrength) {
    TInput input = ExampleBeam();
    // Both values are out of range (95 > 90 and 10 < 20). Humidity is tested after strength, so
    // its message replaces the earlier one.
    input.Fck = 95;
    input.RH = 10;
    EXPECT_EQ(Validate(input), "Relativna vlažnost mora biti između 20 i 100 %.");
}

TEST(Validate, SkipsRowsWithoutStrands) {
    TInput input = ExampleBeam();
    input.TendonCount = 3;
    // Both heights are far outside 0 to 1600, so acceptance proves that the row was skipped.
    input.Tendons[2] = TTendon{0, -5, 5000};
    EXPECT_EQ(Validate(input), "");
    // A negative strand count is skipped in the same way as zero.
    input.Tendons[2].Strands = -2;
    EXPECT_EQ(Validate(input), "");

    // One row is counted but it holds no strands, so it does not count as a tendon: the message
    // depends on the strands, not on TendonCount alone.
    TInput single = ExampleBeam();
    single.TendonCount = 1;
    single.Tendons[0] = TTendon{0, -5, 5000};
    EXPECT_EQ(Validate(single), "Nije zadana nijedna natega.");
}

TEST(Validate, RowsBeyondTheCountAreNotRead) {
    TInput input = ExampleBeam();
    input.TendonCount = 1;
    input.Tendons[1].YMid = -1;
    // A position of 100 m lies beyond the 28 m span, but LoadCount is still 0.
    input.Loads[0].A = 100;
    EXPECT_EQ(Validate(input), "");
}

TEST(Validate, EndHeightMattersOnlyWhenPostTensioned) {
    TInput input = ExampleBeam();
    // Zero is outside the height, since both ends are excluded, but the end height is tested only
    // when Mode is false.
    input.Tendons[0].YEnd = 0;
    input.Mode = true;
    EXPECT_EQ(Validate(input), "");
    input.Mode = false;
    EXPECT_EQ(Validate(input), "Položaj natege (kraj nosača) mora biti unutar visine presjeka.");
}

TEST(Validate, BoundariesOfTheComparisons) {
    struct TCase {
        const char* What;
        std::function<void(TInput&)> Change;
        bool Valid;
    };
    // Shows which limits belong to the valid range: the ends for fck, RH, cot and the load
    // position do, while tendon heights of 0 and h do not. With Hv = 1440 the flange and haunch
    // together reach exactly 1600, leaving no web, which is refused.
    const std::vector<TCase> cases = {
        {"bf = bw + 2 bv", [](TInput& in) { in.Bf = 480; }, true},
        {"bf just below", [](TInput& in) { in.Bf = 479.999; }, false},
        {"no haunch", [](TInput& in) { in.Hv = 0; }, true},
        {"hf + hv = h", [](TInput& in) { in.Hv = 1440; }, false},
        {"fck 12", [](TInput& in) { in.Fck = 12; }, true},
        {"fck 90", [](TInput& in) { in.Fck = 90; }, true},
        {"fck 11.9", [](TInput& in) { in.Fck = 11.9; }, false},
        {"RH 20", [](TInput& in) { in.RH = 20; }, true},
        {"RH 100", [](TInput& in) { in.RH = 100; }, true},
        {"RH 100.1", [](TInput& in) { in.RH = 100.1; }, false},
        {"cot 1", [](TInput& in) { in.CotT = 1; }, true},
        {"cot 2.5", [](TInput& in) { in.CotT = 2.5; }, true},
        {"cot 0.99", [](TInput& in) { in.CotT = 0.99; }, false},
        {"YMid at the top", [](TInput& in) { in.Tendons[0].YMid = 1599.9; }, true},
        {"YMid at 0", [](TInput& in) { in.Tendons[0].YMid = 0; }, false},
        {"load at a = 0",
         [](TInput& in) {
             in.LoadCount = 1;
             in.Loads[0].A = 0;
         },
         true},
        {"load at a = L",
         [](TInput& in) {
             in.LoadCount = 1;
             in.Loads[0].A = 28;
         },
         true},
        {"load at a = L + 0.001",
         [](TInput& in) {
             // The bad load is in the second row, so the count must be 2. Being 1 mm past the span
             // is enough to be refused: the comparison has no tolerance.
             in.LoadCount = 2;
             in.Loads[1].A = 28.001;
         },
         false},
    };
    for (const TCase& c : cases) {
        TInput input = ExampleBeam();
        c.Change(input);
        EXPECT_EQ(Validate(input).empty(), c.Valid) << c.What;
    }
}

} // namespace
} // namespace velmora
