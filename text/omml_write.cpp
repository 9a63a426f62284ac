// A parsed formula written as Office Math (OMML) elements, one case per kind of node.
#include "omml_tree.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace velmora {
namespace {

using namespace std::string_view_literals;

// The start of a run up to its text, one per style: math (letters italic), plain (upright),
// ordinary text.
constexpr std::string_view RunStart[] = {
    "<m:r><w:rPr><w:rFonts w:ascii=\"Cambria Math\" w:hAnsi=\"Cambria Math\"/></w:rPr>"
    "<m:t xml:space=\"preserve\">"sv,
    "<m:r><m:rPr><m:sty m:val=\"p\"/></m:rPr><w:rPr><w:rFonts w:ascii=\"Cambria Math\" "
    "w:hAnsi=\"Cambria Math\"/></w:rPr><m:t xml:space=\"preserve\">"sv,
    "<m:r><m:rPr><m:nor/></m:rPr><w:rPr><w:rFonts w:ascii=\"Cambria Math\" w:hAnsi=\"Cambria "
    "Math\"/></w:rPr><m:t xml:space=\"preserve\">"sv,
};

class TOmmlWriter {
public:
    TOmmlWriter(const TTexTree& tree, std::string& out) : Tree(tree), Out(out) {}

    void Write(TTexNodeId id);

private:
    const TTexTree& Tree;
    std::string& Out;

    const TTexNode& Node(TTexNodeId id) const { return Tree.Nodes[static_cast<std::size_t>(id)]; }
    bool WritesNothing(TTexNodeId id) const;
    void Run(const TTexNode& run);
    void Nary(const TTexNode& nary);
};

// Text in one of the three styles; its text is already UTF-8 and XML-safe.
void TOmmlWriter::Run(const TTexNode& run) {
    Out += RunStart[static_cast<std::size_t>(run.Style)];
    Out += Tree.Text(run);
    Out += "</m:t></m:r>"sv;
}

// An absent part, or groups with nothing in them.
bool TOmmlWriter::WritesNothing(TTexNodeId id) const {
    if (id == NoTexNode) {
        return true;
    }
    const TTexNode& node = Node(id);
    if (node.Kind != TTexKind::Group) {
        return false;
    }
    for (TTexNodeId item = node.Parts[0]; item != NoTexNode; item = Node(item).Next) {
        if (!WritesNothing(item)) {
            return false;
        }
    }
    return true;
}

// Limits under and over the sign for both operators; an empty limit is hidden.
void TOmmlWriter::Nary(const TTexNode& nary) {
    const auto [lower, upper, body] = nary.Parts;
    Out += "<m:nary><m:naryPr><m:chr m:val=\""sv;
    Out += Tree.Text(nary);
    Out += "\"/><m:limLoc m:val=\"undOvr\"/>"sv;
    if (WritesNothing(lower)) {
        Out += "<m:subHide m:val=\"1\"/>"sv;
    }
    if (WritesNothing(upper)) {
        Out += "<m:supHide m:val=\"1\"/>"sv;
    }
    Out += "</m:naryPr><m:sub>"sv;
    Write(lower);
    Out += "</m:sub><m:sup>"sv;
    Write(upper);
    Out += "</m:sup><m:e>"sv;
    Write(body);
    Out += "</m:e></m:nary>"sv;
}

void TOmmlWriter::Write(TTexNodeId id) {
    if (id == NoTexNode) {
        return;
    }
    const TTexNode& node = Node(id);
    const auto [first, second, third] = node.Parts;
    switch (node.Kind) {
    case TTexKind::Run:
        Run(node);
        break;
    case TTexKind::Group:
        for (TTexNodeId item = first; item != NoTexNode; item = Node(item).Next) {
            Write(item);
        }
        break;
    case TTexKind::Sub:
        Out += "<m:sSub><m:e>"sv;
        Write(first);
        Out += "</m:e><m:sub>"sv;
        Write(second);
        Out += "</m:sub></m:sSub>"sv;
        break;
    case TTexKind::Sup:
        Out += "<m:sSup><m:e>"sv;
        Write(first);
        Out += "</m:e><m:sup>"sv;
        Write(third);
        Out += "</m:sup></m:sSup>"sv;
        break;
    case TTexKind::SubSup:
        Out += "<m:sSubSup><m:e>"sv;
        Write(first);
        Out += "</m:e><m:sub>"sv;
        Write(second);
        Out += "</m:sub><m:sup>"sv;
        Write(third);
        Out += "</m:sup></m:sSubSup>"sv;
        break;
    case TTexKind::Frac:
        Out += "<m:f><m:num>"sv;
        Write(first);
        Out += "</m:num><m:den>"sv;
        Write(second);
        Out += "</m:den></m:f>"sv;
        break;
    case TTexKind::Radical:
        Out += "<m:rad><m:radPr><m:degHide m:val=\"1\"/></m:radPr><m:deg/><m:e>"sv;
        Write(first);
        Out += "</m:e></m:rad>"sv;
        break;
    case TTexKind::Parens:
        Out += "<m:d><m:e>"sv;
        Write(first);
        Out += "</m:e></m:d>"sv;
        break;
    case TTexKind::Brackets:
        Out += "<m:d><m:dPr><m:begChr m:val=\"[\"/><m:endChr m:val=\"]\"/></m:dPr><m:e>"sv;
        Write(first);
        Out += "</m:e></m:d>"sv;
        break;
    case TTexKind::Nary:
        Nary(node);
        break;
    }
}

} // namespace

std::string WriteOmml(const TTexTree& tree) {
    std::string out;
    // Most nodes are runs of about a hundred bytes; one allocation instead of a dozen.
    out.reserve(tree.Nodes.size() * RunStart[0].size() + tree.Texts.size());
    TOmmlWriter(tree, out).Write(tree.Root);
    return out;
}

} // namespace velmora
