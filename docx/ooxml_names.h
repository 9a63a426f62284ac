// Namespace URIs, relationship types and content types of ECMA-376 (transitional) used by the
// builder, the package writer and the converter.
#pragma once

#include <string_view>

namespace velmora::ooxml {

// Holds the fixed identifiers that let the reader recognise a package and the writer label its
// parts. They fall into three groups: namespaces, relationship types and content types. Consumers
// compare them or write them out as plain text, so a change of a single character, even of case,
// makes a different identifier. NsPackage serves both directions: the writer binds it to pkg and
// the reader matches elements and attributes against it.
inline constexpr std::string_view NsPackage = "http://schemas.microsoft.com/office/2006/xmlPackage";
// Default namespace of the elements inside the .rels parts; NsRelationships below is instead bound
// to r in the document, for attributes such as r:id.
inline constexpr std::string_view NsPackageRelationships =
    "http://schemas.openxmlformats.org/package/2006/relationships";
inline constexpr std::string_view NsContentTypes =
    "http://schemas.openxmlformats.org/package/2006/content-types";
inline constexpr std::string_view NsWordprocessingML =
    "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
inline constexpr std::string_view NsMath =
    "http://schemas.openxmlformats.org/officeDocument/2006/math";
inline constexpr std::string_view NsRelationships =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
inline constexpr std::string_view NsWordprocessingDrawing =
    "http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing";
inline constexpr std::string_view NsDrawingMain =
    "http://schemas.openxmlformats.org/drawingml/2006/main";
inline constexpr std::string_view NsDrawingPicture =
    "http://schemas.openxmlformats.org/drawingml/2006/picture";

// Value of Type in the package's own .rels part, leading to the main document; styles, footer and
// images are related from the document's .rels part.
inline constexpr std::string_view RelOfficeDocument =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument";
inline constexpr std::string_view RelStyles =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles";
inline constexpr std::string_view RelFooter =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/footer";
inline constexpr std::string_view RelImage =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/image";

// The writer states one of these types on each part, and ReadPart refuses a part without any.
inline constexpr std::string_view CtRelationships =
    "application/vnd.openxmlformats-package.relationships+xml";
inline constexpr std::string_view CtXml = "application/xml";
inline constexpr std::string_view CtEmf = "image/x-emf";
inline constexpr std::string_view CtDocument =
    "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml";
inline constexpr std::string_view CtFooter =
    "application/vnd.openxmlformats-officedocument.wordprocessingml.footer+xml";
inline constexpr std::string_view CtStyles =
    "application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml";

} // namespace velmora::ooxml
