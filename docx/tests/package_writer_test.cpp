// The package writer: the package byte for byte, relationships and media parts for the
// pictures, base64 lines, escaping, and files on the failure paths.
#include "base64.h"
#include "test_files.h"
#include "uDocx.h"

#include <dirent.h>
#include <gtest/gtest.h>

#include <iterator>
#include <pugixml.hpp>
#include <string>
#include <system_error>
#include <vector>

namespace velmora {
namespace {

using docx::Base64Decode;
using testing::ReadFile;
using testing::SampleBytes;
using testing::TScratchDir;
using testing::WriteFile;

// The package of a document with an empty body, footer "F" and no pictures, as the format
// prescribes it.
const std::string EmptyPackage =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
    "<?mso-application progid=\"Word.Document\"?>\r\n"
    "<pkg:package xmlns:pkg=\"http://schemas.microsoft.com/office/2006/xmlPackage\">"
    // package relationships
    "<pkg:part pkg:name=\"/_rels/.rels\" "
    "pkg:contentType=\"application/vnd.openxmlformats-package.relationships+xml\"><pkg:xmlData>"
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" "
    "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
    "Target=\"word/document.xml\"/></Relationships></pkg:xmlData></pkg:part>"
    // document relationships
    "<pkg:part pkg:name=\"/word/_rels/document.xml.rels\" "
    "pkg:contentType=\"application/vnd.openxmlformats-package.relationships+xml\"><pkg:xmlData>"
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rIdSt\" "
    "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\" "
    "Target=\"styles.xml\"/><Relationship Id=\"rIdFt\" "
    "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/footer\" "
    "Target=\"footer1.xml\"/></Relationships></pkg:xmlData></pkg:part>"
    // document
    "<pkg:part pkg:name=\"/word/document.xml\" "
    "pkg:contentType=\"application/"
    "vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"><pkg:xmlData>"
    "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
    "xmlns:m=\"http://schemas.openxmlformats.org/officeDocument/2006/math\" "
    "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\" "
    "xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\">"
    "<w:body><w:sectPr><w:footerReference w:type=\"default\" r:id=\"rIdFt\"/><w:pgSz "
    "w:w=\"11906\" w:h=\"16838\"/><w:pgMar w:top=\"1247\" w:right=\"1134\" w:bottom=\"1134\" "
    "w:left=\"1418\" w:header=\"567\" w:footer=\"567\" w:gutter=\"0\"/></w:sectPr></w:body>"
    "</w:document></pkg:xmlData></pkg:part>"
    // footer
    "<pkg:part pkg:name=\"/word/footer1.xml\" "
    "pkg:contentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.footer+xml\">"
    "<pkg:xmlData><w:ftr xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
    "<w:p><w:pPr><w:tabs><w:tab w:val=\"right\" w:pos=\"9354\"/></w:tabs></w:pPr>"
    "<w:r><w:rPr><w:sz w:val=\"16\"/></w:rPr><w:t xml:space=\"preserve\">F</w:t></w:r>"
    "<w:r><w:rPr><w:sz w:val=\"16\"/></w:rPr><w:tab/><w:t xml:space=\"preserve\">Stranica "
    "</w:t></w:r>"
    "<w:r><w:rPr><w:sz w:val=\"16\"/></w:rPr><w:fldChar w:fldCharType=\"begin\"/></w:r>"
    "<w:r><w:rPr><w:sz w:val=\"16\"/></w:rPr><w:instrText xml:space=\"preserve\"> PAGE "
    "</w:instrText></w:r>"
    "<w:r><w:rPr><w:sz w:val=\"16\"/></w:rPr><w:fldChar w:fldCharType=\"separate\"/></w:r>"
    "<w:r><w:rPr><w:sz w:val=\"16\"/></w:rPr><w:t>1</w:t></w:r>"
    "<w:r><w:rPr><w:sz w:val=\"16\"/></w:rPr><w:fldChar w:fldCharType=\"end\"/></w:r></w:p>"
    "</w:ftr></pkg:xmlData></pkg:part>"
    // styles
    "<pkg:part pkg:name=\"/word/styles.xml\" "
    "pkg:contentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml\">"
    "<pkg:xmlData>"
    "<w:styles xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
    "<w:docDefaults><w:rPrDefault><w:rPr><w:rFonts w:ascii=\"Calibri\" w:hAnsi=\"Calibri\" "
    "w:cs=\"Calibri\"/><w:sz w:val=\"21\"/><w:lang w:val=\"hr-HR\"/></w:rPr></w:rPrDefault>"
    "<w:pPrDefault><w:pPr><w:spacing w:after=\"100\" w:line=\"264\" w:lineRule=\"auto\"/></w:pPr>"
    "</w:pPrDefault></w:docDefaults>"
    "<w:style w:type=\"paragraph\" w:default=\"1\" w:styleId=\"Normal\"><w:name "
    "w:val=\"Normal\"/><w:qFormat/></w:style>"
    "<w:style w:type=\"paragraph\" w:styleId=\"Heading1\"><w:name w:val=\"heading 1\"/>"
    "<w:basedOn w:val=\"Normal\"/><w:next w:val=\"Normal\"/><w:qFormat/><w:pPr><w:keepNext/>"
    "<w:spacing w:before=\"320\" w:after=\"120\"/><w:outlineLvl w:val=\"0\"/></w:pPr><w:rPr><w:b/>"
    "<w:color w:val=\"1F3864\"/><w:sz w:val=\"30\"/></w:rPr></w:style>"
    "<w:style w:type=\"paragraph\" w:styleId=\"Heading2\"><w:name w:val=\"heading 2\"/>"
    "<w:basedOn w:val=\"Normal\"/><w:next w:val=\"Normal\"/><w:qFormat/><w:pPr><w:keepNext/>"
    "<w:spacing w:before=\"220\" w:after=\"80\"/><w:outlineLvl w:val=\"1\"/></w:pPr><w:rPr><w:b/>"
    "<w:color w:val=\"2F5496\"/><w:sz w:val=\"25\"/></w:rPr></w:style>"
    "<w:style w:type=\"paragraph\" w:styleId=\"Caption\"><w:name w:val=\"caption\"/>"
    "<w:basedOn w:val=\"Normal\"/><w:next w:val=\"Normal\"/><w:qFormat/><w:pPr>"
    "<w:spacing w:before=\"40\" w:after=\"160\"/><w:jc w:val=\"center\"/></w:pPr><w:rPr><w:i/>"
    "<w:sz w:val=\"19\"/></w:rPr></w:style>"
    // The contents entries: a right tab with dot leaders at the text width; level 2 indented.
    "<w:style w:type=\"paragraph\" w:styleId=\"TOC1\"><w:name w:val=\"toc 1\"/>"
    "<w:basedOn w:val=\"Normal\"/><w:next w:val=\"Normal\"/><w:pPr><w:tabs><w:tab "
    "w:val=\"right\" w:leader=\"dot\" w:pos=\"9354\"/></w:tabs><w:spacing w:before=\"80\" "
    "w:after=\"0\"/></w:pPr></w:style>"
    "<w:style w:type=\"paragraph\" w:styleId=\"TOC2\"><w:name w:val=\"toc 2\"/>"
    "<w:basedOn w:val=\"Normal\"/><w:next w:val=\"Normal\"/><w:pPr><w:tabs><w:tab "
    "w:val=\"right\" w:leader=\"dot\" w:pos=\"9354\"/></w:tabs><w:spacing w:before=\"0\" "
    "w:after=\"0\"/><w:ind w:left=\"220\"/></w:pPr></w:style>"
    "<w:style w:type=\"table\" w:default=\"1\" w:styleId=\"TableNormal\"><w:name "
    "w:val=\"Normal Table\"/><w:tblPr><w:tblInd w:w=\"0\" w:type=\"dxa\"/><w:tblCellMar>"
    "<w:top w:w=\"0\" w:type=\"dxa\"/><w:left w:w=\"108\" w:type=\"dxa\"/><w:bottom w:w=\"0\" "
    "w:type=\"dxa\"/><w:right w:w=\"108\" w:type=\"dxa\"/></w:tblCellMar></w:tblPr></w:style>"
    "<w:style w:type=\"table\" w:styleId=\"TableGrid\"><w:name w:val=\"Table Grid\"/>"
    "<w:basedOn w:val=\"TableNormal\"/><w:tblPr><w:tblBorders>"
    "<w:top w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"808080\"/>"
    "<w:left w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"808080\"/>"
    "<w:bottom w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"808080\"/>"
    "<w:right w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"808080\"/>"
    "<w:insideH w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"808080\"/>"
    "<w:insideV w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"808080\"/>"
    "</w:tblBorders></w:tblPr></w:style></w:styles></pkg:xmlData></pkg:part>"
    "</pkg:package>";

// The text between the first `open` and the following `close`.
std::string Between(const std::string& text, const std::string& open, const std::string& close,
                    std::size_t from = 0) {
    // `from` lets a caller skip earlier matches; left at 0, the search covers the whole text and
    // the first opening wins.
    const std::size_t start = text.find(open, from);
    // A text without the opening gives an empty string rather than an exception from substr.
    if (start == std::string::npos) {
        return {};
    }
    // The closing is looked for only behind the opening, so an earlier copy of it cannot end the
    // match. If there is none, `end` is npos, the count below becomes very large, and substr cuts
    // it down to the rest of the text.
    const std::size_t end = text.find(close, start + open.size());
    return text.substr(start + open.size(), end - start - open.size());
}

// Counts the entries of Linux's /proc/self/fd, one per open descriptor of this process. The total
// also holds ".", ".." and the descriptor that opendir itself uses, so a single value means
// little. These extras are the same on each call, so two counts can be compared to see whether a
// descriptor was left open. If the folder cannot be opened the result is 0.
int OpenFileCount() {
    int count = 0;
    if (DIR* dir = ::opendir("/proc/self/fd")) {
        while (::readdir(dir) != nullptr) {
            ++count;
        }
        ::closedir(dir);
    }
    return count;
}

// GoogleTest builds a new fixture object for each test, so each one starts with an empty folder,
// and names such as "p.xml" can be reused without one test seeing another's files.
class PackageWriter : public ::testing::Test {
protected:
    TScratchDir Dir;

