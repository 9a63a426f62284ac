/*
 * Pins down the static tables that the form, the project file and the calculation input share:
 * parameter rows, their bindings to record fields, and the pick lists. The tables are tied
 * together by order and by key, so a row added to one of them without the other breaks a test
 * here. Counts are written out as numbers, which makes a change to the table a deliberate one.
 */
#include "uForm.h"
#include "uParams.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace velmora {
namespace {

TEST(ParamTable, HasTheWindowRowsWithUniqueKeys) {
    const auto table = ParamTable();
    ASSERT_EQ(table.size(), 66u);
    int sections = 0;
    std::set<std::string_view> keys;
    for (const TParamRow& row : table) {
        if (row.IsSection()) {
            ++sections;
            EXPECT_TRUE(row.Unit.empty()) << row.Label;
            EXPECT_TRUE(row.Hint.empty()) << row.Label;
        } else {
            // insert() reports false in its second member when the key is already in the set,
            // which is how a duplicate shows.
            EXPECT_TRUE(keys.insert(row.Key).second) << "duplicate key " << row.Key;
            EXPECT_FALSE(row.Label.empty());
            EXPECT_FALSE(row.Unit.empty()) << row.Key;
            // Every parameter explains itself in a sentence (the window's tooltip).
            EXPECT_TRUE(row.Hint.size() > 20 && row.Hint.ends_with('.')) << row.Key;
        }
    }
    // The 7 section rows and 59 parameter rows make up the 66 rows asserted above.
    EXPECT_EQ(sections, 7);
    EXPECT_EQ(keys.size(), 59u);
    // Grid rows 1, 2, 21, 46 and 66 as the window numbers them (element i is row i + 1).
    EXPECT_EQ(table[0].Label, "GEOMETRIJA");
    EXPECT_EQ(table[1].Key, "Bf");
    EXPECT_EQ(table[1].Label, "Širina pojasa bf");
    EXPECT_EQ(table[20].Label, "fck(t0), 0 = računati prema 3.1.2");
    EXPECT_EQ(table[45].Label, "ADHEZIJSKO NAPINJANJE");
    EXPECT_EQ(table[65].Key, "CotTf");
    EXPECT_EQ(table[65].Unit, "-");
}

TEST(ParamTable, BindingsFollowTheGridOrder) {
    const auto bindings = ParamBindings();
    ASSERT_EQ(bindings.size(), 59u);
    // Counts parameter rows alone, so it lags behind the table row by the number of sections
    // passed so far.
    std::size_t b = 0;
    for (const TParamRow& row : ParamTable()) {
        if (!row.IsSection()) {
            ASSERT_LT(b, bindings.size());
            EXPECT_EQ(bindings[b].Key, row.Key);
            ++b;
        }
    }
    // Every binding reaches a different field of the record.
    TInput input{};
    // Field i receives the number i + 1 through its member pointer. If two bindings shared a
    // field, the later number would overwrite the earlier one and the set below would hold 58
    // values instead of 59.
    for (std::size_t i = 0; i < bindings.size(); ++i) {
        input.*bindings[i].Field = static_cast<double>(i + 1);
    }
    std::set<double> seen;
    for (const TParamBinding& binding : bindings) {
        seen.insert(input.*binding.Field);
    }
    EXPECT_EQ(seen.size(), bindings.size());
}

TEST(ParamTable, FormKeysMirrorTheTableWithSectionRows) {
    const TFormState form;
    ASSERT_EQ(form.FKeys.size(), 66u);
    ASSERT_EQ(form.Values.size(), 66u);
    // Section rows carry "#" as their key, which keeps form positions equal to table positions;
    // Value() still refuses "#" as a name.
    EXPECT_EQ(form.FKeys[0], "#");
    EXPECT_EQ(form.FindKey("Bf"), 1);
    EXPECT_EQ(form.FindKey("CotTf"), 65);
    EXPECT_EQ(form.FindKey("bf"), -1);  // keys compare exactly
    EXPECT_EQ(form.FindKey("Fck"), -1); // a list, not a parameter row
    EXPECT_THROW((void)form.Value("#"), std::out_of_range);
}

TEST(Lists, ItemsDefaultsAndConcreteClasses) {
    struct TCase {
        TList List;
        std::string_view Key;
        std::size_t Items;
        int Default;
        std::string_view First;
    };
    // Project files store list positions and not texts, so reordering the items would change the
    // meaning of files already saved.
    const TCase cases[] = {
        {TList::Mode, "Mode", 2, 0, "Naknadno napinjanje"},
        {TList::Fck, "Fck", 14, 5, "C20/25"},
        {TList::Cem, "Cem", 3, 2, "S"},
        {TList::Expo, "Expo", 3, 0, "X0, XC1"},
        {TList::Rel, "Rel", 3, 1, "Razred 1 (žice, užad)"},
        {TList::Ends, "Ends", 2, 0, "Jednog kraja"},
    };
    for (const TCase& c : cases) {
        const TListInfo& info = ListInfo(c.List);
        EXPECT_EQ(info.Key, c.Key);
        EXPECT_EQ(info.Items.size(), c.Items) << c.Key;
        EXPECT_EQ(info.DefaultPosition, c.Default) << c.Key;
        EXPECT_EQ(info.Items.front(), c.First) << c.Key;
    }
    // The class name starts with its fck; the last two classes come after C90/105.
    const TListInfo& fck = ListInfo(TList::Fck);
    for (std::size_t i = 0; i < FckTable.size(); ++i) {
        // Takes the digits between "C" and the slash: in "C45/55" the slash is at 3, so substr(1,
        // 2) gives "45", to match the FckTable entry at the same position.
        EXPECT_EQ(fck.Items[i].substr(1, fck.Items[i].find('/') - 1), std::to_string(FckTable[i]));
    }
    EXPECT_EQ(fck.Items[5], "C45/55");
    EXPECT_EQ(fck.Items[13], "C12/15");
}

} // namespace
} // namespace velmora
