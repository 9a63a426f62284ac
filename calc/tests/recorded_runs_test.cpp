// Whole runs of varied beams against their recorded results: both prestressing methods, stressing
// from one or both ends, tendon rows with empty rows between, point loads, the three exposure
// groups, no reinforcement and cracked beams. Every field is compared exactly, so a change in any
// number of the record (down to the last digit) shows here with its path.
//
// Each case is a pair in tests/data/runs: NAME.input.json patches the example beam as
// `velmora-cli calc --input-json` does, NAME.expected.json is what `calc --json` printed for it.
// After a deliberate change of results, rewrite the expected file from the command line.
#include "uCalc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace velmora {
namespace {

namespace fs = std::filesystem;
using TJson = nlohmann::ordered_json;

const fs::path RunsFolder = fs::path(VELMORA_TEST_DATA) / "runs";
constexpr std::string_view InputSuffix = ".input.json";

std::string ReadText(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    EXPECT_TRUE(file.is_open()) << path;
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::vector<std::string> CaseNames() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(RunsFolder)) {
        const std::string file = entry.path().filename().string();
        if (file.size() > InputSuffix.size() && file.ends_with(InputSuffix)) {
            names.push_back(file.substr(0, file.size() - InputSuffix.size()));
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The paths of the JSON pointer at which the two documents differ, at most a handful.
std::string Differences(const TJson& expected, const TJson& actual) {
    std::string text;
    int shown = 0;
    for (const auto& op : TJson::diff(expected, actual)) {
        if (++shown > 8) {
            text += " ...";
            break;
        }
        text += " " + op["path"].get<std::string>();
    }
    return text;
}

TEST(RecordedRuns, EveryCaseHasItsExpectedResult) {
    const std::vector<std::string> names = CaseNames();
    EXPECT_GE(names.size(), 10u);
    for (const std::string& name : names) {
        EXPECT_TRUE(fs::exists(RunsFolder / (name + ".expected.json"))) << name;
    }
}

TEST(RecordedRuns, ResultsAreThoseRecorded) {
    for (const std::string& name : CaseNames()) {
        TInput input;
        SetDefaults(input);
        InputFromJson(ReadText(RunsFolder / (name + std::string(InputSuffix))), input);
        TResults results;
        Calculate(input, results);
        ASSERT_EQ(results.Error, "") << name;
        const TJson actual = TJson::parse(CalcToJson(input, results));
        const TJson expected = TJson::parse(ReadText(RunsFolder / (name + ".expected.json")));
        EXPECT_TRUE(actual == expected) << name << " differs at" << Differences(expected, actual);
    }
}

} // namespace
} // namespace velmora
