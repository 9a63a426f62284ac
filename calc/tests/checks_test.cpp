// The checks table: the tolerance rule, the capacity, the fibre-stress extremes, the rows of each
// exposure group and the example beam's verdict.
#include "design_runs.h"
#include "stage_helpers.h"
#include "uCalc.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora {
namespace {

// The cases bracket the tolerance from both sides. At a limit of 1000 an excess of 1e-6 passes and
// 1e-3 fails; at a limit of 0 an excess of 1e-9 passes and 3e-9 fails. The allowance therefore has
// to grow with the limit and still leave a small absolute part at zero.
TEST(AddCheckTest, ARowAtItsLimitPassesWithinTheTolerance) {
    struct TCase {
        double Effect, Limit;
        bool Ok;
    };
    const TCase cases[] = {
        {1000, 1000, true}, {1000.000001, 1000, true}, {1000.001, 1000, false},
        {-3, 0, true},      {1e-9, 0, true},           {3e-9, 0, false},
        {0.2, 0.2, true},   {0.2000000003, 0.2, true}, {0.21, 0.2, false},
    };
    for (const TCase& c : cases) {
        TResults r;
        r.AllOk = true;
        AddCheck(r, "Napon napinjanja", "5.10.2.1 (5.41)", "MPa", c.Effect, c.Limit);
        ASSERT_EQ(r.CheckCount, 1);
        EXPECT_EQ(r.Checks[0].Ok, c.Ok) << c.Effect << " vs " << c.Limit;
        EXPECT_EQ(r.AllOk, c.Ok);
        EXPECT_EQ(r.Checks[0].Title, "Napon napinjanja");
        EXPECT_EQ(r.Checks[0].Clause, "5.10.2.1 (5.41)");
        EXPECT_EQ(r.Checks[0].Unit, "MPa");
        EXPECT_EQ(r.Checks[0].Effect, c.Effect);
        EXPECT_EQ(r.Checks[0].Limit, c.Limit);
    }
}

TEST(AddCheckTest, AFailedRowKeepsTheVerdictAndRowsBeyondFortyAreDropped) {
    TResults r;
    r.AllOk = true;
    AddCheck(r, "a", "", "-", 2, 1);
    AddCheck(r, "b", "", "-", 1, 2);
    EXPECT_FALSE(r.AllOk); // a later passing row does not restore it
    // Set back by hand so that the check after the overflow means something: the dropped row has
    // effect 5 against limit 1 and would clear the flag if it were still evaluated.
    r.AllOk = true;
    // Starts at 2 because rows a and b already take the first two places, so the table ends
    // exactly full.
    for (int k = 2; k < MaxChecks; ++k) {
        AddCheck(r, "c", "", "-", 0, 1);
    }
    ASSERT_EQ(r.CheckCount, MaxChecks);
    AddCheck(r, "dropped", "", "-", 5, 1);
    EXPECT_EQ(r.CheckCount, MaxChecks);
    EXPECT_TRUE(r.AllOk);
    EXPECT_EQ(r.Checks[MaxChecks - 1].Title, "c");
}

// Both functions return magnitudes, and 0 when the stage has no stress of the wanted sign. Uniform
// values fill stages 1 and 2, then single outliers are placed in different fibres, factors and
// stations, so a search that skips one of these misses an expected value.
TEST(FibreStressTest, ExtremesCoverBothFibresAndBothFactors) {
    TResults r;
    // Stage 1: all tension; stage 2: all compression; stage 3: mixed.
    for (int i = 0; i < StationCount; ++i) {
        for (int f = 0; f < 2; ++f) {
            r.SigTop[1][f][i] = 1.0;
            r.SigBot[1][f][i] = 2.0;
            r.SigTop[2][f][i] = -1.0;
            r.SigBot[2][f][i] = -2.0;
        }
    }
    r.SigBot[1][1][7] = 4.5;
    r.SigTop[2][1][33] = -6.5;
    r.SigTop[3][0][3] = -3.0;
    r.SigBot[3][1][40] = 2.5;
    EXPECT_EQ(MaxCompression(r, 1), 0);
    EXPECT_EQ(MaxTension(r, 1), 4.5);
    EXPECT_EQ(MaxCompression(r, 2), 6.5);
    EXPECT_EQ(MaxTension(r, 2), 0);
    EXPECT_EQ(MaxCompression(r, 3), 3.0);
    EXPECT_EQ(MaxTension(r, 3), 2.5);
    // Stage 0 was never filled, so neither extreme may pick up values from the other stages.
    EXPECT_EQ(MaxCompression(r, 0), 0);
    EXPECT_EQ(MaxTension(r, 0), 0);
}

struct TRowText {
    std::string Title, Clause, Unit;
};

// The full table in its order of output. Tests use positions in it: index 8 is the decompression
// row and index 9 the crack width row, the two that depend on the exposure group. A row inserted
// earlier shifts these and the fixed indices in the tests below.
const std::vector<TRowText>& AllRows() {
    static const std::vector<TRowText> rows = {
        {"Napon napinjanja", "5.10.2.1 (5.41)", "MPa"},
        {"Napon u nategi nakon unosa sile", "5.10.3 (5.43)", "MPa"},
        {"Tlak u betonu pri unosu sile", "5.10.2.2(5)", "MPa"},
        {"Vlak u betonu pri unosu sile", "7.1(2)", "MPa"},
        {"Linearno puzanje: tlak u razini natege", "3.1.4(4)", "MPa"},
        {"Tlak u betonu, karakteristična kombinacija", "7.2(2)", "MPa"},
        {"Tlak u betonu, nazovistalna kombinacija", "7.2(3)", "MPa"},
        {"Napon u nategi, karakteristična kombinacija", "7.2(5)", "MPa"},
        {"Dekompresija (25 mm ispod natege u tlaku)", "7.3.1(5), T.7.1N", "MPa"},
        {"Širina pukotina, česta kombinacija", "7.3.4, T.7.1N", "mm"},
        {"Progib, nazovistalna kombinacija", "7.4.1(4)", "mm"},
        {"Moment savijanja", "6.1", "kNm"},
        {"Sprječavanje krtog loma: Mcr <= MRd", "5.10.1(6)E", "kNm"},
        {"Poprečna sila, armatura hrpta", "6.2.2, 6.2.3", "kN"},
        {"Poprečna sila, tlačne dijagonale (ležaj)", "6.2.3 (6.9)", "kN"},
        {"Minimalni koeficijent poprečne armature", "9.2.2 (9.5N)", "%"},
        {"Razmak spona", "9.2.2 (9.6N)", "mm"},
        {"Posmik hrbat-pojas, tlačne dijagonale", "6.2.4 (6.22)", "MPa"},
        {"Posmik hrbat-pojas, poprečna armatura", "6.2.4 (6.21)", "mm2/m"},
        {"Minimalna uzdužna armatura", "9.2.1.1", "mm2"},
        {"Bočna vitkost nosača l0t/b", "5.9(3) (5.40a)", "-"},
    };
    return rows;
}

// Group 0 gets only the crack width row, group 1 both, groups 2 and 3 only decompression. With 21
// possible rows that makes 20, 21, 20 and 20.
TEST(BuildChecksTest, ExposureGroupDecidesBetweenDecompressionAndCrackWidth) {
    struct TCase {
        int Expo;
        bool Decompression, CrackWidth;
    };
    const TCase cases[] = {{0, false, true}, {1, true, true}, {2, true, false}, {3, true, false}};
    for (const TCase& c : cases) {
        TInput in = ExampleBeam();
        in.Expo = c.Expo;
        const TResults r = Calculated(in);
        std::vector<TRowText> expected;
        for (std::size_t k = 0; k < AllRows().size(); ++k) {
            if ((k == 8 && !c.Decompression) || (k == 9 && !c.CrackWidth)) {
                continue;
            }
            expected.push_back(AllRows()[k]);
        }
        // An assertion that stops the test, because the loop below indexes expected by the row
        // count of the result.
        ASSERT_EQ(r.CheckCount, static_cast<int>(expected.size())) << c.Expo;
        bool allOk = true;
        for (int k = 0; k < r.CheckCount; ++k) {
            EXPECT_EQ(r.Checks[k].Title, expected[k].Title) << c.Expo << " row " << k + 1;
            EXPECT_EQ(r.Checks[k].Clause, expected[k].Clause) << c.Expo << " row " << k + 1;
            EXPECT_EQ(r.Checks[k].Unit, expected[k].Unit) << c.Expo << " row " << k + 1;
            allOk = allOk && r.Checks[k].Ok;
        }
        // The overall verdict must be the conjunction of the rows, whether or not this variant of
        // the beam passes.
        EXPECT_EQ(r.AllOk, allOk);
    }
}

// Without the decompression row, every row after it sits one place earlier than in AllRows: crack
// width is at 8, deflection at 9 and slenderness at 19. Effects and limits are in the units of the
// table, so moments in N·mm are divided by 1e6 to give kNm.
TEST(BuildChecksTest, ExampleBeamPassesEveryCheck) {
    const TInput in = ExampleBeam();
    const TResults r = Calculated(in);
    ASSERT_EQ(r.CheckCount, 20);
    EXPECT_TRUE(r.AllOk);
    EXPECT_EQ(r.Checks[0].Effect, 1430);
    EXPECT_EQ(r.Checks[0].Limit, 1476);
    EXPECT_EQ(r.Checks[8].Title, "Širina pukotina, česta kombinacija");
    EXPECT_EQ(r.Checks[8].Effect, 0); // uncracked
    EXPECT_EQ(r.Checks[8].Limit, 0.2);
    EXPECT_DOUBLE_EQ(r.Checks[1].Limit, 1394); // min(0.75 fpk, 0.85 fp0,1k)
    EXPECT_DOUBLE_EQ(r.Checks[9].Limit, 112);  // L / 250
    EXPECT_DOUBLE_EQ(r.Checks[10].Effect, r.MEd[r.IUls] / 1e6);
    EXPECT_DOUBLE_EQ(r.Checks[11].Effect, r.Mcr / 1e6);
    EXPECT_DOUBLE_EQ(r.Checks[11].Limit, r.MRd[r.ICrit] / 1e6);
    EXPECT_DOUBLE_EQ(r.Checks[15].Effect, 200);
    EXPECT_DOUBLE_EQ(r.Checks[18].Limit, 2100 + 628);
    // Span over flange width, 28000 / 1600 = 17.5, well below the limit of 50.
    EXPECT_DOUBLE_EQ(r.Checks[19].Effect, 28000.0 / 1600);
    EXPECT_DOUBLE_EQ(r.Checks[19].Limit, 50); // (h/bf)^(1/3) = 1
    // No decompression row: its quantities keep their neutral values.
    EXPECT_EQ(r.SigDec, -1e9);
    // Neutral values matter because a reused result record could otherwise still show the station
    // and level of an earlier run.
    EXPECT_EQ(r.IDec, MidStation);
    EXPECT_EQ(r.YDec, 0);
    EXPECT_GT(r.SigPk, 0);
    EXPECT_EQ(r.SigPk, r.SigPkMax);
}

TEST(BuildChecksTest, ZeroStressingStressUsesThePermittedOneAndPasses) {
    TInput in = ExampleBeam();
    // A stressing stress of 0 stands for "use the permitted value", so effect and limit coincide
    // at 1476 and the row passes by equality.
    in.Sig0 = 0;
    const TResults r = Calculated(in);
    EXPECT_EQ(r.Checks[0].Effect, 1476);
    EXPECT_EQ(r.Checks[0].Limit, 1476);
    EXPECT_TRUE(r.Checks[0].Ok);
}

TEST(BuildChecksTest, ATallNarrowSectionFailsTheSlenderness) {
    TInput in = ExampleBeam();
    // Makes h/bf = 2.6, just past the ratio of 2.5 that 5.9(3) allows. The limit then drops to 0,
    // which a positive slenderness cannot meet, so even the short 5 m span fails.
    in.Bf = in.H / 2.6;
    in.L = 5; // whatever the span
    const TResults r = Calculated(in);
    // Slenderness is the last row in each exposure group, so it is taken from the end; the title
    // assertion guards that assumption.
    const TCheck& row = r.Checks[r.CheckCount - 1];
    ASSERT_EQ(row.Title, "Bočna vitkost nosača l0t/b");
    EXPECT_EQ(row.Limit, 0);
    EXPECT_FALSE(row.Ok);
    EXPECT_FALSE(r.AllOk);
}

// Recomputes the stress at every station independently and compares it with the reported maximum.
// Group 1 is checked under the quasi-permanent moment, group 2 under the frequent one.
TEST(BuildChecksTest, DecompressionIsCheckedBelowTheLowestDuct) {
    for (const int expo : {1, 2}) {
        TInput in = ExampleBeam();
        in.Expo = expo;
        const TResults r = Calculated(in);
        const TStationArray& m = expo == 1 ? r.Mqp : r.Mf;
        // 25 mm below the lowest duct, and the largest stress of all stations at that level.
        double largest = -1e9;
        for (int i = 0; i < StationCount; ++i) {
            const double ymin = std::min(TendonY(in, 1, r.X[i]), TendonY(in, 2, r.X[i]));
            // Clamped at 0 so the level never falls below the bottom fibre when the duct lies
            // close to it.
            const double yd = std::max(ymin - in.DuctD / 2 - 25, 0.0);
            const double sigma =
                StressAt(r, i, in.H - yd, in.RInf * r.PmInfEff[i], r.Mg1[i], m[i] - r.Mg1[i]);
            if (i == r.IDec) {
                EXPECT_DOUBLE_EQ(r.YDec, yd);
                EXPECT_DOUBLE_EQ(r.SigDec, sigma);
            }
            largest = std::max(largest, sigma);
        }
        // Compared without a tolerance, so the stress above has to be built with the same StressAt
        // arguments as in the stage itself.
        EXPECT_EQ(r.SigDec, largest) << expo;
        EXPECT_EQ(r.Checks[8].Effect, r.SigDec);
        // The limit is zero stress with tension positive: compression gives a negative effect and
        // passes, and up to 1e-9 MPa of tension is still accepted as rounding.
        EXPECT_EQ(r.Checks[8].Ok, r.SigDec <= 1e-9);
    }
}

TEST(BuildChecksTest, ACrackingBeamFailsItsCrackAndDecompressionRows) {
    TInput in = PretensionedCrackingBeam();
    // Group 1 is the only one with both rows, which puts decompression at 8 and crack width at 9
    // in a table of 21.
    in.Expo = 1;
    const TResults r = Calculated(in);
    ASSERT_EQ(r.CheckCount, 21);
    EXPECT_FALSE(r.Checks[8].Ok); // decompression
    EXPECT_GT(r.Checks[8].Effect, 0);
    EXPECT_EQ(r.Checks[9].Effect, r.Crack.Wk);
    EXPECT_FALSE(r.Checks[9].Ok);
    EXPECT_FALSE(r.AllOk);
    // The strands: half their diameter below the lowest layer.
    EXPECT_DOUBLE_EQ(r.YDec, 60 - 15.7 / 2 - 25);
}

} // namespace
} // namespace velmora
