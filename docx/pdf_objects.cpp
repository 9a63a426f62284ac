// The objects of a PDF file: a lexer of values, and the file's objects found through its
// cross-reference tables.
#include "pdf_objects.h"

#include "uOffice.h"

#include <charconv>
#include <set>

namespace velmora::pdf {
namespace {

// Parses PDF values from a text and finds its numbered objects, each parsed at the first request
// and then kept. The constructor maps object numbers to offsets from the tables that startxref
// leads to, or by a scan when those give nothing. Object looks an offset up, runs a lexer from
// there and caches the result; Resolve and Get go through it for references. The text is held as a
// view, so it must outlive the TPdfFile. Malformed values throw through Unreadable, while an
// object that is not found reads as null.
constexpr int MaxXrefSections = 64; // updates of one file, each with its own table

// The six white-space characters of PDF; isspace would differ, since it takes a vertical tab and
// refuses the null byte.
bool IsWhite(char c) {
    return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\0';
}

// A delimiter ends a word without belonging to it, so "/Type/Page" reads as two names.
bool IsDelimiter(char c) {
    return c == '(' || c == ')' || c == '<' || c == '>' || c == '[' || c == ']' || c == '{' ||
           c == '}' || c == '/' || c == '%';
}

bool IsRegular(char c) {
    return !IsWhite(c) && !IsDelimiter(c);
}

// Returns -1 for anything but a hex digit, so one call both tests and converts: 'A' gives 10, '7'
// gives 7.
int HexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// Reads values from the text at a position.
class TPdfLexer {
public:
    // The position may be at most the text's length: substr throws std::out_of_range beyond it.
    TPdfLexer(std::string_view text, std::size_t pos) : Text(text), Pos(pos) {}

    std::size_t Position() const { return Pos; }

    void SkipWhite() {
        while (Pos < Text.size()) {
            if (IsWhite(Text[Pos])) {
                ++Pos;
            } else if (Text[Pos] == '%') {
                // Stops at the line end, which the outer loop then skips as white space.
                while (Pos < Text.size() && Text[Pos] != '\n' && Text[Pos] != '\r') {
                    ++Pos;
                }
            } else {
                return;
            }
        }
    }

    // The next run of regular characters ("obj", "xref", "123"), or empty.
    std::string_view Word() {
        SkipWhite();
        const std::size_t from = Pos;
        // A delimiter is left unread, so "obj<<" gives "obj" and the dictionary is still there for
        // Value.
        while (Pos < Text.size() && IsRegular(Text[Pos])) {
            ++Pos;
        }
        return Text.substr(from, Pos - from);
    }

    // A failed call has still consumed the word and may have changed value: "12a" stores 12 and
    // returns false. A caller that goes on after a failure must return to a position saved before.
    bool Integer(long long& value) {
        const std::string_view word = Word();
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        return !word.empty() && error == std::errc() && end == word.data() + word.size();
    }

    // The outermost value has depth 0 and each enclosing array or dictionary adds one, so depth 65
    // throws. This bounds the recursion through Array and Dictionary.
    TPdfObj Value(int depth = 0) {
        if (depth > MaxNesting) {
            Unreadable("predubok ugniježđeni objekt");
        }
        SkipWhite();
        if (Pos >= Text.size()) {
            Unreadable("tekst završava usred objekta");
        }
        const char c = Text[Pos];
        // Tested before the single '<', or a dictionary would be taken for a hex string.
        if (c == '<' && Pos + 1 < Text.size() && Text[Pos + 1] == '<') {
            Pos += 2;
            return Dictionary(depth);
        }
        if (c == '<') {
            ++Pos;
            return HexString();
        }
        if (c == '(') {
            ++Pos;
            return LiteralString();
        }
        if (c == '[') {
            ++Pos;
            return Array(depth);
        }
        if (c == '/') {
            ++Pos;
            return Name();
        }
        return NumberOrKeyword();
    }

private:
    std::string_view Text;
    // Moves forward only, except in NumberOrKeyword, which steps back after a look-ahead that
    // found no reference.
    std::size_t Pos;

