// The proposal as one JSON object, for scripts.
#include "rated_json.h"
#include "variants.h"

namespace velmora {

namespace {

// Builds one JSON object from a finished search and returns it as text. DesignToJson takes the
// active rows of the input as it was before the search and reads both the old and the new counts
// through that one list, so "rows", "before" and "after" line up index by index. The helpers turn
// checks, leaner designs and strand counts into values that it places under its keys.
TJson RatedListJson(const std::vector<TRatedCheck>& list) {
    TJson out = TJson::array();
    for (const TRatedCheck& rated : list) {
        out.push_back(RatedJson(rated));
    }
    return out;
}

TJson LeanerJson(const TLeanerDesign& leaner) {
    TJson out{{"Row", leaner.Row}, {"Strands", leaner.Strands}, {"Passes", leaner.Passes}};
    // Failing is filled only for a design that was calculated and failed. One that passes or
    // carries a message gives null.
    const bool hasCheck = !leaner.Passes && leaner.Message.empty();
    out["Failing"] = hasCheck ? RatedJson(leaner.Failing) : TJson(nullptr);
    out["Message"] = leaner.Message;
    return out;
}

TJson CountsJson(const TInput& input, const std::vector<int>& rows) {
    TJson out = TJson::array();
    for (int row : rows) {
        out.push_back(input.Tendons[row].Strands);
    }
    return out;
}

} // namespace

std::string DesignToJson(const TInput& before, const TDesignResult& result, double seconds) {
    const std::vector<int> rows = ActiveRows(before);
    TJson rowNumbers = TJson::array();
    for (int row : rows) {
        // Row indexes start at 0 inside the program and at 1 in the output, so index 2 is written
        // as 3.
        rowNumbers.push_back(row + 1);
    }
    TJson out{{"mode", result.Mode == TDesignMode::Same ? "same" : "each"},
              {"found", result.Found},
              {"proved", result.Proved},
              {"stopped", result.Stopped},
              {"evaluated", result.Evaluated},
              {"seconds", seconds},
              {"rows", rowNumbers},
              {"before", CountsJson(before, rows)},
              {"after", result.Found ? CountsJson(result.Design, rows) : TJson(nullptr)}};
    TJson leaner = TJson::array();
    for (const TLeanerDesign& design : result.Leaner) {
        leaner.push_back(LeanerJson(design));
    }
    out["governing"] = RatedListJson(result.Governing);
    out["leaner"] = leaner;
    out["failingAtLargest"] = RatedListJson(result.FailingAtLargest);
    out["message"] = result.Message;
    // InputToJson returns text. Parsing it nests an object here instead of a quoted string.
    out["input"] = TJson::parse(InputToJson(result.Design));
    // With a message the "results" key is left out altogether, unlike "after", which is then null.
    if (result.Message.empty()) {
        out["results"] = TJson::parse(ResultsToJson(result.Results));
    }
    return out.dump();
}

} // namespace velmora