    // Writes the bytes into the scratch folder and returns the path for AddImage. The bytes need
    // not be a real EMF: the tests pass arbitrary data and check only that it arrives unchanged.
    // The file has to stay in place until SaveToFile, because the builder reads pictures only
    // then.
    std::filesystem::path Picture(const std::string& name, const std::string& bytes) {
        const std::filesystem::path path = Dir / name;
        WriteFile(path, bytes);
        return path;
    }
};

TEST_F(PackageWriter, EmptyDocumentGivesThePackageByteForByte) {
    // The footer has to be "F", the text that stands in EmptyPackage.
    const TDocx doc("F");
    doc.SaveToFile(Dir / "p.xml");
    // ReadFile opens the file in binary mode, so the CR LF pairs of the two header lines take part
    // in the comparison as they are on disk.
    EXPECT_EQ(ReadFile(Dir / "p.xml"), EmptyPackage);
}

TEST_F(PackageWriter, PackageIsWellFormedWithPartsInOrder) {
    // The footer holds a character that XML must escape and one outside ASCII, so the checks below
    // cover both escaping and UTF-8.
    TDocx doc("Most & nosač");
    doc.AddTitle("Naslov", 24);
    doc.AddPara("Tekst $\\frac{a}{b}$ i \"navodnici\" <>");
    doc.SaveToFile(Dir / "p.xml");
    const std::string raw = ReadFile(Dir / "p.xml");

    // Only the two header lines end with CR LF; the rest is one line.
    const std::string head = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
                             "<?mso-application progid=\"Word.Document\"?>\r\n";
    // The check is fatal because the search on the next line starts at head.size() and means
    // something only if the head is really there.
    ASSERT_EQ(raw.substr(0, head.size()), head);
    EXPECT_EQ(raw.find_first_of("\r\n", head.size()), std::string::npos);
    // "</pkg:package>" is 14 characters long, so this also shows that nothing, not even a line
    // break, follows the root element.
    EXPECT_EQ(raw.substr(raw.size() - 14), "</pkg:package>");
    // The bytes C4 8D are "č" in UTF-8. The raw text is searched because a parser would already
    // have turned "&amp;" back into "&".
    EXPECT_NE(raw.find(">Most &amp; nosa\xC4\x8D</w:t>"), std::string::npos);

    pugi::xml_document doc2;
    ASSERT_TRUE(doc2.load_buffer(raw.data(), raw.size()));
    std::vector<std::string> names;
    for (const pugi::xml_node part : doc2.child("pkg:package").children("pkg:part")) {
        names.push_back(part.attribute("pkg:name").value());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"/_rels/.rels", "/word/_rels/document.xml.rels",
                                               "/word/document.xml", "/word/footer1.xml",
                                               "/word/styles.xml"}));
    // The relationships part is picked by its name, not by position, so this check does not depend
    // on the order tested above.
    const pugi::xml_node rels =
        doc2.select_node("//pkg:part[@pkg:name='/word/_rels/document.xml.rels']//Relationships")
            .node();
    // Without pictures there are exactly two relationships, the styles and the footer; each
    // picture would add one more.
    EXPECT_EQ(std::distance(rels.children().begin(), rels.children().end()), 2);
    // The first w:t of the footer is the caller's text; the page label and number come in later
    // runs. The parser has undone the escaping, so the value must equal the constructor's
    // argument, which would not hold if the text were escaped twice.
    EXPECT_STREQ(doc2.select_node("//w:ftr/w:p/w:r/w:t").node().child_value(), "Most & nosač");
}