    // Keys and Items grow together, so the k-th key belongs to the k-th item. A repeated key is
    // stored twice, and TPdfObj::Get returns the first.
    TPdfObj Dictionary(int depth) {
        TPdfObj dict;
        dict.Kind = TPdfKind::Dict;
        while (true) {
            SkipWhite();
            // Near the end of the text substr just returns fewer characters, so the comparison
            // needs no bounds check.
            if (Text.substr(Pos, 2) == ">>") {
                Pos += 2;
                return dict;
            }
            if (Pos >= Text.size() || Text[Pos] != '/') {
                Unreadable("ključ rječnika nije ime");
            }
            ++Pos;
            dict.Keys.push_back(Name().Text);
            dict.Items.push_back(Value(depth + 1));
        }
    }

    // An unclosed array needs no check here, because Value throws at the end of the text. "[1 0 R
    // 5]" gives two items, a reference to object 1 and the number 5.
    TPdfObj Array(int depth) {
        TPdfObj array;
        array.Kind = TPdfKind::Array;
        while (true) {
            SkipWhite();
            if (Pos < Text.size() && Text[Pos] == ']') {
                ++Pos;
                return array;
            }
            array.Items.push_back(Value(depth + 1));
        }
    }

    TPdfObj Name() {
        TPdfObj name;
        name.Kind = TPdfKind::Name;
        while (Pos < Text.size() && IsRegular(Text[Pos])) {
            // '#' and two hex digits stand for one byte, so "A#20B" becomes "A B"; a '#' without
            // them is kept as it is.
            if (Text[Pos] == '#' && Pos + 2 < Text.size() && HexValue(Text[Pos + 1]) >= 0 &&
                HexValue(Text[Pos + 2]) >= 0) {
                name.Text +=
                    static_cast<char>(HexValue(Text[Pos + 1]) * 16 + HexValue(Text[Pos + 2]));
                Pos += 3;
            } else {
                name.Text += Text[Pos++];
            }
        }
        return name;
    }

    TPdfObj HexString() {
        TPdfObj string;
        string.Kind = TPdfKind::String;
        // The first digit of a pair, or -1 between pairs. "<48 656>" gives 0x48, 0x65 and, from
        // the single 6 left over, 0x60.
        int high = -1;
        while (Pos < Text.size() && Text[Pos] != '>') {
            const int digit = HexValue(Text[Pos++]);
            if (digit < 0) {
                continue; // blanks between the digits
            }
            if (high < 0) {
                high = digit;
            } else {
                string.Text += static_cast<char>(high * 16 + digit);
                high = -1;
            }
        }
        if (Pos >= Text.size()) {
            Unreadable("niz nije zatvoren");
        }
        ++Pos;
        if (high >= 0) {
            string.Text += static_cast<char>(high * 16); // an odd last digit is followed by 0
        }
        return string;
    }

    TPdfObj LiteralString() {
        TPdfObj string;
        string.Kind = TPdfKind::String;
        // Counts the parenthesis the caller has already passed. Inner pairs are part of the
        // string: "(a(b)c)" gives "a(b)c", and only the one that brings the count to 0 is left
        // out.
        int open = 1;
        while (Pos < Text.size()) {
            const char c = Text[Pos++];
            if (c == '(') {
                ++open;
            } else if (c == ')') {
                if (--open == 0) {
                    return string;
                }
            } else if (c == '\\' && Pos < Text.size()) {
                // Taken here, an escaped parenthesis does not reach the count above.
                const char e = Text[Pos++];
                switch (e) {
                // In these cases continue goes on with the while loop, past the octal and plain
                // handling below the switch.
                case 'n':
                    string.Text += '\n';
                    continue;
                case 'r':
                    string.Text += '\r';
                    continue;
                case 't':
                    string.Text += '\t';
                    continue;
                case 'b':
                    string.Text += '\b';
                    continue;
                case 'f':
                    string.Text += '\f';
                    continue;
                case '\r':
                    // A carriage return and line feed together are one line end.
                    if (Pos < Text.size() && Text[Pos] == '\n') {
                        ++Pos;
                    }
                    continue; // a line continued
                case '\n':
                    continue;
                default:
                    break;
                }
                // One to three octal digits: "\101" gives 65, the letter A, and "\53x" gives 43, a
                // plus sign, followed by x.
                if (e >= '0' && e <= '7') {
                    int code = e - '0';
                    for (int k = 0;
                         k < 2 && Pos < Text.size() && Text[Pos] >= '0' && Text[Pos] <= '7'; ++k) {
                        code = code * 8 + (Text[Pos++] - '0');
                    }
                    // Three digits can reach 511, so the high bits are dropped: "\777" gives 0xFF.
                    string.Text += static_cast<char>(code & 0xFF);
                } else {
                    // For other characters only the backslash goes, which covers "\(", "\)" and
                    // "\\".
                    string.Text += e;
                }
                continue;
            }
            string.Text += c;
        }
        Unreadable("niz nije zatvoren");
    }

