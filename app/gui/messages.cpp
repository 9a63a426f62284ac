// Croatian sentences before technical texts.
#include "messages.h"

#include "uCalc.h"
#include "uForm.h"

#include <array>
#include <new>
#include <utility>

namespace velmora {

namespace {

// What the converter's prefixes say; both are followed by the system's message.
constexpr std::array<std::string_view, 2> ConverterPrefixes = {"Word nije dostupan: ",
                                                               "Greška pri radu s Wordom: "};

// libzip's messages, which reach the converter's text in English, and what they mean.
constexpr std::array<std::pair<std::string_view, std::string_view>, 9> ZipMessages = {{
    {"Failure to create temporary file",
     "u mapi dokumenta nije moguće stvoriti privremenu datoteku (provjerite smijete li pisati "
     "u tu mapu i ima li mjesta na disku)"},
    {"Renaming temporary file failed", "privremenu datoteku nije moguće preimenovati u dokument"},
    {"Closing zip archive failed", "dokument nije moguće zatvoriti"},
    {"Write error", "greška pri pisanju dokumenta"},
    {"Read error", "greška pri čitanju"},
    {"Can't open file", "dokument nije moguće otvoriti"},
    {"No such file", "mapa dokumenta ne postoji"},
    {"Malloc failure", "nema dovoljno memorije"},
    {"Not a zip archive", "na mjestu dokumenta je datoteka koja nije dokument"},
}};

} // namespace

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

std::string ConversionFailureText(const std::filesystem::path& document,
                                  std::string_view converterText) {
    std::string_view detail = converterText;
    for (const std::string_view prefix : ConverterPrefixes) {
        if (detail.starts_with(prefix)) {
            detail.remove_prefix(prefix.size());
            break;
        }
    }
    std::string text = "Dokument " + document.string() + " nije moguće zapisati";
    for (const auto& [english, croatian] : ZipMessages) {
        if (detail.find(english) != std::string_view::npos) {
            text += ": ";
            text += croatian;
            break;
        }
    }
    text += ".";
    if (!detail.empty()) {
        text += "\nPojedinosti: ";
        text += detail;
    }
    return text;
}

} // namespace velmora
