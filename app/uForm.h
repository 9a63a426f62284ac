// The input controls as data, and the transfer between them and TInput.
//
// The controls are the master copy of a project: the project file stores their texts and list
// positions, and every calculation first copies them into the record. TFormState holds exactly
// what the controls hold, so the window only binds widgets to it and the command line uses it
// without a window.
#pragma once

#include "uCalc.h"
#include "uParams.h"

#include <array>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

using TGridRow = std::array<std::string, GridColumns>;

struct TFormState {
    // Bare controls as the window builds them: FKeys from the parameter table, every text and
    // cell empty, every list at its first item.
    TFormState();

    std::string Projekt;
    std::string Nosac;
    std::string Izradio;
    std::array<int, ListCount> ListPos{}; // indexed by TList
    // One entry per parameter-grid row below the header: the key, or "#" for a section row.
    std::vector<std::string> FKeys;
    // Value cell (column 1) of each of those rows; always empty for section rows.
    std::vector<std::string> Values;
    std::array<TGridRow, TendonRows> Tendons; // columns: strands, y at midspan, y at the end
    std::array<TGridRow, LoadRows> Loads;     // columns: a, Gk, Qk

    // Entry index of the first row with this key (exact comparison), -1 when there is none.
    int FindKey(std::string_view key) const;
    // Value cell of a parameter key; std::out_of_range for a key that is not in the table.
    std::string& Value(std::string_view key);
    const std::string& Value(std::string_view key) const;
    int& List(TList list) { return ListPos[static_cast<std::size_t>(list)]; }
    int List(TList list) const { return ListPos[static_cast<std::size_t>(list)]; }

    bool operator==(const TFormState&) const = default;
};

// Where a fault lies among the controls, so that the window can show the cell.
struct TCellPlace {
    enum class TWhere { Param, Tendon, Load, List };
    TWhere Where = TWhere::Param;
    // Param: entry of FKeys (grid row below the header); Tendon, Load: grid row from 0;
    // List: the TList as an integer.
    int Row = 0;
    // Tendon, Load: column of the row's cells, 0 … GridColumns − 1; unused otherwise.
    int Column = 0;
    bool operator==(const TCellPlace&) const = default;
};

// A control whose text cannot be transferred to the record. The message is the one the user
// sees ("Neispravan broj: Širina pojasa bf", "Neispravan redak natege 3." ...); the place names
// the first faulty cell of it (UIToInput always gives one).
class TCellError : public std::runtime_error {
public:
    explicit TCellError(const std::string& message) : std::runtime_error(message) {}
    TCellError(const std::string& message, TCellPlace place)
        : std::runtime_error(message), Place_(place) {}
    const std::optional<TCellPlace>& Place() const { return Place_; }

private:
    std::optional<TCellPlace> Place_;
};

// The text of a number as the program puts it into a parameter cell: FmtNum with 4 decimals,
// trailing zeros and a bare comma removed (1600 -> "1600", 0.25 -> "0,25", 0.00004 -> "0").
std::string NumText(double x);

// Binding of the 59 parameter keys to the TInput fields of the same name, in grid order.
struct TParamBinding {
    std::string_view Key;
    double TInput::*Field;
};
std::span<const TParamBinding> ParamBindings();

enum class TTransfer { ToForm, ToInput };

// Copies one parameter between its value cell and `value`. An unknown key does nothing. Towards
// the record a cell that is not a number throws TCellError and leaves `value` unchanged.
void TransferParam(TFormState& form, TTransfer direction, std::string_view key, double& value);
// TransferParam for every binding, in binding order.
void TransferParams(TFormState& form, TTransfer direction, TInput& input);

// Record to controls (done once at start-up): parameter cells, titles, list positions, the two
// grids. Rows beyond the counts, and tendons with fewer than one strand, are cleared.
void InputToUI(const TInput& input, TFormState& form);

// Controls to record, as every calculation starts: parameters in grid order, then titles and
// lists, then the tendon rows, then the load rows; the first faulty cell throws TCellError and the
// record is left as it was. Empty grid rows are closed up.
void UIToInput(const TFormState& form, TInput& input);

// The tendon grid row (counted from 0) whose cells become row `tendon` of the record, -1 when
// there is none: UIToInput closes up the rows whose strand cell is blank.
int TendonGridRow(const TFormState& form, int tendon);

// The load grid row (counted from 0) whose cells become point load `load` of the record, -1 when
// there is none: UIToInput closes up the rows whose distance cell is blank.
int LoadGridRow(const TFormState& form, int load);

// The controls right after start-up: SetDefaults followed by InputToUI.
TFormState StartupForm();

} // namespace velmora