    // A number, "n g R" (a reference), true, false or null.
    TPdfObj NumberOrKeyword() {
        const std::string_view word = Word();
        TPdfObj value;
        if (word == "true" || word == "false") {
            value.Kind = TPdfKind::Bool;
            value.Number = word == "true" ? 1 : 0;
            return value;
        }
        if (word == "null") {
            // A fresh TPdfObj already has the kind Null.
            return value;
        }
        // from_chars takes no plus sign; PDF writers may.
        const std::string_view digits = !word.empty() && word[0] == '+' ? word.substr(1) : word;
        double number = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(),
                                                  number, std::chars_format::fixed);
        // The whole word must be a number; with the fixed format "1e5" stops at the e and is
        // refused. An empty word, as at a stray ')', is refused too, so the loops of Array and
        // Dictionary cannot stand still.
        if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) {
            Unreadable("neočekivan znak");
        }
        value.Kind = TPdfKind::Number;
        value.Number = number;
        // An object number followed by a generation and R is a reference.
        const std::size_t after = Pos;
        long long generation = 0;
        // The order matters, as both calls consume a word. "12 0 R" becomes a reference with
        // Number 12, its generation dropped; a number with a point is never tried.
        if (word.find('.') == std::string_view::npos && Integer(generation) && Word() == "R") {
            value.Kind = TPdfKind::Ref;
            return value;
        }
        // In "[1 2 3]" the look-ahead after 1 has read 2 and 3; going back lets them be read as
        // items.
        Pos = after;
        return value;
    }
};

} // namespace

// The full stop is added here, so why comes without one. Being noreturn, it lets a function such
// as LiteralString end in this call.
[[noreturn]] void Unreadable(std::string_view why) {
    throw TOfficeError("PDF se ne može pročitati: " + std::string(why) + ".");
}

TPdfFile::TPdfFile(std::string_view text) : Text(text) {
    if (Text.substr(0, 5) != "%PDF-") {
        Unreadable("datoteka nije PDF");
    }
    if (!ReadXrefTables()) {
        ScanObjects();
    }
}

// Follows one reference, not a chain. The result is either the argument itself or an entry of
// Parsed, whose address stays valid as long as the file object, since std::map does not move its
// entries.
const TPdfObj& TPdfFile::Resolve(const TPdfObj& value) {
    if (value.Kind != TPdfKind::Ref) {
        return value;
    }
    return Object(static_cast<long long>(value.Number));
}

// The dictionary may itself be given as a reference. A missing key gives nullptr, but a key that
// refers to a missing object gives a null value, so callers check Kind as well.
const TPdfObj* TPdfFile::Get(const TPdfObj& dict, std::string_view key) {
    const TPdfObj* value = Resolve(dict).Get(key);
    return value != nullptr ? &Resolve(*value) : nullptr;
}

const TPdfObj& TPdfFile::Object(long long number) {
    const auto cached = Parsed.find(number);
    if (cached != Parsed.end()) {
        return cached->second;
    }
    TPdfObj& slot = Parsed[number]; // null until parsed; a reference to itself stays null
    const auto at = Offsets.find(number);
    if (at == Offsets.end() || at->second >= Text.size()) {
        return slot;
    }
    TPdfLexer lexer(Text, at->second);
    long long n = 0;
    long long generation = 0;
    // The offset must lead to this very object, as "7 0 obj" for number 7; otherwise it stays
    // null, and the cached null answers later calls.
    if (!lexer.Integer(n) || n != number || !lexer.Integer(generation) || lexer.Word() != "obj") {
        return slot;
    }
    // References inside the value stay references, so objects that refer to each other do not
    // recurse here.
    slot = lexer.Value();
    return slot;
}

