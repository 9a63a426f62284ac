// INI text with the profile functions' matching, trimming and update-in-place behaviour.
#include "uIni.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <stdexcept>

namespace velmora {

namespace {

// The profile functions' white space; ^Z is a DOS end-of-file mark that old files carry.
bool IsIniSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r' || c == '\x1A';
}

// Folds only A to Z and ignores the locale, so bytes of UTF-8 letters pass through unchanged and
// "Č" and "č" stay different names.
char FoldAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The whole text must be one number: "12 mm" stops before the end and gives nothing, as does empty
// text. Parsing into 64 bits lets the range test below see values beyond 32 bits: "0xFFFFFFFF"
// reads as 4294967295 and is refused rather than wrapped to -1.
std::optional<std::int32_t> ParseInteger(std::string_view text) {
    std::int64_t value = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    std::from_chars_result result{};
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        result = std::from_chars(first + 2, last, value, 16);
        // from_chars accepts a minus sign; a hexadecimal value never has one.
        if (text[2] == '-') {
            return std::nullopt;
        }
    } else {
        // from_chars takes no plus sign, so it is skipped here. A second sign has to be refused by
        // hand, because "+-5" would otherwise go on as "-5" and be accepted.
        if (!text.empty() && text[0] == '+') {
            ++first;
            if (first != last && (*first == '-' || *first == '+')) {
                return std::nullopt;
            }
        }
        result = std::from_chars(first, last, value, 10);
    }
    if (result.ec != std::errc{} || result.ptr != last || first == last ||
        value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

} // namespace

// The size test comes first because std::equal with three iterators reads as many characters of b
// as a has.
bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return FoldAscii(x) == FoldAscii(y);
           });
}

// Names and values are kept as offsets into Raw, so the line can be written back exactly as it was
// read. For "  depth = 250 " the name starts at 2 with length 5 and the value at 10 with length 3.
TIniFile::TLine TIniFile::ParseLine(std::string_view raw) {
    TLine line;
    line.Raw = std::string(raw);
    std::size_t begin = 0;
    while (begin < raw.size() && IsIniSpace(raw[begin])) {
        ++begin;
    }
    if (begin == raw.size()) {
        return line;
    }
    // "[name]" up to the last "]"; without one the line is read as a key line.
    if (raw[begin] == '[') {
        // Searching from the end lets a name contain "]": "[a]b]" names the section "a]b". Text
        // after the last "]" is not part of the name but stays in Raw.
        const std::size_t close = raw.rfind(']');
        if (close != std::string_view::npos && close > begin) {
            line.IsHeader = true;
            line.NameBegin = begin + 1;
            line.NameLength = close - begin - 1;
            return line;
        }
    }
    std::size_t end = raw.size();
    while (end > begin && IsIniSpace(raw[end - 1])) {
        --end;
    }
    // The first "=" splits the line, so "a=b=c" has the name "a" and the value "b=c".
    const std::size_t equals = raw.substr(0, end).find('=', begin);
    if (equals == std::string_view::npos) {
        line.NameBegin = begin;
        line.NameLength = end - begin;
        return line;
    }
    std::size_t nameEnd = equals;
    while (nameEnd > begin && IsIniSpace(raw[nameEnd - 1])) {
        --nameEnd;
    }
    line.NameBegin = begin;
    line.NameLength = nameEnd - begin;
    std::size_t valueBegin = equals + 1;
    while (valueBegin < end && IsIniSpace(raw[valueBegin])) {
        ++valueBegin;
    }
    line.ValueBegin = valueBegin;
    line.ValueLength = end - valueBegin;
    return line;
}

// Sections_ always starts with one entry without a header, even for empty input, so every key line
// has a section to go to. Repeated headers are kept as separate sections in file order.
TIniFile::TIniFile(std::string_view bytes) {
    Sections_.emplace_back(); // the lines before the first section
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        std::size_t end = bytes.find('\n', pos);
        std::size_t next = 0;
        if (end == std::string_view::npos) {
            end = bytes.size();
            next = end;
        } else {
            next = end + 1;
            // When end equals pos the line is empty and the byte before it belongs to the previous
            // line, or lies before the text.
            if (end > pos && bytes[end - 1] == '\r') {
                --end;
            }
        }
        TLine line = ParseLine(bytes.substr(pos, end - pos));
        if (line.IsHeader) {
            Sections_.push_back(TSection{std::move(line), {}});
        } else {
            Sections_.back().Lines.push_back(std::move(line));
        }
        pos = next;
    }
}

