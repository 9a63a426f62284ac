// The records as JSON: shape of the output, round trips, and what the input reader refuses.
#include "design_runs.h"
#include "uCalc.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {
namespace {

using nlohmann::ordered_json;

// Checks that records written as JSON keep their shape, their order and their exact numbers, and
// that reading JSON patches an existing record or leaves it untouched on error. Output is parsed
// again with ordered_json, which keeps keys in the order written, so the tests can check the order
// as well as the content. Lists with a count are cut to that count on writing, and on reading the
// length of the list sets the count. Refused input is reported by TJsonError, whose message names
// the offending path where there is one.
TEST(CalcToJson, HasTheShapeOfTheRecords) {
    TInput input = ExampleBeam();
    input.LoadCount = 1;
    input.Loads[0] = TPointLoad{7, 10, 5};
    TResults results;
    Calculate(input, results);
    const ordered_json json = ordered_json::parse(CalcToJson(input, results));
    ASSERT_EQ(json.size(), 2u);
    const ordered_json& in = json.at("input");
    const ordered_json& out = json.at("results");
    // The same counts that the field lists have, so a member added to a record changes both tests.
    EXPECT_EQ(in.size(), 72u);
    EXPECT_EQ(out.size(), 155u);
    EXPECT_EQ(in.begin().key(), "Projekt");
    EXPECT_EQ(out.begin().key(), "AllOk");
    // The end iterator is stepped back once to reach the last key written.
    EXPECT_EQ((--out.end()).key(), "Error");
    EXPECT_EQ(in.at("Projekt"), "Hala – primjer");
    EXPECT_EQ(in.at("Tendons").size(), 2u);
    EXPECT_EQ(in.at("Tendons")[1].at("YEnd"), 1050.0);
    EXPECT_EQ(in.at("Loads").size(), 1u);
    EXPECT_EQ(in.at("Loads")[0].at("Gk"), 10.0);
    // The kind of each value is part of the format: a flag is written as true or false and not as
    // 0 or 1, and an integer has no decimal point.
    EXPECT_TRUE(in.at("Mode").is_boolean());
    EXPECT_TRUE(in.at("Cem").is_number_integer());
    EXPECT_EQ(out.at("MEd").size(), 41u);
    // Station 40 is the far support: 40 · 700 mm = 28000 mm.
    EXPECT_EQ(out.at("X")[40], 28000.0);
    EXPECT_EQ(out.at("ICrit"), 20);
    // Nested arrays keep their dimensions: 4 by 2 by 41 stations.
    ASSERT_EQ(out.at("SigTop").size(), 4u);
    ASSERT_EQ(out.at("SigTop")[3].size(), 2u);
    EXPECT_EQ(out.at("SigBot")[3][1].size(), 41u);
    EXPECT_EQ(out.at("Layers").size(), static_cast<std::size_t>(results.LayerCount));
    EXPECT_EQ(out.at("Layers")[1].at("B1"), 480.0);
    EXPECT_EQ(out.at("Checks").size(), static_cast<std::size_t>(results.CheckCount));
    // This array has no count of its own and is written in full, although the example uses only
    // two tendons.
    EXPECT_EQ(out.at("Uls").at("EpsP").size(), 8u);
    EXPECT_TRUE(out.at("Uls").at("Ok").is_boolean());
    EXPECT_TRUE(out.at("Shear").at("I").is_number_integer());
    EXPECT_EQ(out.at("Crack").size(), 17u);
}

// A study asks for a few results: only those, in the record's order, with or without the input;
// every flag set gives the whole record.
TEST(CalcToJson, ChosenFieldsOnly) {
    const TInput input = ExampleBeam();
    TResults results;
    Calculate(input, results);
    const std::vector<std::string_view> names = ResultsFieldNames();
    ASSERT_EQ(names.size(), ordered_json::parse(ResultsToJson(results)).size());
    EXPECT_EQ(names.front(), "AllOk");

    TJsonChoice choice;
    choice.Input = false;
    // One flag for each name, matched by index, so the size must equal that of ResultsFieldNames.
    choice.Results.assign(names.size(), false);
    for (std::size_t k = 0; k < names.size(); ++k) {
        // Named here in another order than the record has. AllOk must still come first in the
        // output, because the flags select fields without ordering them.
        choice.Results[k] = names[k] == "WInf" || names[k] == "AllOk" || names[k] == "Crack";
    }
    const std::string text = CalcToJson(input, results, choice);
    const ordered_json json = ordered_json::parse(text);
    ASSERT_EQ(json.size(), 1u);
    const ordered_json& out = json.at("results");
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out.begin().key(), "AllOk");
    EXPECT_EQ(out.at("AllOk"), results.AllOk);
    EXPECT_EQ(out.at("WInf")[20].get<double>(), results.WInf[20]);
    EXPECT_EQ(out.at("Crack").at("Wk").get<double>(), results.Crack.Wk);
    // A bound on the length shows that the unchosen fields are absent from the text: what remains
    // is mainly one list of 41 numbers and the crack state.
    EXPECT_LT(text.size(), 1200u);

