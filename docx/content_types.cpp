// The content-types part of the .docx (ECMA-376 Part 2, Open Packaging Conventions).
#include "content_types.h"

#include "ooxml_names.h"
#include "uXml.h"

#include <algorithm>
#include <string_view>

namespace velmora::docx {
namespace {

// Builds the content-types XML from the package's part list: first the fixed default entries, then
// an override for each part that no default describes. The same table feeds both steps, so a
// default added there is written out and also removes the overrides it makes needless.
struct TDefault {
    std::string_view Extension;
    std::string_view ContentType;
};

// Extensions are written in lower case without the dot, because the lower-cased extension of a
// part is compared with them as they stand.
constexpr TDefault Defaults[] = {
    {"rels", ooxml::CtRelationships}, {"xml", ooxml::CtXml}, {"emf", ooxml::CtEmf}};

std::string AsciiLower(std::string_view text) {
    std::string lower(text);
    // Only A to Z change, whatever the locale; other bytes, UTF-8 sequences included, pass
    // through.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; });
    return lower;
}

// The extension of the part name's last segment, in lower case ("" when there is none).
std::string Extension(std::string_view partName) {
    // Without a slash rfind returns npos, and npos + 1 wraps to 0, so the whole name is the
    // segment.
    const std::string_view segment = partName.substr(partName.rfind('/') + 1);
    const std::size_t dot = segment.rfind('.');
    return dot == std::string_view::npos ? std::string() : AsciiLower(segment.substr(dot + 1));
}

// Content types compare case-insensitively (RFC 2045 media types).
bool CoveredByDefault(const TPackagePart& part) {
    const std::string extension = Extension(part.Name);
    const std::string type = AsciiLower(part.ContentType);
    return std::any_of(std::begin(Defaults), std::end(Defaults), [&](const TDefault& entry) {
        // Both must match: a part ending in .xml with a more specific type than the xml default
        // still needs its override.
        return entry.Extension == extension && AsciiLower(entry.ContentType) == type;
    });
}

} // namespace

std::string ContentTypesXml(const std::vector<TPackagePart>& parts) {
    TXmlWriter w;
    w.Declaration();
    w.Start("Types").Attribute("xmlns", ooxml::NsContentTypes);
    for (const TDefault& entry : Defaults) {
        w.Empty("Default").Attribute("Extension", entry.Extension);
        w.Attribute("ContentType", entry.ContentType);
    }
    for (const TPackagePart& part : parts) {
        if (!CoveredByDefault(part)) {
            w.Empty("Override").Attribute("PartName", part.Name);
            w.Attribute("ContentType", part.ContentType);
        }
    }
    w.End();
    return w.Take();
}

} // namespace velmora::docx
