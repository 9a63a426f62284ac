// The form state: the controls of the input tab as plain data.
#include "uForm.h"

#include <utility>

namespace velmora {

// Values gets one entry per table row, section rows included, so one index serves for FKeys,
// Values and the row of the parameter grid.
TFormState::TFormState() {
    const auto table = ParamTable();
    FKeys.reserve(table.size());
    for (const TParamRow& row : table) {
        FKeys.emplace_back(row.Key);
    }
    Values.resize(FKeys.size());
}

int TFormState::FindKey(std::string_view key) const {
    for (std::size_t i = 0; i < FKeys.size(); ++i) {
        if (FKeys[i] == key) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

const std::string& TFormState::Value(std::string_view key) const {
    const int entry = FindKey(key);
    // FindKey would accept SectionKey and return the first band, which has no value, so it is
    // refused like an unknown key.
    if (entry < 0 || key == SectionKey) {
        throw std::out_of_range("unknown parameter key");
    }
    return Values[static_cast<std::size_t>(entry)];
}

std::string& TFormState::Value(std::string_view key) {
    // as_const selects the const overload; without it this function would call itself forever.
    return const_cast<std::string&>(std::as_const(*this).Value(key));
}

TFormState StartupForm() {
    TInput input;
    SetDefaults(input);
    TFormState form;
    InputToUI(input, form);
    return form;
}

} // namespace velmora
