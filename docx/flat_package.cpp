// The flat package read with pugixml: each pkg:part becomes a part of the .docx, an XML part
// as a standalone document, a base64 part decoded.
#include "flat_package.h"

#include "base64.h"
#include "ooxml_names.h"
#include "uText.h"

#include <pugixml.hpp>
#include <set>
#include <utility>

namespace velmora::docx {
namespace {

// Turns the text of a flat package into a list of parts that own their bytes. ReadFlatPackage
// parses the text, checks the root and hands each part element to ReadPart, which validates the
// name and content type before extracting the content as XML or base64. Package elements and
// attributes are matched by namespace URI and local name, so the prefix used in the input does not
// matter. The first problem found throws TPackageError, so a caller never gets a partial list.
constexpr std::string_view XmlDeclaration =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n";

// Prefix and local name of a qualified name.
std::pair<std::string_view, std::string_view> SplitName(std::string_view qualified) {
    // Both results are views into the argument, which must outlive them. "pkg:part" gives "pkg"
    // and "part"; "part" gives an empty prefix and "part".
    const std::size_t colon = qualified.find(':');
    if (colon == std::string_view::npos) {
        return {{}, qualified};
    }
    return {qualified.substr(0, colon), qualified.substr(colon + 1)};
}

// The namespace bound to `prefix` at `node` ("" is the default namespace); empty if unbound.
std::string_view NamespaceOf(pugi::xml_node node, std::string_view prefix) {
    const std::string declaration = prefix.empty() ? "xmlns" : "xmlns:" + std::string(prefix);
    // The search goes from the node outwards, so the nearest declaration wins, as XML scoping
    // requires. An xmlns="" found on the way ends the search and gives the same empty result as an
    // unbound prefix.
    for (; node; node = node.parent()) {
        if (node.type() == pugi::node_element) {
            if (const pugi::xml_attribute attribute = node.attribute(declaration.c_str())) {
                return attribute.value();
            }
        }
    }
    return {};
}

bool IsPackageElement(pugi::xml_node node, std::string_view localName) {
    if (node.type() != pugi::node_element) {
        return false;
    }
    const auto [prefix, local] = SplitName(node.name());
    return local == localName && NamespaceOf(node, prefix) == ooxml::NsPackage;
}

// A pkg: attribute (attributes without a prefix belong to no namespace).
std::string_view PackageAttribute(pugi::xml_node node, std::string_view localName) {
    for (const pugi::xml_attribute attribute : node.attributes()) {
        const auto [prefix, local] = SplitName(attribute.name());
        if (!prefix.empty() && local == localName &&
            NamespaceOf(node, prefix) == ooxml::NsPackage) {
            return attribute.value();
        }
    }
    // A missing attribute and an empty one look the same to the caller; ReadPart rejects both for
    // the name and the content type.
    return {};
}

char AsciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Only A to Z change, whatever the locale; the bytes of UTF-8 characters stay as they are, so
// names differing in the case of such letters remain distinct.
std::string AsciiLower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        c = AsciiLower(c);
    }
    return lower;
}

// Characters of a URI path segment (RFC 3986 pchar), "%" of an escape, and UTF-8 bytes.
bool IsPartNameChar(char c) {
    // Where char is signed, UTF-8 bytes are negative and the comparison with 0x80 would never hold
    // without this cast.
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x80 || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
        (c >= '0' && c <= '9')) {
        return true;
    }
    return std::string_view("-._~!$&'()*+,;=:@%").find(c) != std::string_view::npos;
}

// "/segment/segment…": no empty, "." or ".." segment, no segment ending in ".", so the name is
// a safe zip entry that no extractor can place outside its folder.
bool IsValidPartName(std::string_view name) {
    if (name.size() < 2 || name.front() != '/') {
        return false;
    }
    std::size_t start = 1;
    // The bound includes the size itself so that a trailing slash is caught: in "/word/" the
    // second segment starts at 6, equal to the size, and is empty. For "/word/document.xml" (18
    // characters) the last step sets start to 19 and the loop ends.
    while (start <= name.size()) {
        std::size_t end = name.find('/', start);
        if (end == std::string_view::npos) {
            end = name.size();
        }
        const std::string_view segment = name.substr(start, end - start);
        // The test for a final dot also covers the segments "." and "..". The empty test must come
        // first, since back() needs at least one character.
        if (segment.empty() || segment.back() == '.') {
            return false;
        }
        for (const char c : segment) {
            if (!IsPartNameChar(c)) {
                return false;
            }
        }
        start = end + 1;
    }
    return true;
}

// Prefixes of the element and attribute names in a subtree (the walk is not recursive).
class TPrefixCollector : public pugi::xml_tree_walker {
public:
    std::set<std::string> Prefixes;

    bool for_each(pugi::xml_node& node) override {
        if (node.type() == pugi::node_element) {
            Note(node);
        }
        return true;
    }

    void Note(pugi::xml_node node) {
        // An element without a prefix adds the empty one, which stands for the default namespace.
        // Attributes without a prefix are left out below because the default namespace does not
        // apply to them.
        Prefixes.emplace(SplitName(node.name()).first);
        for (const pugi::xml_attribute attribute : node.attributes()) {
            const std::string_view prefix = SplitName(attribute.name()).first;
            if (!prefix.empty() && prefix != "xmlns" && prefix != "xml") {
                Prefixes.emplace(prefix);
            }
        }
    }
};

class TStringWriter : public pugi::xml_writer {
public:
    std::string Text;
    void write(const void* data, size_t size) override {
        Text.append(static_cast<const char*>(data), size);
    }
};