    choice.Input = true;
    const ordered_json withInput = ordered_json::parse(CalcToJson(input, results, choice));
    EXPECT_EQ(withInput.begin().key(), "input");
    EXPECT_EQ(withInput.at("input"), ordered_json::parse(InputToJson(input)));

    // Three ways to ask for everything must give identical text: all flags set, a default choice,
    // and no choice argument.
    choice.Results.assign(names.size(), true);
    EXPECT_EQ(CalcToJson(input, results, choice), CalcToJson(input, results));
    EXPECT_EQ(CalcToJson(input, results, TJsonChoice{}), CalcToJson(input, results));
    // One flag too few no longer matches the fields by index, so it is refused instead of being
    // taken as a partial choice.
    choice.Results.pop_back();
    EXPECT_THROW(CalcToJson(input, results, choice), std::invalid_argument);
}

TEST(CalcToJson, NumbersRoundTripExactly) {
    TResults results;
    Calculate(ExampleBeam(), results);
    const ordered_json json = ordered_json::parse(ResultsToJson(results));
    // Compared without tolerance: the digits written must be enough for the parser to rebuild the
    // same double.
    for (int i = 0; i < StationCount; ++i) {
        EXPECT_EQ(json.at("PmInf")[i].get<double>(), results.PmInf[i]);
        EXPECT_EQ(json.at("Ii")[i].get<double>(), results.Ii[i]);
    }
    EXPECT_EQ(json.at("CFric").get<double>(), results.CFric);
}

TEST(CalcToJson, OnlyRowsInUseAreWritten) {
    TResults results;
    // Only the counts and one row are set, with no calculation run, so the list lengths can come
    // from nothing but the counts.
    results.LayerCount = 2;
    results.CheckCount = 1;
    results.Checks[0] = TCheck{"Napon napinjanja", "5.10.2.1 (5.41)", "MPa", 1430, 1476, true};
    const ordered_json json = ordered_json::parse(ResultsToJson(results));
    EXPECT_EQ(json.at("Layers").size(), 2u);
    ASSERT_EQ(json.at("Checks").size(), 1u);
    EXPECT_EQ(json.at("Checks")[0].at("Clause"), "5.10.2.1 (5.41)");
    EXPECT_EQ(json.at("Checks")[0].at("Ok"), true);

    TInput input = ExampleBeam();
    // The tendon rows are still filled; a count of zero alone makes the list empty, and the key
    // stays present.
    input.TendonCount = 0;
    EXPECT_EQ(ordered_json::parse(InputToJson(input)).at("Tendons").size(), 0u);
}

TEST(CalcToJson, BrokenTextIsReplacedNotRefused) {
    TInput input = ExampleBeam();
    // The literal is split because a hex escape takes every hex digit that follows: joined, the b
    // would become part of the escape.
    input.Izradio = "a\xff"
                    "b";
    const ordered_json json = ordered_json::parse(InputToJson(input));
    // The byte 0xFF cannot occur in UTF-8. It comes back as the three bytes of U+FFFD, and the
    // letters on both sides are kept.
    EXPECT_EQ(json.at("Izradio"), "a\xEF\xBF\xBD"
                                  "b");
}

