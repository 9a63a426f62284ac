// The formula notation parsed by recursive descent into Office Math (OMML) elements.
#include "uOmml.h"
#include "uText.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace velmora {
namespace {

// How a piece of text is shown: math (letters italic), plain (upright) or ordinary text.
enum TRunStyle { StyleMath = 0, StylePlain = 1, StyleNormal = 2 };

constexpr char32_t MinusSign = 0x2212;
constexpr char32_t ThinSpace = 0x2009;
constexpr char32_t EmSpace = 0x2003;

bool IsAsciiLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// One formula being converted. Src is UTF-8; Pos is the 0-based index of the next byte.
// The upright flag is false at the top level and true inside scripts and n-ary limits, so in
// "f_{ck}" the base is italic and the index upright, as Eurocode notation writes it.
// Every operation appends its elements to `out`, so a deeply nested formula is not copied
// once per level.
class TTex {
public:
    std::string Convert(std::string_view text);

private:
    std::string_view Src;
    std::size_t Pos = 0;
    int Depth = 0; // scripted items being parsed, one inside the other

    void SkipSpaces();
    char Peek();
    static void MathRun(std::string& out, std::string_view text, TRunStyle style);
    std::string RawGroup();
    void Argument(std::string& out, bool upright);
    void Script(std::string& out, std::string_view tag);
    void Scripted(std::string& out, bool upright);
    void Atom(std::string& out, bool upright);
    void Sequence(std::string& out, bool upright, bool stopAtBrace);
    void Command(std::string& out, bool upright);
    void Nary(std::string& out, std::string_view sign, bool upright);
    void Number(std::string& out);
    std::string NextChar();
    void FlatItem(std::string& out);
};

// Counts one level of nesting for as long as the item at that level is being parsed.
class TLevel {
public:
    explicit TLevel(int& depth) : Depth(depth) { ++Depth; }
    ~TLevel() { --Depth; }
    TLevel(const TLevel&) = delete;
    TLevel& operator=(const TLevel&) = delete;

private:
    int& Depth;
};

std::string TTex::Convert(std::string_view text) {
    Src = text;
    Pos = 0;
    Depth = 0;
    std::string out;
    Sequence(out, false, false);
    return out;
}

// Only the blank separates tokens; a tab is a character of its own.
void TTex::SkipSpaces() {
    while (Pos < Src.size() && Src[Pos] == ' ') {
        ++Pos;
    }
}

// NUL marks the end of the formula (an embedded NUL ends it as well).
char TTex::Peek() {
    SkipSpaces();
    return Pos < Src.size() ? Src[Pos] : '\0';
}

// `text` is already UTF-8 and XML-safe.
void TTex::MathRun(std::string& out, std::string_view text, TRunStyle style) {
    out += "<m:r>";
    if (style == StylePlain) {
        out += "<m:rPr><m:sty m:val=\"p\"/></m:rPr>";
    } else if (style == StyleNormal) {
        out += "<m:rPr><m:nor/></m:rPr>";
    }
    out += "<w:rPr><w:rFonts w:ascii=\"Cambria Math\" w:hAnsi=\"Cambria Math\"/></w:rPr>"
           "<m:t xml:space=\"preserve\">";
    out += text;
    out += "</m:t></m:r>";
}

// The raw text between a "{" and its matching "}" (inner braces included); empty and nothing
// consumed when no "{" follows. A missing "}" takes the rest of the formula.
std::string TTex::RawGroup() {
    if (Peek() != '{') {
        return {};
    }
    ++Pos;
    const std::size_t start = Pos;
    std::size_t level = 1;
    for (; Pos < Src.size(); ++Pos) {
        if (Src[Pos] == '{') {
            ++level;
        } else if (Src[Pos] == '}' && --level == 0) {
            const std::string_view raw = Src.substr(start, Pos - start);
            ++Pos;
            return std::string(raw);
        }
    }
    return std::string(Src.substr(start));
}

// A brace group, or else one scripted item: "\frac12" has the numerator 12 and an empty
// denominator, "\frac ab" the numerator a and the denominator b.
void TTex::Argument(std::string& out, bool upright) {
    if (Peek() == '{') {
        ++Pos;
        Sequence(out, upright, true);
        return;
    }
    Scripted(out, upright);
}

// A subscript or superscript: its sign, then an argument set upright, wrapped in `tag`.
void TTex::Script(std::string& out, std::string_view tag) {
    ++Pos;
    out += "<m:";
    out += tag;
    out += '>';
    Argument(out, true);
    out += "</m:";
    out += tag;
    out += '>';
}

// An atom with an optional subscript and superscript, in either order. The element around the
// base is known only after the scripts, so it is inserted in place; nothing is copied to a
// temporary string.
void TTex::Scripted(std::string& out, bool upright) {
    // Every nested construct passes through here, so this bound keeps the recursion shallow.
    if (Depth >= MaxTexDepth) {
        FlatItem(out);
        return;
    }
    const TLevel level(Depth);

    const std::size_t baseStart = out.size();
    Atom(out, upright);
    const std::size_t baseEnd = out.size();
    bool hasSub = false;
    bool hasSup = false;
    if (Peek() == '_') {
        hasSub = true;
        Script(out, "sub");
    }
    if (Peek() == '^') {
        hasSup = true;
        const std::size_t supStart = out.size();
        Script(out, "sup");
        if (!hasSub && Peek() == '_') {
            hasSub = true;
            const std::size_t subStart = out.size();
            Script(out, "sub");
            // OMML wants the subscript first.
            std::rotate(out.begin() + static_cast<std::ptrdiff_t>(supStart),
                        out.begin() + static_cast<std::ptrdiff_t>(subStart), out.end());
        }
    }
    if (!hasSub && !hasSup) {
        return; // the base alone
    }

    const std::string_view element = hasSub && hasSup ? "sSubSup" : hasSub ? "sSub" : "sSup";
    out.insert(baseEnd, "</m:e>");
    out.insert(baseStart, "<m:" + std::string(element) + "><m:e>");
    out += "</m:";
    out += element;
    out += '>';
}

// Every atom except the one at the end of the formula consumes at least one byte.
void TTex::Atom(std::string& out, bool upright) {
    const char c = Peek();
    if (c == '\0') {
        return;
    }
    if (c == '{') {
        ++Pos;
        Sequence(out, upright, true);
    } else if (c == '\\') {
        Command(out, upright);
    } else if (IsDigit(c)) {
        Number(out);
    } else if (c == '-') {
        ++Pos;
        MathRun(out, Utf8Char(MinusSign), StylePlain);
    } else if (IsAsciiLetter(c)) {
        ++Pos;
        MathRun(out, Src.substr(Pos - 1, 1), upright ? StylePlain : StyleMath);
    } else {
        MathRun(out, NextChar(), StylePlain);
    }
}

// Items up to the matching "}" (stop-at-brace) or to the end; a stray "}" at the top level is
// dropped.
void TTex::Sequence(std::string& out, bool upright, bool stopAtBrace) {
    for (char c = Peek(); c != '\0'; c = Peek()) {
        if (c == '}') {
            ++Pos;
            if (stopAtBrace) {
                return;
            }
            continue;
        }
        Scripted(out, upright);
    }
}

// A backslash and the run of ASCII letters after it; Pos is at the backslash.
void TTex::Command(std::string& out, bool upright) {
    ++Pos;
    const std::size_t start = Pos;
    while (Pos < Src.size() && IsAsciiLetter(Src[Pos])) {
        ++Pos;
    }
    const std::string_view name = Src.substr(start, Pos - start);

    if (name.empty()) {
        if (Pos >= Src.size()) {
            return; // a backslash as the last character is dropped
        }
        if (Src[Pos] == ',') {
            ++Pos;
            MathRun(out, Utf8Char(ThinSpace), StyleNormal);
        } else if (Src[Pos] == ';') {
            ++Pos;
            MathRun(out, Utf8Char(EmSpace), StyleNormal);
        } else {
            MathRun(out, NextChar(), StylePlain); // "\{" is a literal brace
        }
    } else if (name == "frac") {
        out += "<m:f><m:num>";
        Argument(out, upright);
        out += "</m:num><m:den>";
        Argument(out, upright);
        out += "</m:den></m:f>";
    } else if (name == "sqrt") {
        out += "<m:rad><m:radPr><m:degHide m:val=\"1\"/></m:radPr><m:deg/><m:e>";
        Argument(out, upright);
        out += "</m:e></m:rad>";
    } else if (name == "text") {
        MathRun(out, XmlText(RawGroup()), StyleNormal);
    } else if (name == "p") {
        out += "<m:d><m:e>";
        Argument(out, upright);
        out += "</m:e></m:d>";
    } else if (name == "b") {
        out += "<m:d><m:dPr><m:begChr m:val=\"[\"/><m:endChr m:val=\"]\"/></m:dPr><m:e>";
        Argument(out, upright);
        out += "</m:e></m:d>";
    } else if (name == "int") {
        Nary(out, Utf8Char(0x222B), upright);
    } else if (name == "sum") {
        Nary(out, Utf8Char(0x2211), upright);
    } else if (const std::int32_t code = SymCode(name); code != 0) {
        MathRun(out, Utf8Char(static_cast<char32_t>(code)), upright ? StylePlain : StyleMath);
    } else {
        // Function names such as \max are written upright as they stand.
        MathRun(out, XmlText(name), StylePlain);
    }
}

// "\int" or "\sum": lower limit, then upper limit (only in this order), then the body; limits
// under and over the sign, an empty limit hidden (the flags go in once the limits are read).
void TTex::Nary(std::string& out, std::string_view sign, bool upright) {
    out += "<m:nary><m:naryPr><m:chr m:val=\"";
    out += sign;
    out += "\"/><m:limLoc m:val=\"undOvr\"/>";
    const std::size_t flagsAt = out.size();
    out += "</m:naryPr><m:sub>";
    const std::size_t lowerStart = out.size();
    if (Peek() == '_') {
        ++Pos;
        Argument(out, true);
    }
    const bool lowerEmpty = out.size() == lowerStart;
    out += "</m:sub><m:sup>";
    const std::size_t upperStart = out.size();
    if (Peek() == '^') {
        ++Pos;
        Argument(out, true);
    }
    const bool upperEmpty = out.size() == upperStart;
    out += "</m:sup><m:e>";

    std::string flags;
    if (lowerEmpty) {
        flags += "<m:subHide m:val=\"1\"/>";
    }
    if (upperEmpty) {
        flags += "<m:supHide m:val=\"1\"/>";
    }
    out.insert(flagsAt, flags);

    Argument(out, upright);
    out += "</m:e></m:nary>";
}

// Digits, with a "," or "." that is followed by a digit: "0,30" and "1.5" are one run each,
// while in "12, 5" the comma stands alone.
void TTex::Number(std::string& out) {
    const std::size_t start = Pos;
    while (Pos < Src.size()) {
        const char c = Src[Pos];
        const bool separator =
            (c == ',' || c == '.') && Pos + 1 < Src.size() && IsDigit(Src[Pos + 1]);
        if (!IsDigit(c) && !separator) {
            break;
        }
        ++Pos;
    }
    MathRun(out, Src.substr(start, Pos - start), StylePlain);
}

// Consumes one character (a whole UTF-8 sequence, or one byte of a broken one) and returns it
// escaped; a character that XML forbids comes back empty.
std::string TTex::NextChar() {
    const std::size_t start = Pos;
    DecodeUtf8(Src, Pos);
    if (Pos <= start) {
        Pos = start + 1;
    }
    return XmlText(Src.substr(start, Pos - start));
}

// Beyond the nesting limit the next item is shown as it stands, as ordinary text: a whole
// brace group, or else one character.
void TTex::FlatItem(std::string& out) {
    const char c = Peek();
    if (c == '\0') {
        return;
    }
    if (c == '{') {
        MathRun(out, XmlText(RawGroup()), StyleNormal);
        return;
    }
    MathRun(out, NextChar(), StyleNormal);
}

} // namespace

std::string TexToOmml(std::string_view text) {
    TTex tex;
    return tex.Convert(text);
}

} // namespace velmora