[[noreturn]] void PartError(std::string_view name, std::string_view what) {
    throw TPackageError("dio paketa " + std::string(name) + " " + std::string(what));
}

// The one element inside pkg:xmlData as a document of its own. Namespace declarations that it
// inherits from the package are repeated on its root.
std::string XmlPartData(pugi::xml_node xmlData, std::string_view name) {
    pugi::xml_node root;
    for (const pugi::xml_node child : xmlData.children()) {
        if (child.type() == pugi::node_element) {
            if (root) {
                PartError(name, "ima više od jednog korijenskog elementa");
            }
            // Whitespace around the root is accepted and dropped; the parser keeps such text as
            // nodes, so it does reach this test.
            root = child;
        } else if ((child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) &&
                   std::string_view(child.value()).find_first_not_of(" \t\r\n") !=
                       std::string_view::npos) {
            PartError(name, "ima tekst izvan korijenskog elementa");
        }
    }
    if (!root) {
        PartError(name, "nema XML sadržaja");
    }

    pugi::xml_document part;
    pugi::xml_node copy = part.append_copy(root);
    TPrefixCollector collector;
    // traverse visits only the descendants, so the root's own names have to be noted separately.
    collector.Note(copy);
    copy.traverse(collector);
    for (const std::string& prefix : collector.Prefixes) {
        const std::string declaration = prefix.empty() ? "xmlns" : "xmlns:" + prefix;
        // The xml prefix is bound by the XML standard itself, and a declaration already on the
        // root takes precedence over the package's.
        if (prefix == "xml" || copy.attribute(declaration.c_str())) {
            continue;
        }
        // The lookup starts at the original xmlData, because the copy sits in a new document and
        // no longer has the package's elements above it. A prefix unbound there is left alone; it
        // may be declared deeper in the part.
        const std::string_view uri = NamespaceOf(xmlData, prefix);
        if (!uri.empty()) {
            copy.append_attribute(declaration.c_str()).set_value(std::string(uri).c_str());
        }
    }

    TStringWriter writer;
    // Raw format adds no indentation or line breaks, which could otherwise become part of the
    // text. The declaration is suppressed here because XmlDeclaration is put in front.
    part.save(writer, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    return std::string(XmlDeclaration) + writer.Text;
}

std::string BinaryPartData(pugi::xml_node binaryData, std::string_view name) {
    std::string text;
    for (const pugi::xml_node child : binaryData.children()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
            // The text may be split over several text and CDATA nodes, so it is joined before
            // decoding.
            text += child.value();
        } else if (child.type() == pugi::node_element) {
            PartError(name, "ima element unutar binarnog sadržaja");
        }
    }
    std::string bytes;
    if (!Base64Decode(text, bytes)) {
        PartError(name, "nema ispravan base64 sadržaj");
    }
    return bytes;
}

TPackagePart ReadPart(pugi::xml_node node) {
    TPackagePart part;
    part.Name = PackageAttribute(node, "name");
    // The name is checked first because the later error messages quote it.
    if (!IsValidPartName(part.Name)) {
        throw TPackageError("neispravno ime dijela paketa: \"" + part.Name + "\"");
    }
    part.ContentType = PackageAttribute(node, "contentType");
    if (part.ContentType.empty()) {
        PartError(part.Name, "nema vrstu sadržaja");
    }
    // Any other value, or no attribute, leaves Store false.
    part.Store = PackageAttribute(node, "compression") == "store";

    bool hasContent = false;
    for (const pugi::xml_node child : node.children()) {
        const bool xmlData = IsPackageElement(child, "xmlData");
        const bool binaryData = !xmlData && IsPackageElement(child, "binaryData");
        if (!xmlData && !binaryData) {
            continue;
        }
        // A second content element is an error even when it is of the other kind, so Data is never
        // overwritten.
        if (hasContent) {
            PartError(part.Name, "ima više sadržaja");
        }
        hasContent = true;
        part.Data = xmlData ? XmlPartData(child, part.Name) : BinaryPartData(child, part.Name);
    }
    if (!hasContent) {
        PartError(part.Name, "nema sadržaja");
    }
    return part;
}

} // namespace

std::vector<TPackagePart> ReadFlatPackage(std::string_view xml) {
    pugi::xml_document doc;
    // Whitespace-only text is kept, because a space between two words can be the whole text of a
    // run. The input is read as UTF-8 whatever encoding it declares.
    const pugi::xml_parse_result result = doc.load_buffer(
        xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata, pugi::encoding_utf8);
    if (!result) {
        throw TPackageError("paket nije ispravan XML: " + std::string(result.description()) +
                            " (bajt " + IntText(result.offset) + ")");
    }
    const pugi::xml_node package = doc.document_element();
    if (!IsPackageElement(package, "package")) {
        throw TPackageError("datoteka nije Wordov XML paket (nema pkg:package)");
    }

    std::vector<TPackagePart> parts;
    std::set<std::string> names; // part names are equal regardless of ASCII case
    for (const pugi::xml_node child : package.children()) {
        if (child.type() != pugi::node_element) {
            continue;
        }
        if (!IsPackageElement(child, "part")) {
            throw TPackageError("neočekivani element u paketu: " + std::string(child.name()));
        }
        TPackagePart part = ReadPart(child);
        // "/word/Document.xml" after "/word/document.xml" is refused here, since both give the
        // same lowered key; the part itself keeps its original spelling.
        if (!names.insert(AsciiLower(part.Name)).second) {
            PartError(part.Name, "se pojavljuje dvaput");
        }
        parts.push_back(std::move(part));
    }
    if (parts.empty()) {
        throw TPackageError("paket nema nijedan dio");
    }
    return parts;
}

} // namespace velmora::docx
