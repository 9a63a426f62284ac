// The formula notation parsed by recursive descent into a tree, which is then written as Office
// Math (OMML).
#include "omml_tree.h"
#include "uOmml.h"
#include "uText.h"

#include <cstddef>
#include <cstdint>
#include <utility>

namespace velmora {
namespace {

constexpr char32_t MinusSign = 0x2212;
constexpr char32_t ThinSpace = 0x2009;
constexpr char32_t EmSpace = 0x2003;
constexpr char32_t IntegralSign = 0x222B;
constexpr char32_t SumSign = 0x2211;

bool IsAsciiLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// One formula being parsed. Src is UTF-8; Pos is the 0-based index of the next byte.
// The upright flag is false at the top level and true inside scripts and n-ary limits, so in
// "f_{ck}" the base is italic and the index upright, as Eurocode notation writes it.
// Every operation returns the node of what it read, or NoTexNode when that writes nothing.
class TTex {
public:
    TTexTree Convert(std::string_view text);

private:
    std::string_view Src;
    std::size_t Pos = 0;
    int Depth = 0; // scripted items being parsed, one inside the other
    TTexTree Tree;

    void SkipSpaces();
    char Peek();
    TTexNodeId MathRun(std::string_view text, TRunStyle style);
    TTexNodeId SourceRun(std::size_t start, std::size_t size, TRunStyle style);
    std::string_view RawGroup();
    TTexNodeId Argument(bool upright);
    TTexNodeId Script();
    TTexNodeId Scripted(bool upright);
    TTexNodeId Atom(bool upright);
    TTexNodeId Sequence(bool upright, bool stopAtBrace);
    TTexNodeId Command(bool upright);
    TTexNodeId Nary(char32_t sign, bool upright);
    TTexNodeId Number();
    std::string NextChar();
    TTexNodeId FlatItem();

    TTexNodeId Add(TTexNode node);
    TTexNodeId AddWithText(TTexNode node, std::string_view text);
    TTexNodeId Wrap(TTexKind kind, TTexNodeId first, TTexNodeId second = NoTexNode,
                    TTexNodeId third = NoTexNode);
    void Append(TTexNodeId group, TTexNodeId item);