// The table at the last startxref and those of earlier updates (/Prev); an object keeps the
// newest offset. False when there is no classic table to read.
bool TPdfFile::ReadXrefTables() {
    const std::size_t start = Text.rfind("startxref");
    if (start == std::string_view::npos) {
        return false;
    }
    // 9 is the length of "startxref".
    TPdfLexer lexer(Text, start + 9);
    long long offset = 0;
    if (!lexer.Integer(offset)) {
        return false;
    }
    std::set<long long> seen;
    bool first = true;
    // The offset must lie in the text and be new, which ends a /Prev chain that loops, and at most
    // MaxXrefSections sections are read.
    while (offset >= 0 && static_cast<std::size_t>(offset) < Text.size() &&
           seen.insert(offset).second && seen.size() <= MaxXrefSections) {
        TPdfObj trailer;
        if (!ReadXrefSection(static_cast<std::size_t>(offset), trailer)) {
            // A failure in the first section leads to the scan; in a later one, what the newer
            // sections gave is kept.
            return !first;
        }
        if (first) {
            // The first section read is the newest, so its trailer is the one kept.
            TrailerDict = trailer;
            first = false;
        }
        const TPdfObj* prev = trailer.Get("Prev");
        if (prev == nullptr || prev->Kind != TPdfKind::Number) {
            break;
        }
        offset = static_cast<long long>(prev->Number);
    }
    return !first;
}

// A cross-reference stream starts with an object number instead of "xref", so it returns false
// here. Entries stored before a failure stay in Offsets.
bool TPdfFile::ReadXrefSection(std::size_t offset, TPdfObj& trailer) {
    TPdfLexer lexer(Text, offset);
    if (lexer.Word() != "xref") {
        return false;
    }
    while (true) {
        const std::size_t before = lexer.Position();
        long long firstNumber = 0;
        long long count = 0;
        if (!lexer.Integer(firstNumber) || !lexer.Integer(count)) {
            // The failed Integer has consumed the word, so a second lexer reads it again from the
            // saved position.
            TPdfLexer keyword(Text, before);
            if (keyword.Word() != "trailer") {
                return false;
            }
            trailer = keyword.Value();
            return trailer.Kind == TPdfKind::Dict;
        }
        if (firstNumber < 0 || count < 0 || count > static_cast<long long>(Text.size())) {
            return false;
        }
        for (long long k = 0; k < count; ++k) {
            long long entryOffset = 0;
            long long generation = 0;
            if (!lexer.Integer(entryOffset) || !lexer.Integer(generation)) {
                return false;
            }
            const std::string_view kind = lexer.Word();
            if (kind == "n") {
                // Sections are read newest first and emplace does not overwrite, so the newest
                // offset stays. In a subsection "3 2" the entries are objects 3 and 4. A negative
                // offset becomes a huge size_t, which Object refuses as outside the text.
                Offsets.emplace(firstNumber + k, static_cast<std::size_t>(entryOffset));
            } else if (kind != "f") {
                return false;
            }
        }
    }
}

// Without a table, every "n g obj" at the start of a line is taken, the last one of a number
// winning; the catalog then comes from a trailer if there is one.
void TPdfFile::ScanObjects() {
    for (std::size_t at = Text.find("obj"); at != std::string_view::npos;
         at = Text.find("obj", at + 3)) {
        std::size_t begin = at;
        int numbers = 0;
        // Walks back over the generation, then the object number. In "12 0 obj" begin moves from
        // the o to the 0 and then to the 1. "endobj" has no digit before its "obj" and stops at
        // once.
        while (numbers < 2) {
            while (begin > 0 && IsWhite(Text[begin - 1])) {
                --begin;
            }
            const std::size_t end = begin;
            while (begin > 0 && Text[begin - 1] >= '0' && Text[begin - 1] <= '9') {
                --begin;
            }
            if (begin == end) {
                break;
            }
            ++numbers;
        }
        const bool atLineStart = begin == 0 || Text[begin - 1] == '\n' || Text[begin - 1] == '\r';
        if (numbers == 2 && atLineStart) {
            TPdfLexer lexer(Text, begin);
            long long number = 0;
            if (lexer.Integer(number)) {
                // Assignment lets a later object replace an earlier one, unlike the emplace for
                // tables, because the scan runs from the oldest to the newest.
                Offsets[number] = begin;
            }
        }
    }
    // Without a trailer TrailerDict stays null, and any key looked up in it gives nullptr.
    const std::size_t trailer = Text.rfind("trailer");
    if (trailer != std::string_view::npos) {
        TPdfLexer lexer(Text, trailer + 7);
        TrailerDict = lexer.Value();
    }
}

} // namespace velmora::pdf
