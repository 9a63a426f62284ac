// The records as JSON, the input read back from JSON, and two records compared field by field.
// All three walk the one list of each record's fields, so none of them can miss a field.
#pragma once

#include "uInput.h"
#include "uResults.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// One object with every field under its name, in declared order: station arrays as arrays,
// SigTop/SigBot as [stage][factor][station], Layers, Checks, Tendons and Loads as their first
// LayerCount, CheckCount, TendonCount and LoadCount rows, nested records as objects; numbers in
// their shortest round-trip form.
std::string InputToJson(const TInput& input);
std::string ResultsToJson(const TResults& results);
// {"input": {...}, "results": {...}}
std::string CalcToJson(const TInput& input, const TResults& results);

// The names of the top-level fields of the results record, in declared order.
std::vector<std::string_view> ResultsFieldNames();

// What of the records a study writes: the input or not, and of the results only the chosen
// top-level fields (one flag per name of ResultsFieldNames; none given: every field).
struct TJsonChoice {
    bool Input = true;
    std::vector<bool> Results;
};
// CalcToJson with that choice: {"input": {...}, "results": {...}} or {"results": {...}}.
std::string CalcToJson(const TInput& input, const TResults& results, const TJsonChoice& choice);

// A JSON text that cannot become input: its Croatian message says why and where.
class TJsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Patches input with a JSON object of the shape InputToJson writes: keys that are absent keep
// their values. Unknown keys, wrong types, lists longer than the tables and counts that disagree
// with their lists throw TJsonError and leave input unchanged. A list without its count key sets
// the count.
void InputFromJson(std::string_view text, TInput& input);

// Paths ("MEd[20]", "Uls.EpsP[1]", "Checks[3].Title") of the fields in which two records differ by
// more than relTol relative to the larger magnitude (0: exactly). Rows beyond a record's count
// are not compared; a different count is itself a difference.
std::vector<std::string> DifferentFields(const TResults& a, const TResults& b, double relTol = 0);
std::vector<std::string> DifferentFields(const TInput& a, const TInput& b, double relTol = 0);

} // namespace velmora
