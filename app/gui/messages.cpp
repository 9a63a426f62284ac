// Croatian sentences before technical texts.
#include "messages.h"

#include "uCalc.h"
#include "uForm.h"

#include <new>

namespace velmora {

std::string CalculationFaultText(const std::exception& error) {
    if (dynamic_cast<const TCellError*>(&error) != nullptr) {
        return error.what();
    }
    if (dynamic_cast<const TCalcError*>(&error) != nullptr) {
        return std::string(CalcFaultSentence) + "\n" + error.what();
    }
    if (dynamic_cast<const std::bad_alloc*>(&error) != nullptr) {
        return "Proračun nije uspio: nema dovoljno memorije.";
    }
    return "Proračun nije uspio zbog neočekivane pogreške.\nPojedinosti: " +
           std::string(error.what());
}

} // namespace velmora
