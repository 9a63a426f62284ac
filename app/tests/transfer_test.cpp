/*
 * Checks the transfer between the form's texts and list positions and the calculation record, in
 * both directions. Most tests start from the default record or from the start-up form derived from
 * it, change a few cells or fields, run InputToUI or UIToInput and compare the other side.
 * Expected texts use a decimal comma, and error messages are compared word for word, so a change
 * of wording or number format shows up here. The fault cases also fix the order in which cells are
 * read and require a failed transfer to leave the record alone.
 */
#include "uForm.h"

#include <gtest/gtest.h>

#include <string>

namespace velmora {
namespace {

TInput Defaults() {
    TInput input;
    SetDefaults(input);
    return input;
}

// Gives the text of the first faulty cell, or an empty string when the transfer succeeds, so
// comparing the result with a message also fails if nothing was thrown.
std::string CellMessage(const TFormState& form) {
    TInput input = Defaults();
    try {
        UIToInput(form, input);
    } catch (const TCellError& e) {
        return e.what();
    }
    return {};
}

TEST(NumText, DropsTrailingZerosOfTheDecimalsOnly) {
    // Each value is first written with four decimals, then zeros are cut back to the comma:
    // 1.23456 rounds to 1,2346, and 0.00004 becomes 0,0000 and ends as 0. In 100 the comma stops
    // the trimming, so the zeros of the integer part stay.
    const std::pair<double, std::string_view> cases[] = {
        {1600, "1600"}, {0.25, "0,25"},   {15.7, "15,7"},      {0.005, "0,005"},
        {0, "0"},       {0.00004, "0"},   {100, "100"},        {1.1, "1,1"},
        {-2.5, "-2,5"}, {36500, "36500"}, {1.23456, "1,2346"},
    };
    for (const auto& [x, text] : cases) {
        EXPECT_EQ(NumText(x), text) << x;
    }
}

TEST(InputToUI, StartupShowsTheExampleBeam) {
    const TFormState form = StartupForm();
    EXPECT_EQ(form.Projekt, "Hala – primjer");
    EXPECT_EQ(form.Nosac, "Glavni krovni nosač T presjeka");
    EXPECT_EQ(form.Izradio, "");
    EXPECT_EQ(form.Value("Bf"), "1600");
    EXPECT_EQ(form.Value("A"), "0,25");
    EXPECT_EQ(form.Value("KW"), "0,005");
    EXPECT_EQ(form.Value("Psi2"), "0");
    EXPECT_EQ(form.Value("GamS"), "1,15");
    EXPECT_EQ(form.Value("RSup"), "1,1");
    for (std::size_t i = 0; i < form.FKeys.size(); ++i) {
        // Holds in both directions: a section row has no value, and no parameter may be left
        // without one.
        EXPECT_EQ(form.Values[i].empty(), form.FKeys[i] == "#") << form.FKeys[i];
    }
    EXPECT_EQ(form.List(TList::Mode), 0);
    // List positions are not the record's numbers: position 5 stands for strength 45, and
    // relaxation position 1 stands for class 2.
    EXPECT_EQ(form.List(TList::Fck), 5);
    EXPECT_EQ(form.List(TList::Cem), 2);
    EXPECT_EQ(form.List(TList::Expo), 0);
    EXPECT_EQ(form.List(TList::Rel), 1);
    EXPECT_EQ(form.List(TList::Ends), 0);
    EXPECT_EQ(form.Tendons[0], (TGridRow{"7", "110,0", "450,0"}));
    EXPECT_EQ(form.Tendons[1], (TGridRow{"7", "210,0", "1050,0"}));
    for (int r = 2; r < TendonRows; ++r) {
        EXPECT_EQ(form.Tendons[r], TGridRow{}) << r;
    }
    for (const TGridRow& row : form.Loads) {
        EXPECT_EQ(row, TGridRow{});
    }
}

TEST(UIToInput, StartupControlsGiveTheDefaultRecord) {
    // Starts from an empty record instead of Defaults(), so a non-zero default that the transfer
    // failed to copy would show as a difference.
    TInput input{};
    UIToInput(StartupForm(), input);
    const TInput defaults = Defaults();
    EXPECT_TRUE(DifferentFields(input, defaults).empty());
    EXPECT_EQ(input.Fck, 45);
    EXPECT_EQ(input.Rel, 2);
    EXPECT_EQ(input.Cem, 2);
    EXPECT_EQ(input.TendonCount, 2);
    EXPECT_EQ(input.Tendons[1].YEnd, 1050);
    // Exact comparison works because four decimals hold these defaults in full, and the parsed
    // text gives the same double as the literal.
    EXPECT_EQ(input.KW, 0.005);
    EXPECT_EQ(input.GamS, 1.15);
}

TEST(InputToUI, GridsAndListsFollowTheRecord) {
    TInput input = Defaults();
    input.Mode = true;
    input.Ends = true;
    input.Rel = 1;
    input.Cem = 7;  // acts as R
    input.Expo = 5; // acts as XD, XS
    input.TendonCount = 3;
    input.Tendons[1].Strands = 0; // ignored rows are not shown
    // Heights show one decimal, so 95.25 appears as 95,3. An end height of 0 is written as 0,0 and
    // not left blank, because a blank end cell would be read back as the midspan height.
    input.Tendons[2] = {12, 95.25, 0};
    input.Tendons[3] = {5, 1, 1}; // beyond the count
    input.LoadCount = 1;
    input.Loads[0] = {5, 12.5, 3.456};
    input.Loads[1] = {1, 1, 1};
    TFormState form;
    InputToUI(input, form);
    EXPECT_EQ(form.List(TList::Mode), 1);
    EXPECT_EQ(form.List(TList::Ends), 1);
    EXPECT_EQ(form.List(TList::Rel), 0);
    EXPECT_EQ(form.List(TList::Cem), 2);
    EXPECT_EQ(form.List(TList::Expo), 2);
    // The cleared row leaves a gap and the third tendon stays in the third grid row; rows are
    // closed up only on the way to the record.
    EXPECT_EQ(form.Tendons[1], TGridRow{});
    EXPECT_EQ(form.Tendons[2], (TGridRow{"12", "95,3", "0,0"}));
    EXPECT_EQ(form.Tendons[3], TGridRow{});
    EXPECT_EQ(form.Loads[0], (TGridRow{"5,000", "12,50", "3,46"}));
    EXPECT_EQ(form.Loads[1], TGridRow{});
}

// A record number outside a list shows as the choice the calculation treats it as.
TEST(InputToUI, NumbersOutsideTheListsShowTheirChoice) {
    struct TCase {
        TList List;
        // A pointer to member lets one loop set a different choice field in each case.
        std::int32_t TInput::*Member;
        std::int32_t Number;
        int Position;
    };
    // The fallback differs by list: an unknown cement number goes to position 2 and an unknown
    // relaxation number to position 1, while exposure goes to position 0 for -4 but to position 2
    // for 3.
    const TCase cases[] = {
        {TList::Cem, &TInput::Cem, -1, 2},   {TList::Cem, &TInput::Cem, 0, 0},
        {TList::Cem, &TInput::Cem, 1, 1},    {TList::Cem, &TInput::Cem, 3, 2},
        {TList::Expo, &TInput::Expo, -4, 0}, {TList::Expo, &TInput::Expo, 1, 1},
        {TList::Expo, &TInput::Expo, 2, 2},  {TList::Expo, &TInput::Expo, 3, 2},
        {TList::Rel, &TInput::Rel, 0, 1},    {TList::Rel, &TInput::Rel, 1, 0},
        {TList::Rel, &TInput::Rel, 3, 2},    {TList::Rel, &TInput::Rel, 4, 1},
    };
    for (const TCase& c : cases) {
        TInput input = Defaults();
        input.*c.Member = c.Number;
        TFormState form;
        InputToUI(input, form);
        EXPECT_EQ(form.List(c.List), c.Position) << ListInfo(c.List).Key << " " << c.Number;
    }
}

TEST(InputToUI, ConcreteClassMatchesTheRoundedStrength) {
    // fck rounded half to even; no class gives the first position.
    const std::pair<double, int> cases[] = {{45, 5},   {12, 13},  {16, 12},  {90, 11},
                                            {44.6, 5}, {45.5, 0}, {44.5, 0}, {55.4, 7},
                                            {60.5, 8}, {55.5, 0}, {33, 0}};
    for (const auto& [fck, position] : cases) {
        TInput input = Defaults();
        input.Fck = fck;
        TFormState form;
        InputToUI(input, form);
        EXPECT_EQ(form.List(TList::Fck), position) << fck;
    }
}

TEST(UIToInput, ListPositionsMapToTheRecord) {
    TFormState form = StartupForm();
    form.List(TList::Mode) = 1;
    // The strength list is not in ascending order: 90 is at position 11, followed by 16 and 12.
    form.List(TList::Fck) = 12;
    form.List(TList::Cem) = 0;
    form.List(TList::Expo) = 2;
    form.List(TList::Rel) = 0;
    form.List(TList::Ends) = 1;
    TInput input = Defaults();
    UIToInput(form, input);
    EXPECT_TRUE(input.Mode);
    EXPECT_EQ(input.Fck, 16);
    EXPECT_EQ(input.Cem, 0);
    EXPECT_EQ(input.Expo, 2);
    EXPECT_EQ(input.Rel, 1);
    EXPECT_TRUE(input.Ends);

    form.List(TList::Fck) = 14; // no such class: never used as an index
    EXPECT_EQ(CellMessage(form), "Neispravan odabir: Razred betona");
}

TEST(UIToInput, TendonRowsCloseUpAndRound) {
    TFormState form = StartupForm();
    // Strand counts round halves to even, so 7,5 gives 8 and 6,5 gives 6. The -0,5 below gives 0,
    // yet that row still counts, because only a blank strand cell skips a row.
    form.Tendons[0] = {"7,5", "100", "400"};
    form.Tendons[1] = {" \t", "999", "999"}; // blank strand cell: the row is skipped
    form.Tendons[2] = {"6,5", "200.5", ""};  // empty end height takes the midspan height
    form.Tendons[3] = {"3", "50", "abc"};    // so does one that is not a number
    form.Tendons[4] = {"-0,5", "60", "70"};
    TInput input = Defaults();
    UIToInput(form, input);
    ASSERT_EQ(input.TendonCount, 4);
    EXPECT_EQ(input.Tendons[0].Strands, 8);
    EXPECT_EQ(input.Tendons[0].YEnd, 400);
    EXPECT_EQ(input.Tendons[1].Strands, 6);
    EXPECT_EQ(input.Tendons[1].YMid, 200.5);
    EXPECT_EQ(input.Tendons[1].YEnd, 200.5);
    EXPECT_EQ(input.Tendons[2].YEnd, 50);
    EXPECT_EQ(input.Tendons[3].Strands, 0);
    // Each record row comes from the grid row TendonGridRow names.
    const int expectedRows[] = {0, 2, 3, 4, -1};
    // The last pass asks for one row more than the record holds and must get -1.
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(TendonGridRow(form, k), expectedRows[k]) << "record row " << k;
    }
}

TEST(UIToInput, LoadRowsCloseUp) {
    TFormState form = StartupForm();
    // Grid rows 1 and 4 become loads 0 and 1. Zero forces are valid input; only a blank distance
    // cell drops the row.
    form.Loads[1] = {"5.5", "10", "2,5"};
    form.Loads[4] = {"7", "0", "0"};
    TInput input = Defaults();
    UIToInput(form, input);
    ASSERT_EQ(input.LoadCount, 2);
    EXPECT_EQ(input.Loads[0].A, 5.5);
    EXPECT_EQ(input.Loads[0].Qk, 2.5);
    EXPECT_EQ(input.Loads[1].A, 7);
}

TEST(UIToInput, ReportsTheFirstFaultyCellAndLeavesTheRecord) {
    struct TCase {
        const char* Name;
        // Lambdas without captures convert to this plain function pointer, so each case can carry
        // its own edit of the form.
        void (*Break)(TFormState&);
        std::string_view Message;
        TCellPlace Place; // the cell the window shows
    };
    using W = TCellPlace::TWhere;
    // Param places count section rows too, so the entry is looked up by key, which keeps the cases
    // valid if rows are added to the table.
    const auto param = [](std::string_view key) {
        return TCellPlace{W::Param, TFormState().FindKey(key), 0};
    };
    // Messages count rows from 1 and places from 0, so a fault in grid row 2 reads as row 3.
    const TCase cases[] = {
        {"parameter", [](TFormState& f) { f.Value("Bf") = "abc"; },
         "Neispravan broj: Širina pojasa bf", param("Bf")},
        {"empty parameter", [](TFormState& f) { f.Value("CotTf") = ""; },
         "Neispravan broj: cot(theta) pojas", param("CotTf")},
        {"parameters before tendons",
         [](TFormState& f) {
             f.Tendons[0][1] = "x";
             f.Value("Asf") = "1,2,3";
         },
         "Neispravan broj: Poprečna armatura pojasa", param("Asf")},
        {"first parameter in grid order",
         [](TFormState& f) {
             // CotT is broken first but Hf is reported, since cells are read in table order
             // whatever the order of editing.
             f.Value("CotT") = "x";
             f.Value("Hf") = "x";
         },
         "Neispravan broj: Debljina pojasa hf", param("Hf")},
        {"tendon strands",
         [](TFormState& f) {
             f.Tendons[2] = {"x", "100", "100"};
         },
         "Neispravan redak natege 3.",
         {W::Tendon, 2, 0}},
        {"tendon midspan",
         [](TFormState& f) { f.Tendons[1][1] = ""; },
         "Neispravan redak natege 2.",
         {W::Tendon, 1, 1}},
        {"strands beyond 32 bits",
         [](TFormState& f) {
             // The text is a valid number, but its value does not fit the record's 32-bit count,
             // so the strand cell is named.
             f.Tendons[7] = {"1e12", "100", ""};
         },
         "Neispravan redak natege 8.",
         {W::Tendon, 7, 0}},
        {"tendons before loads",
         [](TFormState& f) {
             f.Loads[0] = {"1", "", "1"};
             f.Tendons[0][0] = "7 kom";
         },
         "Neispravan redak natege 1.",
         {W::Tendon, 0, 0}},
        {"load with empty Gk",
         [](TFormState& f) {
             // A load has no fallback for an empty cell, unlike the end height of a tendon.
             f.Loads[0] = {"2", "", "5"};
         },
         "Neispravan redak sile 1.",
         {W::Load, 0, 1}},
        {"load with empty Qk",
         [](TFormState& f) {
             f.Loads[5] = {"2", "1", ""};
         },
         "Neispravan redak sile 6.",
         {W::Load, 5, 2}},
    };
    for (const TCase& c : cases) {
        TFormState form = StartupForm();
        form.Value("L") = "30"; // a cell read before every fault above
        c.Break(form);
        TInput input = Defaults();
        try {
            UIToInput(form, input);
            // Records the failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << c.Name << ": no error";
        } catch (const TCellError& e) {
            EXPECT_EQ(std::string_view(e.what()), c.Message) << c.Name;
            EXPECT_EQ(e.Place(), std::optional<TCellPlace>(c.Place)) << c.Name;
        }
        // The new L had already been read when the fault was thrown, so an unchanged record shows
        // that the result is assigned only after every step has succeeded.
        EXPECT_TRUE(DifferentFields(input, Defaults()).empty()) << c.Name;
    }
}

TEST(TransferParam, CopiesOneCellInEitherDirection) {
    TFormState form;
    double value = 0.125;
    TransferParam(form, TTransfer::ToForm, "Mu", value);
    EXPECT_EQ(form.Value("Mu"), "0,125");
    // Surrounding blanks and a decimal point are accepted on reading, though writing uses a comma.
    form.Value("Mu") = " 0.3 ";
    TransferParam(form, TTransfer::ToInput, "Mu", value);
    EXPECT_EQ(value, 0.3);
    TransferParam(form, TTransfer::ToInput, "NoSuchKey", value); // unknown keys do nothing
    EXPECT_EQ(value, 0.3);
    form.Value("Mu") = "mi";
    EXPECT_THROW(TransferParam(form, TTransfer::ToInput, "Mu", value), TCellError);
    EXPECT_EQ(value, 0.3);

    TInput input = Defaults();
    // Writing to the form never parses the old text, so the faulty cell is simply replaced by the
    // default.
    TransferParams(form, TTransfer::ToForm, input);
    EXPECT_EQ(form.Value("Mu"), "0,19");
}

} // namespace
} // namespace velmora