TEST_F(PackageWriter, PicturesGetRelationshipsAndMediaPartsInOrder) {
    // Three sizes that give different shapes of data: 100 bytes need two base64 lines (57 + 43),
    // 3000 bytes need 53, and the empty file needs none. The two seeds differ, so the first two
    // pictures do not simply repeat each other's bytes.
    std::vector<std::string> bytes = {SampleBytes(100, 1), SampleBytes(3000, 2), ""};
    TDocx doc("");
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // The files are called f0, f1 and f2 while the package is expected to hold image1 to
        // image3, so the part names must come from the order of the AddImage calls and not from
        // the file names.
        doc.AddImage(Picture("f" + std::to_string(i) + ".emf", bytes[i]), "Slika", 160, 70);
    }
    doc.SaveToFile(Dir / "p.xml");
    const std::string raw = ReadFile(Dir / "p.xml");

    pugi::xml_document parsed;
    ASSERT_TRUE(parsed.load_buffer(raw.data(), raw.size()));
    const pugi::xml_node package = parsed.child("pkg:package");
    const pugi::xml_node rels =
        parsed.select_node("//pkg:part[@pkg:name='/word/_rels/document.xml.rels']//Relationships")
            .node();
    // Id and target are joined into one text so that a single comparison checks the pairs, their
    // number and their order.
    std::vector<std::string> relationships;
    for (const pugi::xml_node rel : rels.children("Relationship")) {
        relationships.push_back(std::string(rel.attribute("Id").value()) + " " +
                                rel.attribute("Target").value());
    }
    EXPECT_EQ(relationships,
              (std::vector<std::string>{"rIdSt styles.xml", "rIdFt footer1.xml",
                                        "rIdImg1 media/image1.emf", "rIdImg2 media/image2.emf",
                                        "rIdImg3 media/image3.emf"}));
    // Two steps past the first relationship, behind the styles and the footer, stands the first
    // picture's.
    EXPECT_STREQ(rels.child("Relationship").next_sibling().next_sibling().attribute("Type").value(),
                 "http://schemas.openxmlformats.org/officeDocument/2006/relationships/image");

    // The media parts come last, in picture order, and hold the files' bytes.
    std::vector<pugi::xml_node> parts(package.children("pkg:part").begin(),
                                      package.children("pkg:part").end());
    // Five fixed parts and three pictures make 8. The check is fatal because the loop below
    // indexes parts[5] to parts[7].
    ASSERT_EQ(parts.size(), 8u);
    for (std::size_t i = 0; i < 3; ++i) {
        const pugi::xml_node media = parts[5 + i];
        // Part names count from 1 while the loop counts from 0: parts[5] is image1.emf and
        // parts[7] is image3.emf.
        EXPECT_EQ(std::string(media.attribute("pkg:name").value()),
                  "/word/media/image" + std::to_string(i + 1) + ".emf");
        EXPECT_STREQ(media.attribute("pkg:contentType").value(), "image/x-emf");
        EXPECT_STREQ(media.attribute("pkg:compression").value(), "store");
    }
    EXPECT_EQ(Between(raw,
                      "image3.emf\" pkg:contentType=\"image/x-emf\" "
                      "pkg:compression=\"store\"><pkg:binaryData>",
                      "</pkg:binaryData>"),
              "");
}

