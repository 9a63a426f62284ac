// The one list of the fields of every record of the calculation: name, where the value lives and,
// for the results, which stage writes it. The non-finite check after each stage, the JSON reader
// and writer and the record comparison all walk these lists, so none of them can miss a field.
#pragma once

#include "uInput.h"
#include "uResults.h"

#include <span>
#include <string_view>
#include <type_traits>
#include <variant>

namespace velmora {

using TTendonArray = std::array<double, MaxTendons>;

// Every type of value that a field of our records can hold.
template <class R>
using TFieldMember =
    std::variant<bool R::*, std::int32_t R::*, double R::*, std::string R::*, TTendonArray R::*,
                 TStationArray R::*, TServiceStresses R::*, std::array<TTendon, MaxTendons> R::*,
                 std::array<TPointLoad, MaxPointLoads> R::*, std::array<TLayer, MaxLayers> R::*,
                 std::array<TCheck, MaxChecks> R::*, TUlsState R::*, TShearState R::*,
                 TCrackState R::*>;

// The stages in the order the driver runs them; a field's stage is the one that writes it.
enum TStageId : std::int32_t {
    StageNone = 0, // written by the driver itself
    StageMaterials,
    StageSection,
    StageCreepShrinkage,
    StageLoads,
    StageTendonLayout,
    StageNetIdealSections,
    StagePrestress,
    StageStresses,
    StageBending,
    StageShear,
    StageCrackWidth,
    StageDeflection,
    StageChecks,
};

template <class R>
struct TField {
    std::string_view Name;
    TFieldMember<R> Member;
    // For an array of rows: the field that counts the rows in use (nullptr: all entries).
    std::int32_t R::*Count = nullptr;
    // For TResults: the stage (1 to 13, in the driver's order) that writes the field.
    std::int32_t Stage = 0;
};

// The fields of each record in their declared order; defined for TInput, TTendon, TPointLoad,
// TResults, TLayer, TUlsState, TShearState, TCrackState and TCheck.
template <class R>
std::span<const TField<R>> FieldsOf();

template <>
std::span<const TField<TInput>> FieldsOf<TInput>();
template <>
std::span<const TField<TTendon>> FieldsOf<TTendon>();
template <>
std::span<const TField<TPointLoad>> FieldsOf<TPointLoad>();
template <>
std::span<const TField<TResults>> FieldsOf<TResults>();
template <>
std::span<const TField<TLayer>> FieldsOf<TLayer>();
template <>
std::span<const TField<TUlsState>> FieldsOf<TUlsState>();
template <>
std::span<const TField<TShearState>> FieldsOf<TShearState>();
template <>
std::span<const TField<TCrackState>> FieldsOf<TCrackState>();
template <>
std::span<const TField<TCheck>> FieldsOf<TCheck>();

template <class T>
struct TIsStdArray : std::false_type {};
template <class T, std::size_t N>
struct TIsStdArray<std::array<T, N>> : std::true_type {};

// The entries in use of an array's entry: all of them when the entry is an array itself (a row of
// a table of stations), none otherwise.
template <class TEntry>
constexpr std::size_t InnerEntries() {
    if constexpr (TIsStdArray<TEntry>::value) {
        return std::tuple_size_v<TEntry>;
    } else {
        return 0;
    }
}

// A nested record: a class with a field list of its own.
template <class T>
constexpr bool IsRecord =
    std::is_class_v<T> && !TIsStdArray<T>::value && !std::is_same_v<T, std::string>;

// The number of entries of an array field that are in use.
template <class R, class T, std::size_t N>
std::size_t UsedEntries(const R& record, const TField<R>& field, const std::array<T, N>&) {
    if (field.Count == nullptr) {
        return N;
    }
    const std::int32_t count = record.*field.Count;
    return count <= 0 ? 0 : (static_cast<std::size_t>(count) < N ? count : N);
}

// Calls f(field, value) for every field of the record, in order; value is a reference to the
// member itself (const when the record is).
template <class R, class F>
void ForEachField(R& record, F&& f) {
    for (const auto& field : FieldsOf<std::remove_const_t<R>>()) {
        std::visit([&](auto member) { f(field, record.*member); }, field.Member);
    }
}

// Path of the first number that is not finite among the fields written by the stage, such as
// "PMu[3]" or "Uls.EpsP[1]"; empty when every one is finite.
std::string FirstNonFinite(const TResults& results, TStageId stage);

// "[i]" for a path.
std::string IndexText(std::size_t i);

} // namespace velmora
