// Reading the single-file (flat OPC) package into its parts, for the .docx converter.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::docx {

// One part of the package with its bytes: an XML part as a standalone document, a binary
// part decoded from base64.
struct TPackagePart {
    std::string Name;        // part name, "/word/document.xml"
    std::string ContentType; // as the package states it
    std::string Data;
    bool Store = false; // the package asks for the part to be stored uncompressed
};

// A package that cannot be read; the message is Croatian.
struct TPackageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Parses the package text. Throws TPackageError when it is not well-formed XML, is not a
// package, or a part lacks a valid name, a content type or readable content.
std::vector<TPackagePart> ReadFlatPackage(std::string_view xml);

} // namespace velmora::docx
