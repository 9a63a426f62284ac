// The control behind each validation message.
#include "uFaultPlace.h"

#include <array>
#include <cstddef>

namespace velmora {

namespace {

using TWhere = TCellPlace::TWhere;
using TLocate = std::optional<TCellPlace> (*)(const TFormState&, const TInput&);

// An unknown key gives no place at all, so the message then appears without a marked cell rather
// than with the wrong one. The row is the key's index in the parameter table. The column stays 0
// because ShowFault uses its own value column for parameters.
std::optional<TCellPlace> Param(const TFormState& form, std::string_view key) {
    const int entry = form.FindKey(key);
    if (entry < 0) {
        return std::nullopt;
    }
    return TCellPlace{TWhere::Param, entry, 0};
}

// The last tendon with strands for which `fails` holds, as its grid cell in `column`.
template <typename TFails>
std::optional<TCellPlace> LastTendon(const TFormState& form, const TInput& input, int column,
                                     TFails fails) {
    // Each match overwrites the one before, so with failing tendons at k = 0 and k = 2 the place
    // of k = 2 is returned. k counts the tendons of the input, not the rows of the grid, so
    // TendonGridRow translates it, and a negative row is passed over.
    std::optional<TCellPlace> place;
    for (int k = 0; k < TendonRowCount(input); ++k) {
        const TTendon& tendon = input.Tendons[static_cast<std::size_t>(k)];
        const int row = TendonGridRow(form, k);
        if (tendon.Strands > 0 && row >= 0 && fails(tendon)) {
            place = TCellPlace{TWhere::Tendon, row, column};
        }
    }
    return place;
}

// Both limits count as faults: with H = 600, a YMid of 0 or 600 is marked and 599 is not.
std::optional<TCellPlace> TendonMid(const TFormState& form, const TInput& input) {
    return LastTendon(form, input, 1,
                      [&input](const TTendon& t) { return t.YMid <= 0 || t.YMid >= input.H; });
}

std::optional<TCellPlace> TendonEnd(const TFormState& form, const TInput& input) {
    return LastTendon(form, input, 2, [&input](const TTendon& t) {
        // The end position matters for post-tensioning only. For any other method the test fails
        // for each tendon, so no cell is named.
        return Method(input) == TMethod::PostTensioned && (t.YEnd <= 0 || t.YEnd >= input.H);
    });
}

// With no tendon to blame, the place is the first cell of the first row, where a strand count is
// entered.
std::optional<TCellPlace> NoTendon(const TFormState&, const TInput&) {
    return TCellPlace{TWhere::Tendon, 0, 0};
}

std::optional<TCellPlace> Geometry(const TFormState& form, const TInput& input) {
    if (input.Bw <= 0) {
        return Param(form, "Bw");
    }
    if (input.Hf <= 0) {
        return Param(form, "Hf");
    }
    // One message covers several conditions, so the culprit is found by elimination. With Bw = 300
    // and Hf = 0 the Hf cell is named. If both are positive, only the height condition is left and
    // H is named.
    return Param(form, "H");
}

std::optional<TCellPlace> LoadOutsideSpan(const TFormState& form, const TInput& input) {
    std::optional<TCellPlace> place;
    for (int j = 0; j < PointLoadRowCount(input); ++j) {
        const TPointLoad& load = input.Loads[static_cast<std::size_t>(j)];
        const int row = LoadGridRow(form, j);
        // A load exactly at 0 or at L is inside the span. As with the tendons, the last offending
        // row wins.
        if ((load.A < 0 || load.A > input.L) && row >= 0) {
            place = TCellPlace{TWhere::Load, row, 0};
        }
    }
    return place;
}

struct TRule {
    std::string_view Message;
    // A plain function pointer, so the lambdas in the table must not capture anything.
    TLocate Locate;
};

// clang-format off
const std::array<TRule, 12> Rules = {{
    {"Položaj natege (sredina) mora biti unutar visine presjeka.", TendonMid},
    {"Položaj natege (kraj nosača) mora biti unutar visine presjeka.", TendonEnd},
    {"Nije zadana nijedna natega.", NoTendon},
    {"Širina pojasa mora biti veća od bw + 2·bv.",
     [](const TFormState& f, const TInput&) { return Param(f, "Bf"); }},
    {"Neispravna geometrija presjeka (h > hf + hv, bw > 0, hf > 0).", Geometry},
    {"Raspon mora biti veći od nule.",
     [](const TFormState& f, const TInput&) { return Param(f, "L"); }},
    {"fck mora biti između 12 i 90 MPa.",
     [](const TFormState&, const TInput&) -> std::optional<TCellPlace> {
         // For a list, the row carries the TList position, which ShowFault uses as an index into
         // its array of lists.
         return TCellPlace{TWhere::List, static_cast<int>(TList::Fck), 0};
     }},
    {"Starost betona pri unosu sile mora biti veća od nule.",
     [](const TFormState& f, const TInput&) { return Param(f, "T0"); }},
    {"Relativna vlažnost mora biti između 20 i 100 %.",
     [](const TFormState& f, const TInput&) { return Param(f, "RH"); }},
    {"cot(theta) mora biti između 1,0 i 2,5.",
     [](const TFormState& f, const TInput&) { return Param(f, "CotT"); }},
    {"Razmak spona mora biti veći od nule.",
     [](const TFormState& f, const TInput&) { return Param(f, "Sw"); }},
    {"Koncentrirana sila izvan raspona.", LoadOutsideSpan},
}};
// clang-format on

} // namespace

std::optional<TCellPlace> ValidationPlace(const TFormState& form, const TInput& input,
                                          std::string_view message) {
    for (const TRule& rule : Rules) {
        // The whole text is compared, so a message reworded where it is produced must be reworded
        // in the table too. Otherwise it is still shown, but no control is marked.
        if (rule.Message == message) {
            return rule.Locate(form, input);
        }
    }
    return std::nullopt;
}

} // namespace velmora