// The records are written directly, not through a tree of values: each value must read exactly
// as the library's own dump of it, awkward numbers and texts included.
TEST(CalcToJson, ValuesAreWrittenAsTheLibraryDumpsThem) {
    // Covers the sign of zero, a sum that needs 17 digits (0.30000000000000004), the smallest and
    // largest doubles, and the values JSON has no number for, which the library dumps as null.
    const double numbers[] = {0.0,
                              -0.0,
                              0.1 + 0.2,
                              -1234.5,
                              1e-300,
                              5e-324,
                              1.7976931348623157e308,
                              123456789012345680.0,
                              std::numeric_limits<double>::quiet_NaN(),
                              std::numeric_limits<double>::infinity()};
    for (const double value : numbers) {
        TInput input = ExampleBeam();
        input.Fck = value;
        // The comma closes the match. Without it a dump of 0.0 would also be found at the start of
        // a longer number such as 0.05.
        EXPECT_NE(InputToJson(input).find("\"Fck\":" + ordered_json(value).dump() + ","),
                  std::string::npos)
            << value;
    }
    const std::string texts[] = {"", "Most \"Sava\" \\ čvor", "tab\tnova\nred\x01\x1f",
                                 "a\xff\xfe"};
    for (const std::string& text : texts) {
        TInput input = ExampleBeam();
        input.Projekt = text;
        // The replace handler is needed here because dump throws on invalid UTF-8 by default. The
        // false argument leaves letters such as č unescaped.
        const std::string expected =
            ordered_json(text).dump(-1, ' ', false, ordered_json::error_handler_t::replace);
        EXPECT_NE(InputToJson(input).find("\"Projekt\":" + expected + ","), std::string::npos)
            << text;
    }
    TInput input = ExampleBeam();
    // A negative count is written as it stands, while the list it governs comes out empty.
    input.TendonCount = -3;
    input.Rel = -2;
    input.Expo = 5; // numbers outside the lists stay as they are
    input.Cem = 9;
    const std::string text = InputToJson(input);
    EXPECT_NE(text.find("\"TendonCount\":-3,"), std::string::npos);
    EXPECT_NE(text.find("\"Tendons\":[],"), std::string::npos);
    EXPECT_NE(text.find("\"Rel\":-2,"), std::string::npos);
    EXPECT_NE(text.find("\"Expo\":5,"), std::string::npos);
    EXPECT_NE(text.find("\"Cem\":9,"), std::string::npos);
    // Read back (with a count the reader accepts), the numbers outside the lists write again
    // as they were.
    TInput choices = ExampleBeam();
    // TendonCount keeps its valid value here, since the reader refuses counts outside 0 to 8.
    choices.Rel = -2;
    choices.Expo = 5;
    choices.Cem = 9;
    TInput read = ExampleBeam();
    InputFromJson(InputToJson(choices), read);
    EXPECT_EQ(InputToJson(read), InputToJson(choices));
    EXPECT_EQ(read.Expo, 5);
}

TEST(InputFromJson, RoundTripsEveryField) {
    TInput input = ExampleBeam();
    input.Projekt = "Most \"Sava\" – čvor Đ";
    input.Mode = true;
    input.Ends = true;
    input.Rel = 3;
    input.Fck = 0.1 + 0.2;
    input.Rho = 1e-300;
    input.TendonCount = 3;
    input.Tendons[2] = TTendon{4, 330.25, 0};
    input.LoadCount = 6;
    // Fills all six load rows, with quotients such as 10/3 that have no short decimal form.
    for (int j = 0; j < 6; ++j) {
        input.Loads[j] = TPointLoad{j * 4.5, 10.0 / (j + 1), -j * 1.0};
    }
    // Starting from the example would hide a key the reader ignores, because the old value could
    // already be equal.
    TInput read; // a record with nothing in it
    InputFromJson(InputToJson(input), read);
    EXPECT_EQ(DifferentFields(read, input), std::vector<std::string>{});
    EXPECT_EQ(read.Fck, 0.1 + 0.2);
}

TEST(InputFromJson, MissingKeysKeepTheirValues) {
    TInput input = ExampleBeam();
    // Three keys of different kinds change, and every other member must keep the example's value.
    InputFromJson(R"({"Fck": 50, "Izradio": "Ana", "Mode": true})", input);
    TInput expected = ExampleBeam();
    expected.Fck = 50;
    expected.Izradio = "Ana";
    expected.Mode = true;
    EXPECT_EQ(DifferentFields(input, expected), std::vector<std::string>{});

    InputFromJson("{}", input);
    EXPECT_EQ(DifferentFields(input, expected), std::vector<std::string>{});
}