TEST_F(PackageWriter, Base64LinesHave76CharactersAndEndWithCrLf) {
    struct TCase {
        std::size_t Size;
        std::string Expected; // empty: checked by shape only
    };
    // 58 bytes of "A": one full line, then "QQ==".
    std::string fullLine;
    // Three bytes "AAA" encode to "QUFB", so 19 rounds give the 76 characters of a full line,
    // which stand for 57 bytes.
    for (int i = 0; i < 19; ++i) {
        fullLine += "QUFB";
    }
    // The sizes lie around the line length of 57 bytes. 57 and 114 fill their lines exactly and
    // must not be followed by an empty one, 58 spills a single byte into a padded second line, and
    // 0 gives no line at all, not even a CR LF.
    const std::vector<TCase> cases = {
        {58, fullLine + "\r\n" + "QQ==\r\n"},
        {57, fullLine + "\r\n"},
        {114, fullLine + "\r\n" + fullLine + "\r\n"},
        {1, "QQ==\r\n"},
        {0, ""},
    };
    for (const TCase& c : cases) {
        // Each case needs a new document: pictures pile up in a TDocx, and Between would go on
        // returning the first one's data.
        TDocx doc("");
        doc.AddImage(Picture("a.emf", std::string(c.Size, 'A')), "", 1, 1);
        doc.SaveToFile(Dir / "p.xml");
        EXPECT_EQ(Between(ReadFile(Dir / "p.xml"), "<pkg:binaryData>", "</pkg:binaryData>"),
                  c.Expected)
            << c.Size;
    }
}