    // A "(" of a group still waiting for its ")", with the item before it.
    struct TOpenParen {
        TTexNodeId Before = NoTexNode;
        TTexNodeId Paren = NoTexNode;
    };
    bool IsRun(TTexNodeId id, std::string_view text) const;
    void AppendMatchingParens(TTexNodeId group, TTexNodeId item, std::vector<TOpenParen>& open);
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

TTexTree TTex::Convert(std::string_view text) {
    Src = text;
    Pos = 0;
    Depth = 0;
    Tree = {};
    // Nearly every node consumes at least one byte, so this is about one allocation each.
    Tree.Nodes.reserve(text.size() + 1);
    // The texts begin with the formula itself: a letter or a number is a slice of it.
    Tree.Texts.reserve(2 * text.size());
    Tree.Texts = text;
    Tree.Root = Sequence(false, false);
    return std::move(Tree);
}

TTexNodeId TTex::Add(TTexNode node) {
    Tree.Nodes.push_back(node);
    return static_cast<TTexNodeId>(Tree.Nodes.size() - 1);
}

TTexNodeId TTex::AddWithText(TTexNode node, std::string_view text) {
    node.TextAt = Tree.Texts.size();
    node.TextSize = text.size();
    Tree.Texts += text;
    return Add(node);
}

TTexNodeId TTex::Wrap(TTexKind kind, TTexNodeId first, TTexNodeId second, TTexNodeId third) {
    TTexNode node;
    node.Kind = kind;
    node.Parts = {first, second, third};
    return Add(node);
}

// Links an item at the end of a group; an item that writes nothing is left out.
void TTex::Append(TTexNodeId group, TTexNodeId item) {
    if (item == NoTexNode) {
        return;
    }
    TTexNode& g = Tree.Nodes[static_cast<std::size_t>(group)];
    if (g.Parts[0] == NoTexNode) {
        g.Parts[0] = item;
    } else {
        Tree.Nodes[static_cast<std::size_t>(g.Parts[1])].Next = item;
    }
    g.Parts[1] = item;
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
TTexNodeId TTex::MathRun(std::string_view text, TRunStyle style) {
    TTexNode node;
    node.Kind = TTexKind::Run;
    node.Style = style;
    return AddWithText(node, text);
}

// Text that stands in the formula as it is (ASCII letters and digits).
TTexNodeId TTex::SourceRun(std::size_t start, std::size_t size, TRunStyle style) {
    TTexNode node;
    node.Kind = TTexKind::Run;
    node.Style = style;
    node.TextAt = start;
    node.TextSize = size;
    return Add(node);
}

// The raw text between a "{" and its matching "}" (inner braces included); empty and nothing
// consumed when no "{" follows. A missing "}" takes the rest of the formula.
std::string_view TTex::RawGroup() {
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
            return raw;
        }
    }
    return Src.substr(start);
}

// A brace group, or else one scripted item: "\frac12" has the numerator 12 and an empty
// denominator, "\frac ab" the numerator a and the denominator b.
TTexNodeId TTex::Argument(bool upright) {
    if (Peek() == '{') {
        ++Pos;
        return Sequence(upright, true);
    }
    return Scripted(upright);
}

// A subscript or superscript: its sign, then an argument set upright.
TTexNodeId TTex::Script() {
    ++Pos;
    return Argument(true);
}

// An atom with an optional subscript and superscript, in either order ("x_{a}^{b}" and
// "x^{b}_{a}" are the same). A script is present once its sign is seen, even if empty.
TTexNodeId TTex::Scripted(bool upright) {
    // Every nested construct passes through here, so this bound keeps the recursion shallow.
    if (Depth >= MaxTexDepth) {
        return FlatItem();
    }
    const TLevel level(Depth);

    const TTexNodeId base = Atom(upright);
    bool hasSub = false;
    bool hasSup = false;
    TTexNodeId sub = NoTexNode;
    TTexNodeId sup = NoTexNode;
    if (Peek() == '_') {
        hasSub = true;
        sub = Script();
    }
    if (Peek() == '^') {
        hasSup = true;
        sup = Script();
        if (!hasSub && Peek() == '_') {
            hasSub = true;
            sub = Script();
        }
    }
    if (hasSub && hasSup) {
        return Wrap(TTexKind::SubSup, base, sub, sup);
    }
    if (hasSub) {
        return Wrap(TTexKind::Sub, base, sub);
    }
    if (hasSup) {
        return Wrap(TTexKind::Sup, base, NoTexNode, sup);
    }
    return base;
}

// Every atom except the one at the end of the formula consumes at least one byte.
TTexNodeId TTex::Atom(bool upright) {
    const char c = Peek();
    if (c == '\0') {
        return NoTexNode;
    }
    if (c == '{') {
        ++Pos;
        return Sequence(upright, true);
    }
    if (c == '\\') {
        return Command(upright);
    }
    if (IsDigit(c)) {
        return Number();
    }
    if (c == '-') {
        ++Pos;
        return MathRun(Utf8Char(MinusSign), TRunStyle::Plain);
    }
    if (IsAsciiLetter(c)) {
        ++Pos;
        return SourceRun(Pos - 1, 1, upright ? TRunStyle::Plain : TRunStyle::Math);
    }
    return MathRun(NextChar(), TRunStyle::Plain);
}

// Items up to the matching "}" (stop-at-brace) or to the end, as one group; a stray "}" at the
// top level is dropped.
TTexNodeId TTex::Sequence(bool upright, bool stopAtBrace) {
    const TTexNodeId group = Wrap(TTexKind::Group, NoTexNode);
    std::vector<TOpenParen> open;
    for (char c = Peek(); c != '\0'; c = Peek()) {
        if (c == '}') {
            ++Pos;
            if (stopAtBrace) {
                break;
            }
            continue;
        }
        AppendMatchingParens(group, Scripted(upright), open);
    }
    return group;
}

bool TTex::IsRun(TTexNodeId id, std::string_view text) const {
    if (id == NoTexNode) {
        return false;
    }
    const TTexNode& node = Tree.Nodes[static_cast<std::size_t>(id)];
    return node.Kind == TTexKind::Run && Tree.Text(node) == text;
}

// Appends an item to a group, keeping track of its parentheses. A script on a ")" belongs to the
// whole parenthesised expression, as in "(0,012 RH)^{18}": the items from the matching "(" of
// the same group become the parentheses node that carries the script, which is how Word itself
// builds it (and which other readers of the document need to show it). A ")" without a match is
// left as it is.
void TTex::AppendMatchingParens(TTexNodeId group, TTexNodeId item, std::vector<TOpenParen>& open) {
    if (item == NoTexNode) {
        return;
    }
    TTexNode& node = Tree.Nodes[static_cast<std::size_t>(item)];
    const bool scripted =
        node.Kind == TTexKind::Sub || node.Kind == TTexKind::Sup || node.Kind == TTexKind::SubSup;
    if (IsRun(item, "(")) {
        open.push_back({Tree.Nodes[static_cast<std::size_t>(group)].Parts[1], item});
    } else if (IsRun(item, ")") && !open.empty()) {
        open.pop_back();
    } else if (scripted && IsRun(node.Parts[0], ")") && !open.empty()) {
        const TOpenParen paren = open.back();
        open.pop_back();
        TTexNode& g = Tree.Nodes[static_cast<std::size_t>(group)];
        const TTexNodeId last = g.Parts[1];
        const TTexNodeId first = Tree.Nodes[static_cast<std::size_t>(paren.Paren)].Next;
        // The group ends before the "(" again.
        if (paren.Before == NoTexNode) {
            g.Parts = {NoTexNode, NoTexNode, NoTexNode};
        } else {
            Tree.Nodes[static_cast<std::size_t>(paren.Before)].Next = NoTexNode;
            g.Parts[1] = paren.Before;
        }
        const TTexNodeId inner =
            Wrap(TTexKind::Group, first, first == NoTexNode ? NoTexNode : last);
        const TTexNodeId parens = Wrap(TTexKind::Parens, inner);
        Tree.Nodes[static_cast<std::size_t>(item)].Parts[0] = parens; // Wrap may move the nodes
    }
    Append(group, item);
}

// A backslash and the run of ASCII letters after it; Pos is at the backslash.
TTexNodeId TTex::Command(bool upright) {
    ++Pos;
    const std::size_t start = Pos;
    while (Pos < Src.size() && IsAsciiLetter(Src[Pos])) {
        ++Pos;
    }
    const std::string_view name = Src.substr(start, Pos - start);

    if (name.empty()) {
        if (Pos >= Src.size()) {
            return NoTexNode; // a backslash as the last character is dropped
        }
        if (Src[Pos] == ',') {
            ++Pos;
            return MathRun(Utf8Char(ThinSpace), TRunStyle::Normal);
        }
        if (Src[Pos] == ';') {
            ++Pos;
            return MathRun(Utf8Char(EmSpace), TRunStyle::Normal);
        }
        return MathRun(NextChar(), TRunStyle::Plain); // "\{" is a literal brace
    }
    if (name == "frac") {
        const TTexNodeId numerator = Argument(upright);
        const TTexNodeId denominator = Argument(upright);
        return Wrap(TTexKind::Frac, numerator, denominator);
    }
    if (name == "sqrt") {
        return Wrap(TTexKind::Radical, Argument(upright));
    }
    if (name == "text") {
        return MathRun(XmlText(RawGroup()), TRunStyle::Normal);
    }
    if (name == "p") {
        return Wrap(TTexKind::Parens, Argument(upright));
    }
    if (name == "b") {
        return Wrap(TTexKind::Brackets, Argument(upright));
    }
    if (name == "int") {
        return Nary(IntegralSign, upright);
    }
    if (name == "sum") {
        return Nary(SumSign, upright);
    }
    if (const std::int32_t code = SymCode(name); code != 0) {
        return MathRun(Utf8Char(static_cast<char32_t>(code)),
                       upright ? TRunStyle::Plain : TRunStyle::Math);
    }
    // Function names such as \max are written upright as they stand.
    return MathRun(XmlText(name), TRunStyle::Plain);
}

// "\int" or "\sum": lower limit, then upper limit (only in this order), then the body.
TTexNodeId TTex::Nary(char32_t sign, bool upright) {
    TTexNodeId lower = NoTexNode;
    TTexNodeId upper = NoTexNode;
    if (Peek() == '_') {
        ++Pos;
        lower = Argument(true);
    }
    if (Peek() == '^') {
        ++Pos;
        upper = Argument(true);
    }
    const TTexNodeId body = Argument(upright);

    TTexNode node;
    node.Kind = TTexKind::Nary;
    node.Parts = {lower, upper, body};
    return AddWithText(node, Utf8Char(sign));
}

// Digits, with a "," or "." that is followed by a digit: "0,30" and "1.5" are one run each,
// while in "12, 5" the comma stands alone.
TTexNodeId TTex::Number() {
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
    return SourceRun(start, Pos - start, TRunStyle::Plain);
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
TTexNodeId TTex::FlatItem() {
    const char c = Peek();
    if (c == '\0') {
        return NoTexNode;
    }
    if (c == '{') {
        return MathRun(XmlText(RawGroup()), TRunStyle::Normal);
    }
    return MathRun(NextChar(), TRunStyle::Normal);
}

} // namespace

TTexTree ParseTex(std::string_view text) {
    TTex tex;
    return tex.Convert(text);
}

std::string TexToOmml(std::string_view text) {
    return WriteOmml(ParseTex(text));
}

} // namespace velmora