// The first section of that name wins. Lines before the first header cannot be reached by any
// name, not even an empty one. The pointer refers into Sections_, so adding a section may
// invalidate it.
const TIniFile::TSection* TIniFile::FindSection(std::string_view name) const {
    for (const TSection& section : Sections_) {
        if (section.Header && SameNameIgnoringCase(section.Header->Name(), name)) {
            return &section;
        }
    }
    return nullptr;
}

std::optional<std::string> TIniFile::Read(std::string_view section, std::string_view key) const {
    const TSection* found = FindSection(section);
    if (found == nullptr) {
        return std::nullopt;
    }
    for (const TLine& line : found->Lines) {
        if (line.NameLength == 0 || !SameNameIgnoringCase(line.Name(), key)) {
            continue;
        }
        // A key without "=" counts as having no value and ends the search, even if the same key
        // follows later with one. "key=" differs: it gives an empty string.
        if (line.ValueBegin == std::string::npos) {
            return std::nullopt;
        }
        std::string_view value =
            std::string_view(line.Raw).substr(line.ValueBegin, line.ValueLength);
        // One pair of enclosing quotes, single or double, is not part of the value.
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
            value.back() == value.front()) {
            value = value.substr(1, value.size() - 2);
        }
        return std::string(value);
    }
    return std::nullopt;
}

// The fallback stands in only for a missing value; a key that is present but empty returns an
// empty string.
std::string TIniFile::ReadString(std::string_view section, std::string_view key,
                                 std::string_view fallback) const {
    std::optional<std::string> value = Read(section, key);
    return value ? std::move(*value) : std::string(fallback);
}

std::int32_t TIniFile::ReadInteger(std::string_view section, std::string_view key,
                                   std::int32_t fallback) const {
    const std::optional<std::string> value = Read(section, key);
    if (!value) {
        return fallback;
    }
    // Text that is not a whole 32-bit number gives the fallback too.
    return ParseInteger(*value).value_or(fallback);
}

// Changes the first matching key of the first matching section, the same one Read finds, and
// otherwise adds what is missing. A line break is refused before anything is touched, since it
// would split the entry into two lines when the text is read again.
void TIniFile::Write(std::string_view section, std::string_view key, std::string_view value) {
    if (value.find_first_of("\r\n") != std::string_view::npos) {
        throw std::invalid_argument("an INI value cannot hold a line break");
    }
    if (Sections_.empty()) {
        Sections_.emplace_back();
    }
    auto found = std::find_if(Sections_.begin(), Sections_.end(), [section](const TSection& s) {
        return s.Header && SameNameIgnoringCase(s.Header->Name(), section);
    });
    if (found == Sections_.end()) {
        // A new section at the end, set off from what stands before it by a blank line.
        const TSection& last = Sections_.back();
        // An empty headerless section counts as blank, so a new file does not begin with an empty
        // line; a header with no lines below it does not.
        const bool lastIsBlank = last.Lines.empty() ? !last.Header : last.Lines.back().IsBlank();
        if (!lastIsBlank) {
            Sections_.back().Lines.push_back(ParseLine(""));
        }
        Sections_.push_back(TSection{ParseLine("[" + std::string(section) + "]"), {}});
        // push_back may move the sections, so the iterator is taken afresh.
        found = Sections_.end() - 1;
    }
    std::vector<TLine>& lines = found->Lines;
    for (TLine& line : lines) {
        // The line is rebuilt as "key=value", so spaces around the old "=" and indentation are
        // dropped.
        if (line.NameLength != 0 && SameNameIgnoringCase(line.Name(), key)) {
            // The key keeps the spelling it has in the file.
            line = ParseLine(std::string(line.Name()) + "=" + std::string(value));
            return;
        }
    }
    // After the section's last non-blank line, so the blank line before the next section stays.
    auto at = lines.end();
    // For the lines "a=1" and "" the new key goes between them; if all lines are blank it lands
    // right under the header.
    while (at != lines.begin() && (at - 1)->IsBlank()) {
        --at;
    }
    lines.insert(at, ParseLine(std::string(key) + "=" + std::string(value)));
}

// Every line ends in CR LF, whatever ending it was read with, including a last line that had none.
std::string TIniFile::Bytes() const {
    std::string out;
    for (const TSection& section : Sections_) {
        if (section.Header) {
            out += section.Header->Raw;
            out += "\r\n";
        }
        for (const TLine& line : section.Lines) {
            out += line.Raw;
            out += "\r\n";
        }
    }
    return out;
}

} // namespace velmora
