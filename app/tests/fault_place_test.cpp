// The cell behind each validation message: the window selects it, so a user sees what to mend.
#include "uFaultPlace.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace velmora {
namespace {

using W = TCellPlace::TWhere;

// The row is looked up by key, so the expectations hold when the parameter table is reordered. The
// column is 0 because a parameter has a single value cell.
TCellPlace Param(std::string_view key) {
    return {W::Param, TFormState().FindKey(key), 0};
}

// Every message validation gives, from a form a user could type, and the cell it points at.
TEST(ValidationPlace, EveryValidationMessageNamesItsCell) {
    // Break alters a fresh startup form and is a plain function pointer, so its lambdas cannot
    // capture anything. An empty Place means that no cell is expected for the message.
    struct TCase {
        const char* Name;
        void (*Break)(TFormState&);
        std::string_view Message;
        std::optional<TCellPlace> Place;
    };
    const TCase cases[] = {
        {"tendon at midspan above the section",
         [](TFormState& f) {
             // The cells are the strand count, the height at midspan and the height at the end.
             // The 5000 is the fault, hence column 1; rows and columns in a place count from 0.
             f.Tendons[3] = {"4", "5000", "100"};
         },
         "Položaj natege (sredina) mora biti unutar visine presjeka.", TCellPlace{W::Tendon, 3, 1}},
        {"the last of two faulty tendons, behind an empty row",
         [](TFormState& f) {
             // Rows 0 and 5 both break the midspan rule, and the later one is expected. The place
             // must be the row in the grid, not the tendon's rank among the filled rows.
             f.Tendons[0][1] = "-5";
             f.Tendons[5] = {"3", "0", "100"};
         },
         "Položaj natege (sredina) mora biti unutar visine presjeka.", TCellPlace{W::Tendon, 5, 1}},
        {"tendon at the end below the section", [](TFormState& f) { f.Tendons[1][2] = "-1"; },
         "Položaj natege (kraj nosača) mora biti unutar visine presjeka.",
         TCellPlace{W::Tendon, 1, 2}},
        {"no tendon",
         [](TFormState& f) {
             // An empty count and a count of 0 must both read as no tendon. With nothing left to
             // point at, the first count cell is expected.
             f.Tendons[0][0] = "";
             f.Tendons[1][0] = "0";
         },
         "Nije zadana nijedna natega.", TCellPlace{W::Tendon, 0, 0}},
        {"flange narrower than the web", [](TFormState& f) { f.Value("Bf") = "300"; },
         "Širina pojasa mora biti veća od bw + 2·bv.", Param("Bf")},
        {"web of no width", [](TFormState& f) { f.Value("Bw") = "0"; },
         "Neispravna geometrija presjeka (h > hf + hv, bw > 0, hf > 0).", Param("Bw")},
        {"flange of no thickness", [](TFormState& f) { f.Value("Hf") = "0"; },
         "Neispravna geometrija presjeka (h > hf + hv, bw > 0, hf > 0).", Param("Hf")},
        {"beam too low", [](TFormState& f) { f.Value("H") = "200"; },
         "Neispravna geometrija presjeka (h > hf + hv, bw > 0, hf > 0).", Param("H")},
        {"no span", [](TFormState& f) { f.Value("L") = "0"; }, "Raspon mora biti veći od nule.",
         Param("L")},
        {"concrete class out of range",
         [](TFormState&) {}, // set on the record below: no list position gives it
         "fck mora biti između 12 i 90 MPa.", TCellPlace{W::List, static_cast<int>(TList::Fck), 0}},
        {"age at transfer", [](TFormState& f) { f.Value("T0") = "0"; },
         "Starost betona pri unosu sile mora biti veća od nule.", Param("T0")},
        {"humidity", [](TFormState& f) { f.Value("RH") = "10"; },
         "Relativna vlažnost mora biti između 20 i 100 %.", Param("RH")},
        {"strut angle", [](TFormState& f) { f.Value("CotT") = "3"; },
         "cot(theta) mora biti između 1,0 i 2,5.", Param("CotT")},
        {"stirrup spacing", [](TFormState& f) { f.Value("Sw") = "0"; },
         "Razmak spona mora biti veći od nule.", Param("Sw")},
        {"load beyond the span, behind an empty row",
         [](TFormState& f) {
             // The load at 3 is within the span and the one at 30 is not. The expected row 4
             // counts the empty rows between them, and column 0 is the position.
             f.Loads[0] = {"3", "10", "5"};
             f.Loads[4] = {"30", "10", "5"};
         },
         "Koncentrirana sila izvan raspona.", TCellPlace{W::Load, 4, 0}},
        {"an unknown message", [](TFormState&) {}, "Nešto drugo.", std::nullopt},
    };
    for (const TCase& c : cases) {
        // Each case starts from its own startup form, so a value broken in one cannot leak into
        // the next.
        TFormState form = StartupForm();
        c.Break(form);
        TInput input;
        SetDefaults(input);
        UIToInput(form, input);
        // This has to follow UIToInput, which would otherwise replace the value with that of the
        // chosen class. The highest class gives 90, so 95 can only be set directly on the record.
        if (c.Message.starts_with("fck")) {
            input.Fck = 95;
        }
        // The unknown message is not one that validation produces, so for that case only the
        // missing place is checked.
        if (c.Place) {
            // The message is the one validation gives for this input.
            EXPECT_EQ(Validate(input), c.Message) << c.Name;
        }
        // This runs for each case, and comparing optionals covers both outcomes: the same cell, or
        // none on either side.
        EXPECT_EQ(ValidationPlace(form, input, c.Message), c.Place) << c.Name;
    }
}

} // namespace
} // namespace velmora