TEST_F(PackageWriter, LargePictureStreamsIntoExactLines) {
    // 102407 bytes, which is not a multiple of 57, so the data ends in a short line. The bytes are
    // the same in each run, so a failure can be repeated.
    const std::string bytes = SampleBytes(100 * 1024 + 7, 9);
    TDocx doc("");
    doc.AddImage(Picture("big.emf", bytes), "", 1, 1);
    doc.SaveToFile(Dir / "p.xml");
    const std::string data =
        Between(ReadFile(Dir / "p.xml"), "<pkg:binaryData>", "</pkg:binaryData>");

    // Rounds up: (102407 + 56) / 57 = 1797 lines, of which 1796 are full.
    const std::size_t lines = (bytes.size() + 56) / 57;
    std::size_t at = 0;
    for (std::size_t line = 0; line < lines; ++line) {
        const std::size_t end = data.find("\r\n", at);
        ASSERT_NE(end, std::string::npos);
        // The last line is exempt from the length check, as it may be shorter; its length is
        // checked after the loop.
        if (line + 1 < lines) {
            ASSERT_EQ(end - at, 76u) << "line " << line;
        }
        // Steps over the CR LF to the start of the next line.
        at = end + 2;
    }
    // After the last expected line the position must be the end of the data, so there are neither
    // extra lines nor characters without a line end.
    EXPECT_EQ(at, data.size());
    // 100 * 1024 + 7 = 57 * 1796 + 35: the last line holds 35 bytes, 48 characters.
    EXPECT_EQ(data.substr(data.size() - 2 - 48 - 2, 2), "\r\n");
    // 35 bytes are eleven groups of three and two bytes over, and two left-over bytes are padded
    // with one "=".
    EXPECT_EQ(data.substr(data.size() - 3), "=\r\n");

    std::string decoded;
    // The data goes in with its line breaks, so the decoder has to accept CR LF between lines. The
    // round trip finds wrong bytes that the checks of the shape cannot see.
    ASSERT_TRUE(Base64Decode(data, decoded));
    EXPECT_EQ(decoded, bytes);
}

