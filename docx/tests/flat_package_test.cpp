// Reading a flat package: namespaces by URI rather than by prefix, inherited declarations,
// preserved text, part-name rules and the content types derived from the parts.
#include "content_types.h"
#include "flat_package.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>
#include <string>
#include <vector>

namespace velmora::docx {
namespace {

// Builds flat packages as XML strings, passes them to ReadFlatPackage and checks the name, content
// type, store flag and bytes of the parts that come back, or that TPackageError is thrown. The
// last test skips the reader: it fills in the parts by hand and parses what ContentTypesXml
// returns. No state is shared between the tests beyond the two namespace constants.
const std::string PackageNs = "http://schemas.microsoft.com/office/2006/xmlPackage";
const std::string WordNs = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";

// Arguments are pasted in without XML escaping, so a name or type must not hold a quote, & or <.
// The pkg prefix is not bound here: the result parses only inside a root that declares it, such as
// the one Package writes.
std::string Part(const std::string& name, const std::string& type, const std::string& content) {
    return "<pkg:part pkg:name=\"" + name + "\" pkg:contentType=\"" + type + "\">" + content +
           "</pkg:part>";
}

std::string Package(const std::string& parts) {
    return "<pkg:package xmlns:pkg=\"" + PackageNs + "\">" + parts + "</pkg:package>";
}

TEST(ReadFlatPackage, RecognisesThePackageByNamespaceWhateverThePrefix) {
    // The attributes carry the p prefix too, so a reader that looked up the literal pkg:name would
    // find nothing here.
    const std::string xml = "<p:package xmlns:p=\"" + PackageNs +
                            "\"><p:part p:name=\"/a.xml\" p:contentType=\"application/xml\" "
                            "p:compression=\"store\"><p:xmlData><a>x</a></p:xmlData></p:part>"
                            "</p:package>";
    const std::vector<TPackagePart> parts = ReadFlatPackage(xml);
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(parts[0].Name, "/a.xml");
    EXPECT_EQ(parts[0].ContentType, "application/xml");
    EXPECT_TRUE(parts[0].Store);
    // The input has no XML declaration, so the reader puts this one, with its CRLF, before the
    // part's root.
    EXPECT_EQ(parts[0].Data,
              "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n<a>x</a>");
}

TEST(ReadFlatPackage, PartRootRepeatsTheDeclarationsItInherits) {
    // The root is written out because Package has no room for further declarations.
    const std::string xml =
        "<pkg:package xmlns:pkg=\"" + PackageNs + "\" xmlns:w=\"" + WordNs +
        "\" xmlns:unused=\"urn:u\">" +
        Part("/word/document.xml", "application/xml",
             "<pkg:xmlData><w:document><w:body><w:p><w:r><w:t xml:space=\"preserve\"> "
             "</w:t></w:r></w:p></w:body></w:document></pkg:xmlData>") +
        "</pkg:package>";
    const std::vector<TPackagePart> parts = ReadFlatPackage(xml);
    ASSERT_EQ(parts.size(), 1u);
    pugi::xml_document doc;
    // By default pugixml drops text that is only whitespace; without parse_ws_pcdata the single
    // space checked below would be lost here, whatever the reader had kept.
    ASSERT_TRUE(doc.load_buffer(parts[0].Data.data(), parts[0].Data.size(),
                                pugi::parse_default | pugi::parse_ws_pcdata));
    const pugi::xml_node root = doc.child("w:document");
    EXPECT_EQ(root.attribute("xmlns:w").value(), WordNs);
    // Only the prefix the part uses is carried over: neither unused nor the package's own pkg may
    // appear on its root.
    EXPECT_FALSE(root.attribute("xmlns:unused"));
    EXPECT_FALSE(root.attribute("xmlns:pkg"));
    EXPECT_STREQ(doc.select_node("//w:t").node().child_value(), " ");
}

TEST(ReadFlatPackage, DecodesBinaryPartsAcrossLines) {
    // The base64 is broken by CRLF after each group of four characters: 3 + 3 + 1 bytes, the last
    // group padded with ==, make the seven expected. The second part is empty and must still be
    // returned, with no data.
    const std::vector<TPackagePart> parts = ReadFlatPackage(
        Package(Part("/m/a.emf", "image/x-emf",
                     "<pkg:binaryData>QUJD\r\nREVG\r\nRw==\r\n</pkg:binaryData>") +
                Part("/m/e.emf", "image/x-emf", "<pkg:binaryData></pkg:binaryData>")));
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[0].Data, "ABCDEFG");
    EXPECT_FALSE(parts[0].Store);
    EXPECT_EQ(parts[1].Data, "");
}

TEST(ReadFlatPackage, RejectsPartNamesThatAreNotSafe) {
    const std::vector<std::string> bad = {"",
                                          "a.xml",
                                          "/",
                                          "/a/",
                                          "/a//b.xml",
                                          "/../a.xml",
                                          "/a/./b.xml",
                                          "/a.",
                                          "/a b.xml",
                                          "/a\\b.xml",
                                          "/[Content_Types].xml",
                                          "/a?.xml",
                                          "/a#b"};
    for (const std::string& name : bad) {
        // The quotes make the empty name visible in a failure message.
        EXPECT_THROW(ReadFlatPackage(
                         Package(Part(name, "application/xml", "<pkg:xmlData><a/></pkg:xmlData>"))),
                     TPackageError)
            << '"' << name << '"';
    }
    // The counterpart of the list above: a letter outside ASCII, a hyphen, a tilde and parentheses
    // are allowed, and so is a self-closed binaryData.
    EXPECT_NO_THROW(ReadFlatPackage(
        Package(Part("/word/media/slika_č-1~(2).emf", "image/x-emf", "<pkg:binaryData/>"))));
}

TEST(ReadFlatPackage, RejectsPartsDifferingOnlyInCase) {
    const std::string content = "<pkg:xmlData><a/></pkg:xmlData>";
    // Neither name breaks a rule on its own, so the error must come from comparing the two.
    EXPECT_THROW(ReadFlatPackage(Package(Part("/Word/A.xml", "application/xml", content) +
                                         Part("/word/a.xml", "application/xml", content))),
                 TPackageError);
}

TEST(ContentTypesXml, OverridesOnlyWhatTheDefaultsDoNotGive) {
    std::vector<TPackagePart> parts(5);
    parts[0].Name = "/_rels/.rels";
    parts[0].ContentType = "application/vnd.openxmlformats-package.relationships+xml";
    parts[1].Name = "/word/document.xml";
    parts[1].ContentType =
        "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml";
    // Extension and type both differ in case from the usual spelling, yet the part must still
    // match the xml default and get no override.
    parts[2].Name = "/custom/data.XML";
    parts[2].ContentType = "Application/XML";
    parts[3].Name = "/word/media/image1.png";
    parts[3].ContentType = "image/png";
    parts[4].Name = "/word/media/image2.emf";
    parts[4].ContentType = "image/x-emf";

    pugi::xml_document doc;
    const std::string xml = ContentTypesXml(parts);
    ASSERT_TRUE(doc.load_buffer(xml.data(), xml.size()));
    std::vector<std::string> overrides;
    for (const pugi::xml_node node : doc.child("Types").children("Override")) {
        overrides.push_back(node.attribute("PartName").value());
    }
    // The order counts as well: overrides follow the order of the parts. The document has the xml
    // extension but another type, and png has no default to rely on.
    EXPECT_EQ(overrides,
              (std::vector<std::string>{"/word/document.xml", "/word/media/image1.png"}));
    // One default each for rels, xml and emf; a fourth, for png say, would fail here.
    EXPECT_EQ(std::distance(doc.child("Types").children("Default").begin(),
                            doc.child("Types").children("Default").end()),
              3);
}

} // namespace
} // namespace velmora::docx
