// The records as JSON: every field under its own name, in the order of the field lists. Reading
// patches a record: keys that are absent keep the record's values.
#include "field_table.h"
#include "uCalcJson.h"
#include "uText.h"

#include <array>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <vector>

namespace velmora {

namespace {

using TJson = nlohmann::ordered_json;

std::string Quoted(const std::string& path) {
    return "„" + path + "“";
}

// ----- writing

// The records are written straight into the text, in the form nlohmann::json's dump(-1) gives
// its values (numbers through the same shortest-digits routine, non-finite numbers as null,
// texts through the library itself), without building a tree of values first: a result holds
// thousands of numbers, and the batch writes one result per line.
class TJsonText {
public:
    // The output so far. Callers add braces and commas to it directly, so keeping the JSON well
    // formed is up to them.
    std::string Text;

    // Writes the name without escaping and includes the colon; the value must follow at once.
    void Key(std::string_view name) {
        Text += '"';
        Text += name; // the field names are plain ASCII identifiers
        Text += "\":";
    }
    // JSON has no form for NaN or infinity, hence the null. The reader does not take null for a
    // number, so such a text cannot be read back into the field.
    void Value(double value) {
        if (!std::isfinite(value)) {
            Text += "null";
            return;
        }
        std::array<char, 64> digits{};
        // to_chars writes no terminating zero; the returned end pointer is the only mark of the
        // length.
        const char* end =
            nlohmann::detail::to_chars(digits.data(), digits.data() + digits.size(), value);
        Text.append(digits.data(), static_cast<std::size_t>(end - digits.data()));
    }
    void Value(std::int32_t value) { Text += IntText(value); }
    void Value(bool value) { Text += value ? "true" : "false"; }
    void Value(const std::string& value) {
        // A text that is not valid UTF-8 is written with replacement characters, never refused.
        Text += TJson(value).dump(-1, ' ', false, TJson::error_handler_t::replace);
    }
};

// The whole record, or of its top-level fields only those whose flag in `chosen` is set.
template <class R>
void WriteRecord(TJsonText& out, const R& record, const std::vector<bool>* chosen = nullptr);

// Chooses the form from the type: list, nested object or plain value. `used` matters for arrays
// only and must not exceed the array's size, which UsedEntries ensures.
template <class T>
void WriteValue(TJsonText& out, const T& value, std::size_t used) {
    if constexpr (TIsStdArray<T>::value) {
        out.Text += '[';
        for (std::size_t i = 0; i < used; ++i) {
            if (i > 0) {
                out.Text += ',';
            }
            // For a table of stations this is the full row length, since inner arrays have no
            // count. For other entries it is 0 and is ignored.
            constexpr std::size_t inner = InnerEntries<typename T::value_type>();
            WriteValue(out, value[i], inner);
        }
        out.Text += ']';
    } else if constexpr (IsRecord<T>) {
        WriteRecord(out, value);
    } else {
        out.Value(value);
    }
}

template <class R>
void WriteRecord(TJsonText& out, const R& record, const std::vector<bool>* chosen) {
    out.Text += '{';
    bool first = true;
    std::size_t index = 0;
    ForEachField(record, [&](const TField<R>& field, const auto& value) {
        // The index advances for every field, skipped or not, so that flag and field stay in step.
        // Without `chosen` it is not used.
        if (chosen != nullptr && !(*chosen)[index++]) {
            return;
        }
        using T = std::remove_cvref_t<decltype(value)>;
        std::size_t used = 0;
        if constexpr (TIsStdArray<T>::value) {
            used = UsedEntries(record, field, value);
        }
        // The comma depends on what has been written, not on the index: the first chosen field may
        // be far down the list.
        if (!first) {
            out.Text += ',';
        }
        first = false;
        out.Key(field.Name);
        WriteValue(out, value, used);
    });
    out.Text += '}';
}

// ----- reading

template <class R>
void RecordFromJson(const TJson& json, R& record, const std::string& path);

template <class T>
void ValueFromJson(const TJson& json, T& value, const std::string& path) {
    if constexpr (std::is_same_v<T, double>) {
        // Whole numbers are accepted too, so 28 is as good as 28.0.
        if (!json.is_number()) {
            throw TJsonError("Polje " + Quoted(path) + " mora biti broj.");
        }
        const double number = json.get<double>();
        if (!std::isfinite(number)) {
            throw TJsonError("Polje " + Quoted(path) + " mora biti konačan broj.");
        }
        value = number;
    } else if constexpr (std::is_same_v<T, std::int32_t>) {
        bool fits = false;
        // The parser stores non-negative integers as unsigned and negative ones as signed, so both
        // are tested before narrowing. 2147483647 fits and 2147483648 is refused; 2.0 is a
        // floating-point number and is refused as well.
        if (json.is_number_unsigned()) {
            fits = json.get<std::uint64_t>() <= std::numeric_limits<std::int32_t>::max();
        } else if (json.is_number_integer()) {
            const std::int64_t number = json.get<std::int64_t>();
            fits = number >= std::numeric_limits<std::int32_t>::min() &&
                   number <= std::numeric_limits<std::int32_t>::max();
        }
        if (!fits) {
            throw TJsonError("Polje " + Quoted(path) + " mora biti cijeli broj.");
        }
        value = json.get<std::int32_t>();
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean()) {
            throw TJsonError("Polje " + Quoted(path) +
                             " mora biti logička vrijednost (true ili false).");
        }
        value = json.get<bool>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!json.is_string()) {
            throw TJsonError("Polje " + Quoted(path) + " mora biti tekst.");
        }
        value = json.get<std::string>();
    } else if constexpr (TIsStdArray<T>::value) {
        // Arrays without a count have a fixed length.
        if (!json.is_array() || json.size() != value.size()) {
            throw TJsonError("Polje " + Quoted(path) + " mora biti popis od " +
                             IntText(static_cast<long long>(value.size())) + " vrijednosti.");
        }
        for (std::size_t i = 0; i < value.size(); ++i) {
            ValueFromJson(json[i], value[i], path + IndexText(i));
        }
    } else {
        static_assert(IsRecord<T>);
        // Patches the nested record in place, so keys missing from the object keep the values
        // already there. The added dot makes paths such as "Tendons[0].YMid".
        RecordFromJson(json, value, path + ".");
    }
}