TEST(InputFromJson, ListSetsItsCount) {
    TInput input = ExampleBeam();
    // The example has two tendons and no loads. The list lengths alone change the counts, to one
    // load and one tendon.
    InputFromJson(R"({"Loads": [{"A": 7, "Gk": 100}], "Tendons": [{"Strands": 5}]})", input);
    EXPECT_EQ(input.LoadCount, 1);
    EXPECT_EQ(input.Loads[0].A, 7);
    EXPECT_EQ(input.Loads[0].Gk, 100);
    EXPECT_EQ(input.Loads[0].Qk, 0);
    EXPECT_EQ(input.TendonCount, 1);
    EXPECT_EQ(input.Tendons[0].Strands, 5);
    EXPECT_EQ(input.Tendons[0].YMid, 110); // the entry is patched too

    // Count and list may be given together when they agree. The empty object leaves row 0 as it
    // was but still counts as a row.
    InputFromJson(R"({"TendonCount": 2, "Tendons": [{}, {"YMid": 220}]})", input);
    EXPECT_EQ(input.TendonCount, 2);
    EXPECT_EQ(input.Tendons[1].YMid, 220);

    // Without a list the count is taken on its own.
    InputFromJson(R"({"LoadCount": 0})", input);
    EXPECT_EQ(input.LoadCount, 0);
}

TEST(InputFromJson, RefusesWhatCannotBeInput) {
    struct TCase {
        const char* Json;
        const char* InMessage;
    };
    // Each text has one fault, and the expected fragment usually includes the quoted path, down to
    // the row and member as in Tendons[0].Ymid. 3000000000 is a whole number but exceeds the
    // 32-bit maximum of 2147483647, so it gets the same message as 1.5. The lists of nine tendons
    // and seven loads are one longer than allowed.
    const TCase cases[] = {
        {R"({"Fck": 45,)", "nisu ispravan JSON"},
        {R"([1, 2])", "JSON objekt"},
        {R"({"Fkc": 45})", "„Fkc“"},
        {R"({"Tendons": [{"Strands": 7, "Ymid": 1}]})", "„Tendons[0].Ymid“"},
        {R"({"Bf": "1600"})", "„Bf“ mora biti broj"},
        {R"({"Bf": null})", "„Bf“ mora biti broj"},
        {R"({"Cem": 1.5})", "„Cem“ mora biti cijeli broj"},
        {R"({"Cem": 3000000000})", "„Cem“ mora biti cijeli broj"},
        {R"({"Mode": 1})", "„Mode“ mora biti logička"},
        {R"({"Projekt": 5})", "„Projekt“ mora biti tekst"},
        {R"({"Tendons": {"Strands": 7}})", "„Tendons“ mora biti popis"},
        {R"({"Tendons": [7]})", "„Tendons[0]“ mora biti objekt"},
        {R"({"Tendons": [{"Strands": 7.5}]})", "„Tendons[0].Strands“ mora biti cijeli broj"},
        {R"({"Tendons": [{},{},{},{},{},{},{},{},{}]})", "najviše 8"},
        {R"({"Loads": [{},{},{},{},{},{},{}]})", "najviše 6"},
        {R"({"TendonCount": 3, "Tendons": [{}, {}]})", "„TendonCount“ (3)"},
        {R"({"LoadCount": 0, "Loads": [{}]})", "„LoadCount“ (0)"},
        {R"({"TendonCount": 9})", "„TendonCount“ mora biti između 0 i 8"},
        {R"({"LoadCount": -1})", "„LoadCount“ mora biti između 0 i 6"},
        {R"({"Bf": 1e999})", "broj izvan raspona"},
    };
    for (const TCase& c : cases) {
        TInput input = ExampleBeam();
        try {
            InputFromJson(c.Json, input);
            // Reached only if nothing was thrown. An exception of another type is not caught below
            // and fails the test as well.
            ADD_FAILURE() << "accepted: " << c.Json;
        } catch (const TJsonError& e) {
            EXPECT_NE(std::string(e.what()).find(c.InMessage), std::string::npos)
                << c.Json << " -> " << e.what();
        }
        // Reading is all or nothing: with a count of 3 and two rows, for example, neither the
        // count nor the rows may have been stored when the error is thrown.
        EXPECT_EQ(DifferentFields(input, ExampleBeam()), std::vector<std::string>{}) << c.Json;
    }
}

} // namespace
} // namespace velmora
