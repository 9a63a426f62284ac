// A formula as a small tree: the parser of the notation builds it, the OMML writer walks it.
// Private to text/.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// How a run of text is shown: math (letters italic), plain (upright) or ordinary text.
enum class TRunStyle : std::uint8_t { Math, Plain, Normal };

// What a node stands for, and what its Parts are.
enum class TTexKind : std::uint8_t {
    Run,      // text in one style; no parts
    Group,    // items one after another, no wrapper: first item, last item
    Sub,      // base, subscript
    Sup,      // base, (none), superscript
    SubSup,   // base, subscript, superscript
    Frac,     // numerator, denominator
    Radical,  // radicand (square root, degree hidden)
    Parens,   // content in parentheses
    Brackets, // content in square brackets
    Nary,     // lower limit, upper limit, body; the operator sign is the node's text
};

// Index into TTexTree::Nodes.
using TTexNodeId = std::ptrdiff_t;
// A part that is absent, or an item that gave nothing (the end of the formula): writes nothing.
inline constexpr TTexNodeId NoTexNode = -1;

struct TTexNode {
    TTexKind Kind = TTexKind::Group;
    TRunStyle Style = TRunStyle::Math; // of a Run
    std::size_t TextAt = 0;            // text of a Run or sign of a Nary, in TTexTree::Texts
    std::size_t TextSize = 0;
    TTexNodeId Next = NoTexNode; // the following item of the same Group
    std::array<TTexNodeId, 3> Parts = {NoTexNode, NoTexNode, NoTexNode};
};

// All nodes of one formula in one vector and all their texts (UTF-8, XML-safe) in one string, so
// that a formula costs a few allocations, not one per node.
struct TTexTree {
    std::vector<TTexNode> Nodes;
    std::string Texts;
    TTexNodeId Root = NoTexNode; // a Group: the whole formula

    std::string_view Text(const TTexNode& node) const {
        return std::string_view(Texts).substr(node.TextAt, node.TextSize);
    }
};

// The notation -> its tree. Never fails; nesting is bounded by MaxTexDepth.
TTexTree ParseTex(std::string_view text);

// The tree -> the OMML elements that go inside m:oMath.
std::string WriteOmml(const TTexTree& tree);

} // namespace velmora
