// The names of --fields against the results record.
#include "json_fields.h"

#include "cli_error.h"

#include <algorithm>
#include <string_view>

namespace velmora {

TJsonChoice ChosenFields(const std::string& list, bool withInput) {
    TJsonChoice choice;
    choice.Input = withInput;
    // Results stays as constructed here, which stands for every field; an all-false vector would
    // not say the same.
    if (list.empty()) {
        return choice;
    }
    const std::vector<std::string_view> names = ResultsFieldNames();
    // One flag per name at the same index, so the order of names in the list has no effect.
    choice.Results.assign(names.size(), false);
    std::string_view rest = list;
    while (true) {
        const std::size_t comma = rest.find(',');
        std::string_view name = rest.substr(0, comma);
        while (!name.empty() && name.front() == ' ') {
            name.remove_prefix(1);
        }
        while (!name.empty() && name.back() == ' ') {
            name.remove_suffix(1);
        }
        // The match is exact and case-sensitive after trimming spaces. An empty name, as after the
        // comma in "AllOk,", is looked up too, not skipped.
        const auto it = std::find(names.begin(), names.end(), name);
        if (it == names.end()) {
            std::string valid;
            for (std::string_view known : names) {
                valid += valid.empty() ? "" : ", ";
                valid += known;
            }
            throw TCliError(ExitUsage, "Nepoznato polje rezultata „" + std::string(name) +
                                           "“ u --fields. Polja rezultata: " + valid + ".");
        }
        // A repeated name just sets the same flag again.
        choice.Results[static_cast<std::size_t>(it - names.begin())] = true;
        // Tested after the lookup so that the last name, which has no comma behind it, is still
        // handled.
        if (comma == std::string_view::npos) {
            break;
        }
        rest.remove_prefix(comma + 1);
    }
    return choice;
}

} // namespace velmora
