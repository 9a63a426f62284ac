// The driver: validation first, then the stages; arithmetic faults end the run with an error.
#include "design_runs.h"
#include "sentinel_records.h"
#include "uCalc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace velmora {
namespace {

TEST(Calculate, ExampleRunsWithoutError) {
    TResults results;
    Calculate(ExampleBeam(), results);
    EXPECT_EQ(results.Error, "");
    EXPECT_EQ(results.X[40], 28000);
    EXPECT_EQ(results.ICrit, 20);
    EXPECT_GT(results.PmInf[20], 0);
}

TEST(Calculate, InvalidInputKeepsThePreviousResults) {
    TResults results;
    Calculate(ExampleBeam(), results);
    const TResults valid = results;
    results.AllOk = true;
    TInput input = ExampleBeam();
    input.Fck = 95;
    Calculate(input, results);
    EXPECT_EQ(results.Error, "fck mora biti između 12 i 90 MPa.");
    EXPECT_FALSE(results.AllOk);
    EXPECT_EQ(results.MEd, valid.MEd);
    TResults expected = valid;
    expected.AllOk = false;
    expected.Error = results.Error;
    EXPECT_EQ(DifferentFields(results, expected), std::vector<std::string>{});
    // A valid run afterwards clears the message.
    Calculate(ExampleBeam(), results);
    EXPECT_EQ(results.Error, "");
}

// The second run starts from a record whose every number, text and flag holds a sentinel, so a
// field that a run forgets to write shows up.
TEST(Calculate, SameInputTwiceGivesIdenticalRecords) {
    TInput gaps = ExampleBeam();
    gaps.TendonCount = 4;
    gaps.Tendons[1] = TTendon{0, 0, 0};
    gaps.Tendons[3] = TTendon{5, 300, 800};
    TInput pretensionedXd = ExampleBeam();
    pretensionedXd.Mode = true;
    pretensionedXd.Expo = 2;
    TInput cracked = CrackingBeam();
    cracked.Expo = 1;
    for (const TInput& input :
         {ExampleBeam(), gaps, cracked, pretensionedXd, PretensionedCrackingBeam()}) {
        // SigPm0 is the pretensioned branch's own; a post-tensioned run keeps it unread.
        const std::vector<std::string> unread =
            input.Mode ? std::vector<std::string>{} : std::vector<std::string>{"SigPm0"};

        TResults first;
        Calculate(input, first);
        ASSERT_EQ(first.Error, "");
        TResults second;
        FillWithSentinels(second);
        Calculate(input, second);
        std::vector<std::string> differing = DifferentFields(first, second);
        std::sort(differing.begin(), differing.end());
        EXPECT_EQ(differing, unread) << "Mode " << input.Mode << ", rows " << input.TendonCount;
    }
}

// Runs the input, which must end in an arithmetic fault, and returns the message.
std::string FaultOf(const TInput& input, TResults& results) {
    try {
        Calculate(input, results);
    } catch (const TCalcError& e) {
        return e.what();
    }
    ADD_FAILURE() << "no arithmetic fault";
    return {};
}

TEST(Calculate, NonFiniteValueEndsTheRunNamingStageAndField) {
    TInput input = ExampleBeam();
    input.GamC = 0;
    TResults results;
    const std::string message = FaultOf(input, results);
    EXPECT_NE(message.find("svojstva materijala"), std::string::npos) << message;
    EXPECT_NE(message.find("Fcd"), std::string::npos) << message;
    // The fields written so far are kept; the later stages did not run.
    EXPECT_EQ(results.Fcm, 53);
    EXPECT_EQ(results.Lmm, 0);
    EXPECT_EQ(results.Error, "");
    EXPECT_FALSE(results.AllOk);
}

TEST(Calculate, ZeroModulusStrengthOrFactorEndsInAnError) {
    struct TCase {
        const char* What;
        void (*Change)(TInput&);
    };
    const TCase cases[] = {
        {"Ep = 0", [](TInput& in) { in.Ep = 0; }},
        {"Fyk = 0", [](TInput& in) { in.Fyk = 0; }},
        {"GamC = 0", [](TInput& in) { in.GamC = 0; }},
        {"GamS = 0", [](TInput& in) { in.GamS = 0; }},
    };
    for (bool pretensioned : {false, true}) {
        for (const TCase& c : cases) {
            TInput input = ExampleBeam();
            input.Mode = pretensioned;
            c.Change(input);
            TResults results;
            const std::string message = FaultOf(input, results);
            EXPECT_NE(message.find("nije konačan broj"), std::string::npos)
                << c.What << ": " << message;
            EXPECT_FALSE(results.AllOk) << c.What;
        }
    }
}

TEST(Calculate, FaultInALaterStageKeepsTheEarlierOnes) {
    TInput input = ExampleBeam();
    input.ApS = 0; // no steel area: the steel stress is 0/0
    TResults results;
    const std::string message = FaultOf(input, results);
    EXPECT_NE(message.find("sila prednapinjanja"), std::string::npos) << message;
    EXPECT_EQ(results.Ap, 0);
    EXPECT_EQ(results.ICrit, 20);
    EXPECT_GT(results.Ai[20], 0);
}

TEST(Calculate, FaultNamesTheStationOfAnArrayField) {
    TInput input = ExampleBeam();
    input.TInf = -10; // √t of a negative age
    TResults results;
    const std::string message = FaultOf(input, results);
    EXPECT_NE(message.find("puzanje i skupljanje"), std::string::npos) << message;
    EXPECT_NE(message.find("BetaAs"), std::string::npos) << message;

    input = ExampleBeam();
    input.DuctD = 1e200; // a duct that swallows the section: infinite area terms
    const std::string ducts = FaultOf(input, results);
    EXPECT_NE(ducts.find("neto i idealni presjeci"), std::string::npos) << ducts;
    EXPECT_NE(ducts.find("An[0]"), std::string::npos) << ducts;
}

} // namespace
} // namespace velmora
