// Transfer between the input controls and TInput, in both directions.
#include "uForm.h"
#include "uText.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

namespace velmora {

namespace {

// The value rows of the parameter table, in grid order.
std::array<TParamBinding, ParamValueCount> MakeBindings() {
    std::array<TParamBinding, ParamValueCount> bindings{};
    std::size_t n = 0;
    for (const TParamRow& row : ParamTable()) {
        if (!row.IsSection()) {
            bindings.at(n++) = {row.Key, row.Field};
        }
    }
    return bindings;
}

const std::array<TParamBinding, ParamValueCount> Bindings = MakeBindings();

// Halves go to the even neighbour (7.5 -> 8, 6.5 -> 6), as the window's Round does.
double RoundHalfEven(double x) {
    if (std::fabs(x - std::trunc(x)) == 0.5) {
        return 2.0 * std::round(x / 2.0);
    }
    return std::round(x);
}

// Blanks and control characters at either end do not count (a cell of spaces is empty).
bool IsBlankText(std::string_view text) {
    for (const char c : text) {
        if (static_cast<unsigned char>(c) > 0x20 && c != 0x7F) {
            return false;
        }
    }
    return true;
}

std::string_view LabelOf(const TFormState& form, int entry) {
    const auto table = ParamTable();
    if (static_cast<std::size_t>(entry) < table.size() &&
        table[static_cast<std::size_t>(entry)].Key == form.FKeys[static_cast<std::size_t>(entry)]) {
        return table[static_cast<std::size_t>(entry)].Label;
    }
    return form.FKeys[static_cast<std::size_t>(entry)];
}

void WriteParam(TFormState& form, std::string_view key, double value) {
    const int entry = form.FindKey(key);
    if (entry >= 0) {
        form.Values[static_cast<std::size_t>(entry)] = NumText(value);
    }
}

void ReadParam(const TFormState& form, std::string_view key, double& value) {
    const int entry = form.FindKey(key);
    if (entry < 0) {
        return;
    }
    double parsed = 0;
    if (!ParseNum(form.Values[static_cast<std::size_t>(entry)], parsed)) {
        throw TCellError("Neispravan broj: " + std::string(LabelOf(form, entry)),
                         {TCellPlace::TWhere::Param, entry, 0});
    }
    value = parsed;
}

// The position of a choice in its list. A record number outside a list shows as the choice the
// calculation treats it as, because the record's choices are read by name.
template <class TChoice, std::size_t N>
int PositionOf(const std::array<TChoice, N>& choices, TChoice choice) {
    for (std::size_t k = 0; k < N; ++k) {
        if (choices[k] == choice) {
            return static_cast<int>(k);
        }
    }
    return 0; // every choice has its item
}

void ListsToForm(const TInput& input, TFormState& form) {
    form.List(TList::Mode) = PositionOf(MethodChoices, Method(input));
    int fck = 0;
    const double rounded = RoundHalfEven(input.Fck);
    for (std::size_t i = 0; i < FckTable.size(); ++i) {
        if (FckTable[i] == rounded) {
            fck = static_cast<int>(i);
            break;
        }
    }
    form.List(TList::Fck) = fck;
    form.List(TList::Cem) = PositionOf(CementChoices, CementClass(input));
    form.List(TList::Expo) = PositionOf(ExposureChoices, Exposure(input));
    form.List(TList::Rel) = PositionOf(RelaxationChoices, RelaxationClass(input));
    form.List(TList::Ends) = PositionOf(EndsChoices, StressingEnds(input));
}

void GridsToForm(const TInput& input, TFormState& form) {
    for (int r = 0; r < TendonRows; ++r) {
        TGridRow& row = form.Tendons[static_cast<std::size_t>(r)];
        const TTendon& tendon = input.Tendons[static_cast<std::size_t>(r)];
        if (r + 1 > input.TendonCount || tendon.Strands < 1) {
            row = TGridRow{};
        } else {
            row = {IntText(tendon.Strands), FmtNum(tendon.YMid, 1), FmtNum(tendon.YEnd, 1)};
        }
    }
    for (int r = 0; r < LoadRows; ++r) {
        TGridRow& row = form.Loads[static_cast<std::size_t>(r)];
        const TPointLoad& load = input.Loads[static_cast<std::size_t>(r)];
        if (r + 1 > input.LoadCount) {
            row = TGridRow{};
        } else {
            row = {FmtNum(load.A, 3), FmtNum(load.Gk, 2), FmtNum(load.Qk, 2)};
        }
    }
}

// A position outside its list cannot come from the controls; the project reader replaces such
// values, so this only guards callers that fill a form state by hand.
int CheckedPosition(const TFormState& form, TList list) {
    const TListInfo& info = ListInfo(list);
    const int position = form.List(list);
    if (position < 0 || static_cast<std::size_t>(position) >= info.Items.size()) {
        throw TCellError("Neispravan odabir: " + std::string(CaptionName(info.Caption)),
                         {TCellPlace::TWhere::List, static_cast<int>(list), 0});
    }
    return position;
}

void ListsToInput(const TFormState& form, TInput& input) {
    const auto at = [&form](TList list) {
        return static_cast<std::size_t>(CheckedPosition(form, list));
    };
    SetMethod(input, MethodChoices[at(TList::Mode)]);
    input.Fck = FckTable[at(TList::Fck)];
    SetCementClass(input, CementChoices[at(TList::Cem)]);
    SetExposure(input, ExposureChoices[at(TList::Expo)]);
    SetRelaxationClass(input, RelaxationChoices[at(TList::Rel)]);
    SetStressingEnds(input, EndsChoices[at(TList::Ends)]);
}

void TendonsToInput(const TFormState& form, TInput& input) {
    std::int32_t n = 0;
    for (int r = 0; r < TendonRows; ++r) {
        const TGridRow& row = form.Tendons[static_cast<std::size_t>(r)];
        if (IsBlankText(row[0])) {
            continue;
        }
        const auto fault = [r](int column) {
            return TCellError("Neispravan redak natege " + IntText(r + 1) + ".",
                              {TCellPlace::TWhere::Tendon, r, column});
        };
        double strands = 0;
        double yMid = 0;
        double yEnd = 0;
        if (!ParseNum(row[0], strands)) {
            throw fault(0);
        }
        if (!ParseNum(row[1], yMid)) {
            throw fault(1);
        }
        if (!ParseNum(row[2], yEnd)) {
            yEnd = yMid;
        }
        // A count beyond the 32-bit range has no integer to round to; it is a faulty row.
        const double rounded = RoundHalfEven(strands);
        if (rounded < std::numeric_limits<std::int32_t>::min() ||
            rounded > std::numeric_limits<std::int32_t>::max()) {
            throw fault(0);
        }
        input.Tendons[static_cast<std::size_t>(n)] = {static_cast<std::int32_t>(rounded), yMid,
                                                      yEnd};
        ++n;
    }
    input.TendonCount = n;
}

void LoadsToInput(const TFormState& form, TInput& input) {
    std::int32_t n = 0;
    for (int r = 0; r < LoadRows; ++r) {
        const TGridRow& row = form.Loads[static_cast<std::size_t>(r)];
        if (IsBlankText(row[0])) {
            continue;
        }
        TPointLoad load;
        double* const cells[GridColumns] = {&load.A, &load.Gk, &load.Qk};
        for (int c = 0; c < GridColumns; ++c) {
            if (!ParseNum(row[static_cast<std::size_t>(c)], *cells[c])) {
                throw TCellError("Neispravan redak sile " + IntText(r + 1) + ".",
                                 {TCellPlace::TWhere::Load, r, c});
            }
        }
        input.Loads[static_cast<std::size_t>(n)] = load;
        ++n;
    }
    input.LoadCount = n;
}

} // namespace

std::string NumText(double x) {
    std::string text = FmtNum(x, 4);
    // Only the decimals are trimmed; the comma stops the loop before the integer part.
    if (text.find(',') == std::string::npos) {
        return text;
    }
    while (!text.empty() && text.back() == '0') {
        text.pop_back();
    }
    if (!text.empty() && text.back() == ',') {
        text.pop_back();
    }
    return text;
}

std::span<const TParamBinding> ParamBindings() {
    return Bindings;
}

void TransferParam(TFormState& form, TTransfer direction, std::string_view key, double& value) {
    if (direction == TTransfer::ToForm) {
        WriteParam(form, key, value);
    } else {
        ReadParam(form, key, value);
    }
}

void TransferParams(TFormState& form, TTransfer direction, TInput& input) {
    for (const TParamBinding& binding : Bindings) {
        TransferParam(form, direction, binding.Key, input.*binding.Field);
    }
}

void InputToUI(const TInput& input, TFormState& form) {
    TInput source = input; // TransferParams takes the record it may write
    TransferParams(form, TTransfer::ToForm, source);
    form.Projekt = input.Projekt;
    form.Nosac = input.Nosac;
    form.Izradio = input.Izradio;
    ListsToForm(input, form);
    GridsToForm(input, form);
}

namespace {

// Grid row of the n-th row of `grid` whose first cell is not blank, or -1.
template <typename TGrid>
int NthUsedRow(const TGrid& grid, int n) {
    int used = 0;
    for (std::size_t r = 0; r < grid.size(); ++r) {
        if (!IsBlankText(grid[r][0]) && used++ == n) {
            return static_cast<int>(r);
        }
    }
    return -1;
}

} // namespace

int TendonGridRow(const TFormState& form, int tendon) {
    return NthUsedRow(form.Tendons, tendon);
}

int LoadGridRow(const TFormState& form, int load) {
    return NthUsedRow(form.Loads, load);
}

void UIToInput(const TFormState& form, TInput& input) {
    // Filled on a copy, so a faulty cell leaves the caller's record as it was.
    TInput next = input;
    TFormState cells = form; // TransferParams takes the form it may write
    TransferParams(cells, TTransfer::ToInput, next);
    next.Projekt = form.Projekt;
    next.Nosac = form.Nosac;
    next.Izradio = form.Izradio;
    ListsToInput(form, next);
    TendonsToInput(form, next);
    LoadsToInput(form, next);
    input = std::move(next);
}

} // namespace velmora
