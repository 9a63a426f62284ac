// INI text with the semantics of the Windows profile functions that project files were written
// with: section and key names match case-insensitively (ASCII), a value is trimmed of surrounding
// blanks and of one pair of enclosing quotes, the first matching section and key win, and every
// line the program does not write stays as it was. The class works on bytes; the code page is the
// caller's business.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

class TIniFile {
public:
    TIniFile() = default;
    // Lines end at LF; a CR before the LF belongs to the line end. Any bytes are accepted.
    explicit TIniFile(std::string_view bytes);

    // The value as GetPrivateProfileString returns it, or nothing when the section or the key is
    // absent (a key line without "=" counts as absent).
    std::optional<std::string> Read(std::string_view section, std::string_view key) const;
    std::string ReadString(std::string_view section, std::string_view key,
                           std::string_view fallback) const;
    // Decimal, or hexadecimal after "0x"; anything else, or a value outside 32 bits, gives the
    // fallback.
    std::int32_t ReadInteger(std::string_view section, std::string_view key,
                             std::int32_t fallback) const;

    // Replaces the value of the first matching key, or adds the key after the last line of the
    // section, or adds the section at the end. The value must not hold a line break
    // (std::invalid_argument); section and key names are the caller's fixed names.
    void Write(std::string_view section, std::string_view key, std::string_view value);

    // The whole text with CR LF after every line.
    std::string Bytes() const;

private:
    struct TLine {
        std::string Raw;            // the line without its line end
        bool IsHeader = false;      // "[name]"
        std::size_t NameBegin = 0;  // section or key name within Raw
        std::size_t NameLength = 0; // 0 for a blank line
        std::size_t ValueBegin =
            std::string::npos; // value within Raw, blanks trimmed; npos: no "="
        std::size_t ValueLength = 0;
        bool IsBlank() const {
            return !IsHeader && NameLength == 0 && ValueBegin == std::string::npos;
        }
        std::string_view Name() const {
            return std::string_view(Raw).substr(NameBegin, NameLength);
        }
    };
    struct TSection {
        std::optional<TLine> Header; // none for the lines before the first section
        std::vector<TLine> Lines;
    };

    static TLine ParseLine(std::string_view raw);
    const TSection* FindSection(std::string_view name) const;

    std::vector<TSection> Sections_;
};

// Matches names the way the profile functions do for the ASCII letters.
bool SameNameIgnoringCase(std::string_view a, std::string_view b);

} // namespace velmora
