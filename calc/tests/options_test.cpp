// The record's choices by name: how each number of the record reads, that a named choice is
// written back as the record's number, and that a number outside a list is calculated exactly as
// the choice it acts as.
#include "design_runs.h"
#include "uCalc.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace velmora {
namespace {

TEST(Options, FlagsReadAsTheirChoices) {
    TInput input = ExampleBeam();
    input.Mode = false;
    input.Ends = false;
    EXPECT_EQ(Method(input), TMethod::PostTensioned);
    EXPECT_EQ(StressingEnds(input), TStressingEnds::OneEnd);
    input.Mode = true;
    input.Ends = true;
    EXPECT_EQ(Method(input), TMethod::Pretensioned);
    EXPECT_EQ(StressingEnds(input), TStressingEnds::BothEnds);
}

TEST(Options, NumbersReadAsTheirChoices) {
    struct TCase {
        std::int32_t Number;
        TCementClass Cement;
        TExposure Exposure;
        TRelaxationClass Relaxation;
    };
    using C = TCementClass;
    using E = TExposure;
    using R = TRelaxationClass;
    const TCase cases[] = {
        {INT32_MIN, C::R, E::X0_XC1, R::Class2}, {-1, C::R, E::X0_XC1, R::Class2},
        {0, C::S, E::X0_XC1, R::Class2},         {1, C::N, E::XC2_XC4, R::Class1},
        {2, C::R, E::XD_XS, R::Class2},          {3, C::R, E::XD_XS, R::Class3},
        {4, C::R, E::XD_XS, R::Class2},          {INT32_MAX, C::R, E::XD_XS, R::Class2},
    };
    for (const TCase& c : cases) {
        TInput input = ExampleBeam();
        input.Cem = c.Number;
        input.Expo = c.Number;
        input.Rel = c.Number;
        EXPECT_EQ(CementClass(input), c.Cement) << c.Number;
        EXPECT_EQ(Exposure(input), c.Exposure) << c.Number;
        EXPECT_EQ(RelaxationClass(input), c.Relaxation) << c.Number;
    }
}

TEST(Options, ChoicesAreWrittenAsTheRecordsNumbers) {
    TInput input = ExampleBeam();
    SetMethod(input, TMethod::Pretensioned);
    SetStressingEnds(input, TStressingEnds::BothEnds);
    EXPECT_TRUE(input.Mode);
    EXPECT_TRUE(input.Ends);
    SetMethod(input, TMethod::PostTensioned);
    SetStressingEnds(input, TStressingEnds::OneEnd);
    EXPECT_FALSE(input.Mode);
    EXPECT_FALSE(input.Ends);

    const TCementClass cements[] = {TCementClass::S, TCementClass::N, TCementClass::R};
    const TExposure exposures[] = {TExposure::X0_XC1, TExposure::XC2_XC4, TExposure::XD_XS};
    const TRelaxationClass classes[] = {TRelaxationClass::Class1, TRelaxationClass::Class2,
                                        TRelaxationClass::Class3};
    for (int k = 0; k < 3; ++k) {
        SetCementClass(input, cements[k]);
        SetExposure(input, exposures[k]);
        SetRelaxationClass(input, classes[k]);
        EXPECT_EQ(input.Cem, k);
        EXPECT_EQ(input.Expo, k);
        EXPECT_EQ(input.Rel, k + 1);
        EXPECT_EQ(CementClass(input), cements[k]);
        EXPECT_EQ(Exposure(input), exposures[k]);
        EXPECT_EQ(RelaxationClass(input), classes[k]);
    }
}

// The whole calculation of a number outside a list equals that of the choice it acts as; both
// kinds of beam, because the relaxation enters the bed losses of a pretensioned beam only.
TEST(Options, NumbersOutsideTheListsCalculateAsTheirChoice) {
    struct TCase {
        const char* Field;
        std::int32_t TInput::*Member;
        std::int32_t Outside;
        std::int32_t ActsAs;
    };
    const TCase cases[] = {
        {"Cem", &TInput::Cem, -1, 2},  {"Cem", &TInput::Cem, 7, 2}, {"Expo", &TInput::Expo, -3, 0},
        {"Expo", &TInput::Expo, 5, 2}, {"Rel", &TInput::Rel, 0, 2}, {"Rel", &TInput::Rel, 4, 2},
    };
    for (const bool pretensioned : {false, true}) {
        for (const TCase& c : cases) {
            TInput outside = pretensioned ? PretensionedCrackingBeam() : CrackingBeam();
            TInput inside = outside;
            outside.*c.Member = c.Outside;
            inside.*c.Member = c.ActsAs;
            EXPECT_EQ(DifferentFields(Calculated(outside), Calculated(inside)),
                      std::vector<std::string>{})
                << c.Field << " " << c.Outside << (pretensioned ? " pretensioned" : "");
        }
    }
}

} // namespace
} // namespace velmora