// The contents field stands in the package where AddToc was called, with the entries of the
// headings written after it and the page numbers set before saving.
TEST_F(PackageWriter, ContentsAreWrittenAtTheirPlace) {
    TDocx doc("F");
    // This heading comes before AddToc, so the contents do not list it; the entries start with the
    // headings written later.
    doc.AddHeading(1, "Sadržaj");
    doc.AddToc();
    doc.AddPageBreak();
    doc.AddHeading(1, "1. Ulazni podaci");
    // One number is enough, since just one heading follows the contents field.
    doc.SetTocPages({3});
    doc.SaveToFile(Dir / "p.xml");
    const std::string package = ReadFile(Dir / "p.xml");
    // "<w:body>" is 8 characters long, so `from` is the first character of the body. The fragment
    // ends before the closing w:sectPr, which the package writer adds and Body() does not contain.
    const std::size_t from = package.find("<w:body>") + 8;
    const std::string body = package.substr(from, package.find("<w:sectPr>") - from);
    EXPECT_EQ(body, doc.Body());
    // The field's instruction marks the place of the contents. Should it be absent, `toc` would be
    // npos, the largest value, and the page break check below would fail.
    const std::size_t toc = body.find(" TOC ");
    EXPECT_LT(body.find(">Sadržaj<"), toc);
    EXPECT_LT(toc, body.find("<w:br w:type=\"page\"/>"));
    EXPECT_NE(body.find("<w:t>3</w:t>"), std::string::npos);
}

TEST_F(PackageWriter, ExistingFileIsReplaced) {
    // The old file is 1 MiB, far longer than the new package. If it were overwritten without being
    // cut, a tail of "x" would remain and the comparison would fail.
    WriteFile(Dir / "p.xml", std::string(1 << 20, 'x'));
    TDocx("F").SaveToFile(Dir / "p.xml");
    EXPECT_EQ(ReadFile(Dir / "p.xml"), EmptyPackage);
}

TEST_F(PackageWriter, MissingPictureFailsAndClosesThePackage) {
    TDocx doc("");
    // Adding the picture succeeds although there is no such file, because AddImage does not open
    // it; the error belongs to SaveToFile.
    doc.AddImage(Dir / "missing.emf", "", 1, 1);
    // Taken right before saving, so that a difference afterwards can come only from descriptors
    // that SaveToFile left open when it threw.
    const int before = OpenFileCount();
    EXPECT_THROW(doc.SaveToFile(Dir / "p.xml"), std::system_error);
    EXPECT_EQ(OpenFileCount(), before);
    // The package stays on disk, incomplete.
    EXPECT_TRUE(std::filesystem::exists(Dir / "p.xml"));
    // Without the closing tag the file is not well-formed XML, so a reader cannot take it for a
    // finished package.
    EXPECT_EQ(ReadFile(Dir / "p.xml").find("</pkg:package>"), std::string::npos);
}

TEST_F(PackageWriter, UncreatablePackageFailsBeforeWriting) {
    TDocx doc("");
    // Caught by hand because EXPECT_THROW checks just the type, and here the code and the message
    // matter too.
    try {
        doc.SaveToFile(Dir / "no-such-folder" / "p.xml");
        FAIL() << "expected an error";
    } catch (const std::system_error& e) {
        EXPECT_EQ(e.code(), std::errc::no_such_file_or_directory);
        // The message must name the path, so that the user can tell which file could not be
        // created.
        EXPECT_NE(std::string(e.what()).find("no-such-folder"), std::string::npos);
    }
}

// The report's package goes into the temporary folder: a link planted there is not followed.
TEST_F(PackageWriter, LinkAtThePackageNameIsNotFollowed) {
    WriteFile(Dir / "victim.txt", "keep");
    // The link's target exists and can be written, so an ordinary open would succeed and empty it.
    // The exception therefore shows that the link itself was refused.
    std::filesystem::create_symlink(Dir / "victim.txt", Dir / "p.xml");
    EXPECT_THROW(TDocx("").SaveToFile(Dir / "p.xml"), std::system_error);
    EXPECT_EQ(ReadFile(Dir / "victim.txt"), "keep");
}

} // namespace
} // namespace velmora
