// Conversion of the single-file report package into a .docx document.
#pragma once

#include <filesystem>
#include <string>

namespace velmora {

// Reads the flat package at xmlPath and writes it as a .docx (zip) at docxPath: every part at
// its name, base64 parts decoded, and "[Content_Types].xml" built from the content types the
// parts state. The document is written to a temporary file beside docxPath and renamed over
// it, so a failure leaves no half-written document (and an existing one untouched).
// Never throws. Returns true on success with errorText empty; otherwise false and errorText is
// "Word nije dostupan: " (the conversion cannot run at all) or "Greška pri radu s Wordom: "
// (reading the package or writing the document failed), followed by the system's message.
bool ConvertWithWord(const std::filesystem::path& xmlPath, const std::filesystem::path& docxPath,
                     std::string& errorText);

} // namespace velmora