// Returns nullptr for an unknown name, which is how RecordFromJson detects keys that do not belong
// to the record.
template <class R>
const TField<R>* FindField(std::string_view name) {
    for (const auto& field : FieldsOf<R>()) {
        if (field.Name == name) {
            return &field;
        }
    }
    return nullptr;
}

// Finds the count's name by comparing member pointers, not texts: &TInput::LoadCount gives
// "LoadCount". Only 32-bit integer fields can match.
template <class R>
std::string_view CountName(std::int32_t R::*count) {
    for (const auto& field : FieldsOf<R>()) {
        const auto* member = std::get_if<std::int32_t R::*>(&field.Member);
        if (member != nullptr && *member == count) {
            return field.Name;
        }
    }
    return {};
}

// A list of rows: at most as many as the table holds; it sets its count unless the count is
// given too, and then the two must agree. A count given alone must fit the table.
template <class R, class TRow, std::size_t N>
void RowsFromJson(const TJson& object, R& record, const TField<R>& field, std::array<TRow, N>& rows,
                  const std::string& prefix) {
    const std::string name = prefix + std::string(field.Name);
    const std::string countName = prefix + std::string(CountName(field.Count));
    // Tells a count given in this JSON from one the record already held. If it was given, the
    // first pass of RecordFromJson has already stored it in `count`.
    const bool hasCount = object.contains(std::string(CountName(field.Count)));
    std::int32_t& count = record.*field.Count;
    const auto listIt = object.find(std::string(field.Name));
    if (listIt == object.end()) {
        if (hasCount && (count < 0 || count > static_cast<std::int32_t>(N))) {
            throw TJsonError("Polje " + Quoted(countName) + " mora biti između 0 i " +
                             IntText(static_cast<long long>(N)) + ".");
        }
        return;
    }
    const TJson& list = *listIt;
    if (!list.is_array()) {
        throw TJsonError("Polje " + Quoted(name) + " mora biti popis.");
    }
    if (list.size() > N) {
        throw TJsonError("Popis " + Quoted(name) + " smije imati najviše " +
                         IntText(static_cast<long long>(N)) + " redaka, a ima ih " +
                         IntText(static_cast<long long>(list.size())) + ".");
    }
    const auto size = static_cast<std::int32_t>(list.size());
    // A count left over from the old record is not compared: a list of one row sent without
    // TendonCount simply replaces a count of 2 by 1.
    if (hasCount && count != size) {
        throw TJsonError("Polje " + Quoted(countName) + " (" + IntText(count) +
                         ") ne slaže se s brojem redaka popisa " + Quoted(name) + " (" +
                         IntText(size) + ").");
    }
    count = size;
    // Rows are patched, not reset. Over the example beam, a first tendon given as {"YMid":150}
    // keeps its 7 strands and YEnd 450. Rows past the new count keep their contents but are out of
    // use.
    for (std::size_t i = 0; i < list.size(); ++i) {
        ValueFromJson(list[i], rows[i], name + IndexText(i));
    }
}

