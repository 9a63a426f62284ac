// Walks over the field lists: the non-finite check of the driver and the record comparison.
#include "field_table.h"
#include "uCalcJson.h"
#include "uText.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <vector>

namespace velmora {

// Walks records through their field lists, so the same templates serve results, input and the
// records nested in them. FirstNonFinite takes the result fields of one stage and descends through
// arrays and records to the first NaN or infinity, putting the path together on the way back out.
// DifferentFields walks two records side by side and collects the path of each difference. Both
// limit an array field to its used entries, and both write array positions with IndexText.
std::string IndexText(std::size_t i) {
    return "[" + IntText(static_cast<long long>(i)) + "]";
}

namespace {

// Declared ahead because NonFinite and NonFiniteInRecord call each other for nested records.
template <class R>
std::optional<std::string> NonFiniteInRecord(const R& record);

// Path of the first non-finite number inside value, relative to it (empty: value itself).
template <class T>
std::optional<std::string> NonFinite(const T& value) {
    if constexpr (std::is_same_v<T, double>) {
        // A hit is told by the optional being set, not by the length of its text, so callers must
        // test the optional itself.
        return std::isfinite(value) ? std::nullopt : std::optional<std::string>(std::string());
    } else if constexpr (TIsStdArray<T>::value) {
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (auto path = NonFinite(value[i])) {
                return IndexText(i) + *path;
            }
        }
        return std::nullopt;
    } else if constexpr (IsRecord<T>) {
        if (auto path = NonFiniteInRecord(value)) {
            return "." + *path;
        }
        return std::nullopt;
    } else {
        return std::nullopt; // integers, flags and texts are always finite
    }
}

// Path of the first non-finite number inside the field, starting with its name.
template <class R>
std::optional<std::string> NonFiniteInField(const R& record, const TField<R>& field) {
    // The field holds one of several member pointer types, and the lambda is compiled for each.
    // Its return type is spelled out because the branches return different types.
    const auto path = std::visit(
        [&](auto member) -> std::optional<std::string> {
            const auto& value = record.*member;
            using T = std::remove_cvref_t<decltype(value)>;
            if constexpr (TIsStdArray<T>::value) {
                // Only the field's own array is cut to its used entries; arrays inside an entry
                // are walked in full. A hit in the second entry gives a path such as
                // name[1].inner.
                const std::size_t used = UsedEntries(record, field, value);
                for (std::size_t i = 0; i < used; ++i) {
                    if (auto inner = NonFinite(value[i])) {
                        return IndexText(i) + *inner;
                    }
                }
                return std::nullopt;
            } else {
                return NonFinite(value);
            }
        },
        field.Member);
    if (path) {
        return std::string(field.Name) + *path;
    }
    return std::nullopt;
}

template <class R>
std::optional<std::string> NonFiniteInRecord(const R& record) {
    for (const auto& field : FieldsOf<R>()) {
        if (auto path = NonFiniteInField(record, field)) {
            return path;
        }
    }
    return std::nullopt;
}

// The fields of the results that each stage writes, in their order; worked out once, since the
// driver asks after every stage of every run.
std::span<const std::size_t> StageFields(TStageId stage) {
    static const auto table = [] {
        std::array<std::vector<std::size_t>, StageChecks + 1> fields;
        const auto all = FieldsOf<TResults>();
        for (std::size_t n = 0; n < all.size(); ++n) {
            // Keeps the index inside the table. A field with a stage outside this range lands in
            // no list, so FirstNonFinite does not look at it.
            if (all[n].Stage >= StageNone && all[n].Stage <= StageChecks) {
                fields[static_cast<std::size_t>(all[n].Stage)].push_back(n);
            }
        }
        return fields;
    }();
    if (stage < StageNone || stage > StageChecks) {
        return {};
    }
    // The span points into the static table, so it stays valid after the return.
    return table[static_cast<std::size_t>(stage)];
}

bool Close(double a, double b, double relTol) {
    // Equal infinities must be caught here, since their difference is NaN and would fail the test
    // below. Two NaN values count as equal, a NaN against a number does not.
    if (a == b || (std::isnan(a) && std::isnan(b))) {
        return true;
    }
    // Purely relative: with relTol = 1e-9, 1000 and 1000.0000005 are close, but 0 and 1e-12 are
    // not.
    return std::abs(a - b) <= relTol * std::max(std::abs(a), std::abs(b));
}

template <class R>
void DiffRecord(const R& a, const R& b, double relTol, const std::string& prefix,
                std::vector<std::string>& out);

// The argument used matters only when T is an array; arrays nested in it take their count from
// InnerEntries instead.
template <class T>
void DiffValue(const T& a, const T& b, double relTol, const std::string& path,
               std::vector<std::string>& out, std::size_t used) {
    if constexpr (std::is_same_v<T, double>) {
        if (!Close(a, b, relTol)) {
            out.push_back(path);
        }
    } else if constexpr (TIsStdArray<T>::value) {
        constexpr std::size_t inner = InnerEntries<typename T::value_type>();
        for (std::size_t i = 0; i < used; ++i) {
            DiffValue(a[i], b[i], relTol, path + IndexText(i), out, inner);
        }
    } else if constexpr (IsRecord<T>) {
        DiffRecord(a, b, relTol, path + ".", out);
    } else if (a != b) {
        // The tolerance applies to doubles only; integers, flags and texts must match exactly.
        out.push_back(path);
    }
}

template <class R>
void DiffRecord(const R& a, const R& b, double relTol, const std::string& prefix,
                std::vector<std::string>& out) {
    for (const auto& field : FieldsOf<R>()) {
        std::visit(
            [&](auto member) {
                const auto& va = a.*member;
                const auto& vb = b.*member;
                using T = std::remove_cvref_t<decltype(va)>;
                // Stays 0 for a field that is no array, where DiffValue does not read it. With 2
                // used rows against 3, only rows 0 and 1 are compared.
                std::size_t used = 0;
                if constexpr (TIsStdArray<T>::value) {
                    // Rows beyond a record's count are unused; a different count shows itself.
                    used = std::min(UsedEntries(a, field, va), UsedEntries(b, field, vb));
                }
                DiffValue(va, vb, relTol, prefix + std::string(field.Name), out, used);
            },
            field.Member);
    }
}

} // namespace

// Returns the first hit in field list order, or an empty text if there is none. A stage outside
// the table has no fields and also gives an empty text.
std::string FirstNonFinite(const TResults& results, TStageId stage) {
    const auto all = FieldsOf<TResults>();
    for (const std::size_t n : StageFields(stage)) {
        if (auto path = NonFiniteInField(results, all[n])) {
            return *path;
        }
    }
    return std::string();
}

// An empty list means that the fields compared agree within relTol. The prefix starts empty, so
// paths begin with the field name.
std::vector<std::string> DifferentFields(const TResults& a, const TResults& b, double relTol) {
    std::vector<std::string> out;
    DiffRecord(a, b, relTol, std::string(), out);
    return out;
}

std::vector<std::string> DifferentFields(const TInput& a, const TInput& b, double relTol) {
    std::vector<std::string> out;
    DiffRecord(a, b, relTol, std::string(), out);
    return out;
}

} // namespace velmora
