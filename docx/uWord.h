// The Word document (.docx) made from the single-file report package, by this program alone: no
// office suite is involved.
#pragma once

#include <filesystem>
#include <string>

namespace velmora {

// Reads the flat package at xmlPath and writes it as a .docx (zip) at docxPath: every part at
// its name, base64 parts decoded, and "[Content_Types].xml" built from the content types the
// parts state. The document is written to a temporary file beside docxPath and renamed over
// it, so a failure leaves no half-written document (and an existing one untouched).
// Never throws. Returns true on success with errorText empty; otherwise false and errorText is
// "Paket izvještaja nije moguće pretvoriti u .docx: " followed by what failed, in Croatian where
// the reason is known (the library's own English text then follows in parentheses).
bool PackageToDocx(const std::filesystem::path& xmlPath, const std::filesystem::path& docxPath,
                   std::string& errorText);

} // namespace velmora
