// The window's messages for faults that do not come with a sentence of their own: a Croatian
// sentence first, the technical or system text after it.
#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace velmora {

// The sentence a user understands before the technical text of an arithmetic fault.
inline constexpr std::string_view CalcFaultSentence =
    "Proračun nije uspio za ove ulazne podatke; provjerite raspon, opterećenja i natege.";

// The message for an error the calculation raised: a faulty cell's own message; an arithmetic
// fault (which names an internal field) after CalcFaultSentence; anything else after a sentence
// that says the calculation failed.
std::string CalculationFaultText(const std::exception& error);

} // namespace velmora