template <class R>
void RecordFromJson(const TJson& json, R& record, const std::string& prefix) {
    // The prefix ends in a dot below the top level, so "Tendons[0]." is reported as "Tendons[0]".
    // An empty prefix marks the top level, which has its own message.
    const std::string where = prefix.empty() ? std::string() : prefix.substr(0, prefix.size() - 1);
    if (!json.is_object()) {
        throw TJsonError(where.empty() ? "Ulazni podaci moraju biti JSON objekt."
                                       : "Polje " + Quoted(where) + " mora biti objekt.");
    }
    // Unknown keys are refused before any field of this record changes; otherwise a misspelt key
    // would silently leave the old value in force.
    for (const auto& item : json.items()) {
        if (FindField<R>(item.key()) == nullptr) {
            throw TJsonError("Nepoznato polje " + Quoted(prefix + item.key()) + ".");
        }
    }
    // Plain fields first, so that the lists can compare their counts with the given ones.
    ForEachField(record, [&](const TField<R>& field, auto& value) {
        using T = std::remove_cvref_t<decltype(value)>;
        if constexpr (TIsStdArray<T>::value) {
            if (field.Count != nullptr) {
                return;
            }
        }
        const auto it = json.find(std::string(field.Name));
        if (it != json.end()) {
            ValueFromJson(*it, value, prefix + std::string(field.Name));
        }
    });
    ForEachField(record, [&](const TField<R>& field, auto& value) {
        using T = std::remove_cvref_t<decltype(value)>;
        // The compile-time test is needed because RowsFromJson accepts only std::array; the test
        // of Count then leaves out the fixed-length arrays, which the first pass has read.
        if constexpr (TIsStdArray<T>::value) {
            if (field.Count != nullptr) {
                RowsFromJson(json, record, field, value, prefix);
            }
        }
    });
}

} // namespace

std::string InputToJson(const TInput& input) {
    TJsonText out;
    WriteRecord(out, input);
    // A member of a local object is not moved on return by itself; without std::move the text
    // would be copied.
    return std::move(out.Text);
}

std::string ResultsToJson(const TResults& results) {
    TJsonText out;
    // Reserves room up front so that the text does not have to grow many times; a longer result
    // still fits.
    out.Text.reserve(64 * 1024);
    WriteRecord(out, results);
    return std::move(out.Text);
}

std::string CalcToJson(const TInput& input, const TResults& results) {
    TJsonText out;
    out.Text.reserve(64 * 1024);
    out.Text += "{\"input\":";
    WriteRecord(out, input);
    out.Text += ",\"results\":";
    WriteRecord(out, results);
    out.Text += '}';
    return std::move(out.Text);
}

// Names in the order in which the flags of TJsonChoice::Results are read.
std::vector<std::string_view> ResultsFieldNames() {
    std::vector<std::string_view> names;
    for (const auto& field : FieldsOf<TResults>()) {
        names.push_back(field.Name);
    }
    return names;
}

std::string CalcToJson(const TInput& input, const TResults& results, const TJsonChoice& choice) {
    const bool every = choice.Results.empty();
    // Flags of the wrong number are a caller's mistake, not bad user input, hence invalid_argument
    // instead of TJsonError.
    if (!every && choice.Results.size() != FieldsOf<TResults>().size()) {
        throw std::invalid_argument("TJsonChoice: one flag per field of the results record");
    }
    TJsonText out;
    out.Text.reserve(every || choice.Input ? 64 * 1024 : 256);
    out.Text += '{';
    if (choice.Input) {
        out.Text += "\"input\":";
        // The comma can follow unconditionally, because "results" is written in every case, as {}
        // if no flag is set.
        WriteRecord(out, input);
        out.Text += ',';
    }
    out.Text += "\"results\":";
    WriteRecord(out, results, every ? nullptr : &choice.Results);
    out.Text += '}';
    return std::move(out.Text);
}

// Checks the form of the data, the field names and the row counts. Whether the values make sense
// for a beam is left to Validate.
void InputFromJson(std::string_view text, TInput& input) {
    TJson json;
    try {
        json = TJson::parse(text);
    } catch (const TJson::parse_error& e) {
        throw TJsonError("Ulazni podaci nisu ispravan JSON (greška kod znaka " +
                         IntText(static_cast<long long>(e.byte)) + ").");
    } catch (const TJson::exception&) { // a number too large for a double
        throw TJsonError("Ulazni podaci nisu ispravan JSON (broj izvan raspona).");
    }
    // Work on a copy, so that a rejected file leaves the record as it was.
    TInput patched = input;
    // Throws on the first error it meets, when some fields of the copy may already have changed;
    // `input` is assigned only after the whole text has been accepted.
    RecordFromJson(json, patched, std::string());
    input = std::move(patched);
}

} // namespace velmora
