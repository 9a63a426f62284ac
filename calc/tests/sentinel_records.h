// Records filled with sentinel values, to see which fields a stage or a run writes.
#pragma once

#include "field_table.h"

#include <string>

namespace velmora {

constexpr double Sentinel = 1234.5;
constexpr std::int32_t IntSentinel = 12345;
inline const std::string TextSentinel = "#sentinel";

// Every number, text and flag inside the value set to its sentinel (flags to true), all rows of
// the tables included.
template <class T>
void FillWithSentinels(T& value) {
    if constexpr (std::is_same_v<T, double>) {
        value = Sentinel;
    } else if constexpr (std::is_same_v<T, std::int32_t>) {
        value = IntSentinel;
    } else if constexpr (std::is_same_v<T, bool>) {
        value = true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        value = TextSentinel;
    } else if constexpr (TIsStdArray<T>::value) {
        for (auto& entry : value) {
            FillWithSentinels(entry);
        }
    } else if constexpr (IsRecord<T>) {
        ForEachField(value, [](const auto&, auto& member) { FillWithSentinels(member); });
    }
}

// Numbers inside the value that still hold the sentinel, and all numbers; the rows of a record's
// table beyond its count are left out.
struct TSentinelCount {
    int Untouched = 0;
    int Total = 0;
};

template <class T>
void CountSentinels(const T& value, std::size_t used, TSentinelCount& count);

template <class R>
void CountSentinelsInRecord(const R& record, TSentinelCount& count) {
    ForEachField(record, [&](const TField<R>& field, const auto& member) {
        using TMember = std::remove_cvref_t<decltype(member)>;
        std::size_t used = 0;
        if constexpr (TIsStdArray<TMember>::value) {
            used = UsedEntries(record, field, member);
        }
        CountSentinels(member, used, count);
    });
}

template <class T>
void CountSentinels(const T& value, std::size_t used, TSentinelCount& count) {
    if constexpr (std::is_same_v<T, double>) {
        ++count.Total;
        count.Untouched += value == Sentinel;
    } else if constexpr (std::is_same_v<T, std::int32_t>) {
        ++count.Total;
        count.Untouched += value == IntSentinel;
    } else if constexpr (TIsStdArray<T>::value) {
        constexpr std::size_t inner = InnerEntries<typename T::value_type>();
        for (std::size_t i = 0; i < used; ++i) {
            CountSentinels(value[i], inner, count);
        }
    } else if constexpr (IsRecord<T>) {
        CountSentinelsInRecord(value, count);
    }
}

} // namespace velmora
