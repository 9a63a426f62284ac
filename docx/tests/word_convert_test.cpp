// Conversion of the package to .docx: the zip's entries and content types, well-formed parts,
// pictures intact, and failures that leave no half-written document.
#include "test_files.h"
#include "uDocx.h"
#include "uWord.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <map>
#include <pugixml.hpp>
#include <string>
#include <vector>

namespace velmora {
namespace {

using testing::ReadFile;
using testing::SampleBytes;
using testing::TScratchDir;
using testing::WriteFile;

// What the tests need of one zip entry: its unpacked bytes and the compression method recorded for
// it.
struct TEntry {
    std::string Data;
    zip_uint16_t Method = 0;
};

// The entries of a zip file by name, in the archive's order.
std::vector<std::pair<std::string, TEntry>> ReadZip(const std::filesystem::path& path) {
    // A vector of pairs rather than a map, because the order of the entries is itself tested and a
    // repeated name would stay visible.
    std::vector<std::pair<std::string, TEntry>> entries;
    int code = 0;
    // ZIP_CHECKCONS makes libzip run stricter consistency checks on the archive while opening it,
    // so a damaged zip fails here and not at a later read.
    zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (archive == nullptr) {
        // ADD_FAILURE is used because the fatal ASSERT macros need a function that returns void.
        // The caller gets an empty list and its own checks then fail as well.
        ADD_FAILURE() << "not a zip: " << path << " (" << code << ")";
        return entries;
    }
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
        zip_stat_t stat;
        zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &stat);
        TEntry entry;
        entry.Method = stat.comp_method;
        // zip_fread writes into memory that must already be there, so the string is first sized to
        // the entry's unpacked length.
        entry.Data.resize(stat.size);
        zip_file_t* file = zip_fopen_index(archive, static_cast<zip_uint64_t>(i), 0);
        // The entry was opened without flags, so this reads unpacked data. A short count or -1 for
        // an error differs from the size and fails the next check.
        const zip_int64_t read = zip_fread(file, entry.Data.data(), stat.size);
        EXPECT_EQ(read, static_cast<zip_int64_t>(stat.size));
        zip_fclose(file);
        // stat.name points into memory owned by the archive. The pair copies it into a string,
        // which stays valid after zip_close.
        entries.emplace_back(stat.name, entry);
    }
    zip_close(archive);
    return entries;
}

// Each test gets its own folder and builds its own package with SamplePackage, so tests may
// replace or remove files freely.
class PackageToDocxTest : public ::testing::Test {
protected:
    TScratchDir Dir;
    // Kept as a member because the picture file is gone once SamplePackage returns, and the test
    // still needs the bytes to compare with the zip entry. They are not a real EMF; they only have
    // to come through unchanged.
    std::string Emf = SampleBytes(5000, 3);

    // A package with a picture, a table of contents, a formula and a blank-only run.
    std::filesystem::path SamplePackage() {
        // The picture has to be written before SaveToFile, which is when the builder reads it.
        WriteFile(Dir / "slika.emf", Emf);
        TDocx doc("Projekt – Nosač");
        doc.AddToc();
        doc.AddHeading(1, "1. Ulazni podaci");
        doc.AddPara("$x$ $y$"); // the blank between two formulas is a run of its own
        doc.AddEquation("f_{cd}=\\frac{\\alpha_{cc}\\cdot f_{ck}}{\\gamma_{c}}=");
        doc.AddImage(Dir / "slika.emf", "Presjek", 160, 100);
        const std::filesystem::path package = Dir / "paket.xml";
        doc.SaveToFile(package);
        // With the file removed, the converter can take the picture from nowhere but the package,
        // and the folder listings in the tests can be exact.
        std::filesystem::remove(Dir / "slika.emf"); // keep only the package and the result
        return package;
    }
};

TEST_F(PackageToDocxTest, WritesEveryPartWithItsContentTypes) {
    const std::filesystem::path package = SamplePackage();
    // Starts with an old message, so the check below proves that success clears the text instead
    // of leaving it alone.
    std::string errorText = "stara poruka";
    ASSERT_TRUE(PackageToDocx(package, Dir / "nosac.docx", errorText));
    EXPECT_EQ(errorText, "");
    // Entries() sorts the names, so the comparison is exact: the result and its source, with no
    // temporary file left over.
    EXPECT_EQ(Dir.Entries(), (std::vector<std::string>{"nosac.docx", "paket.xml"}));

    const auto entries = ReadZip(Dir / "nosac.docx");
    std::vector<std::string> names;
    // The map is for looking entries up by name; `names` keeps the archive's order, which the map
    // would lose.
    std::map<std::string, TEntry> byName;
    for (const auto& [name, entry] : entries) {
        names.push_back(name);
        byName[name] = entry;
    }
    // The content types come first, followed by the parts in the package's order with the leading
    // "/" removed, as zip entry names have none.
    EXPECT_EQ(names, (std::vector<std::string>{"[Content_Types].xml", "_rels/.rels",
                                               "word/_rels/document.xml.rels", "word/document.xml",
                                               "word/footer1.xml", "word/styles.xml",
                                               "word/media/image1.emf"}));

    // Every XML part is a well-formed document of its own.
    for (const auto& [name, entry] : entries) {
        // Pictures are binary and are compared byte for byte further down.
        if (name.ends_with(".emf")) {
            continue;
        }
        // The package has one declaration for the whole file, so each part must be given its own
        // when it is split off.
        EXPECT_TRUE(entry.Data.starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\" "
                                           "standalone=\"yes\"?>"))
            << name;
        pugi::xml_document part;
        EXPECT_TRUE(part.load_buffer(entry.Data.data(), entry.Data.size())) << name;
    }
    // The bytes have gone through base64 in the package and back.
    EXPECT_EQ(byName["word/media/image1.emf"].Data, Emf);
    EXPECT_EQ(byName["word/media/image1.emf"].Method, ZIP_CM_STORE);

    pugi::xml_document types;
    const std::string& typesXml = byName["[Content_Types].xml"].Data;
    ASSERT_TRUE(types.load_buffer(typesXml.data(), typesXml.size()));
    const pugi::xml_node root = types.child("Types");
    EXPECT_STREQ(root.attribute("xmlns").value(),
                 "http://schemas.openxmlformats.org/package/2006/content-types");
    std::vector<std::string> declared;
    for (const pugi::xml_node node : root.children()) {
        // A Default has an Extension and an Override has a PartName. pugixml gives an empty string
        // for an absent attribute, so one expression serves both kinds.
        declared.push_back(std::string(node.name()) + " " + node.attribute("Extension").value() +
                           node.attribute("PartName").value() + " " +
                           node.attribute("ContentType").value());
    }
    const std::string wml = "application/vnd.openxmlformats-officedocument.wordprocessingml.";
    // The two relationship parts and the picture need no Override, since the defaults for their
    // extensions already give the right type. The other XML parts do, because the xml default says
    // just application/xml.
    EXPECT_EQ(declared, (std::vector<std::string>{
                            "Default rels application/vnd.openxmlformats-package.relationships+xml",
                            "Default xml application/xml", "Default emf image/x-emf",
                            "Override /word/document.xml " + wml + "document.main+xml",
                            "Override /word/footer1.xml " + wml + "footer+xml",
                            "Override /word/styles.xml " + wml + "styles+xml"}));
}

TEST_F(PackageToDocxTest, DocumentKeepsNamespacesTextAndBlankRuns) {
    const std::filesystem::path package = SamplePackage();
    std::string errorText;
    ASSERT_TRUE(PackageToDocx(package, Dir / "nosac.docx", errorText)) << errorText;
    std::map<std::string, TEntry> byName;
    for (auto& [name, entry] : ReadZip(Dir / "nosac.docx")) {
        byName[name] = entry;
    }
    pugi::xml_document document;
    const std::string& xml = byName["word/document.xml"].Data;
    // pugixml drops text made of blanks alone unless parse_ws_pcdata is set. Without the flag the
    // check for the blank run would fail even on a correct document.
    ASSERT_TRUE(
        document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata));
    const pugi::xml_node root = document.child("w:document");
    // The part now stands alone, so the prefixes it uses must be declared on its own root.
    EXPECT_STREQ(root.attribute("xmlns:m").value(),
                 "http://schemas.openxmlformats.org/officeDocument/2006/math");
    EXPECT_STREQ(root.attribute("xmlns:wp").value(),
                 "http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing");
    // The \frac of the display equation must arrive as a fraction element inside the math
    // paragraph.
    EXPECT_TRUE(document.select_node("//m:oMathPara/m:oMath/m:f"));
    EXPECT_TRUE(document.select_node("//w:t[. = ' ']")) << "the blank-only run was lost";
    EXPECT_TRUE(document.select_node("//a:blip[@r:embed='rIdImg1']"));
    EXPECT_NE(byName["word/footer1.xml"].Data.find("Projekt – Nosač"), std::string::npos);
}

TEST_F(PackageToDocxTest, ReplacesAnExistingDocument) {
    const std::filesystem::path package = SamplePackage();
    // The old content is not a zip, so ReadZip can succeed only if the file was really replaced.
    WriteFile(Dir / "nosac.docx", "stari dokument");
    std::string errorText;
    ASSERT_TRUE(PackageToDocx(package, Dir / "nosac.docx", errorText)) << errorText;
    // The content types, five XML parts and one picture make 7 entries.
    EXPECT_EQ(ReadZip(Dir / "nosac.docx").size(), 7u);
}

// A failure reports the reason after the prefix, and the folder holds exactly what it held
// before: the old document untouched, no temporary file.
TEST_F(PackageToDocxTest, FailuresLeaveNoHalfWrittenDocument) {
    // Left open on purpose: each case adds its parts and the closing tag.
    const std::string head = "<?xml version=\"1.0\"?><pkg:package "
                             "xmlns:pkg=\"http://schemas.microsoft.com/office/2006/xmlPackage\">";
    // A valid part. Before a faulty one it lets the conversion meet good content first, and used
    // twice it makes the duplicate case.
    const std::string rels =
        "<pkg:part pkg:name=\"/_rels/.rels\" "
        "pkg:contentType=\"application/vnd.openxmlformats-package.relationships+xml\"><pkg:xmlData>"
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"/>"
        "</pkg:xmlData></pkg:part>";
    struct TCase {
        const char* What;
        std::string Package;
        const char* Reason;
    };
    // One fault per case, so the expected reason cannot come from another one. In "wrong
    // namespace" the element name is right and only the URI differs; in "bad base64" a correct
    // line comes before the "*", which is not in the base64 alphabet.
    const std::vector<TCase> cases = {
        {"not XML", "<pkg:package", "nije ispravan XML"},
        {"not a package", "<?xml version=\"1.0\"?><w:document/>", "nije Wordov XML paket"},
        {"wrong namespace", "<pkg:package xmlns:pkg=\"urn:other\"></pkg:package>",
         "nije Wordov XML paket"},
        {"no parts", head + "</pkg:package>", "nema nijedan dio"},
        {"bad base64",
         head + rels +
             "<pkg:part pkg:name=\"/word/media/image1.emf\" pkg:contentType=\"image/x-emf\">"
             "<pkg:binaryData>QUFB\r\n*QQ==</pkg:binaryData></pkg:part></pkg:package>",
         "base64"},
        {"escaping part name",
         head + "<pkg:part pkg:name=\"/../izvan.xml\" pkg:contentType=\"application/xml\">"
                "<pkg:xmlData><a/></pkg:xmlData></pkg:part></pkg:package>",
         "neispravno ime"},
        {"duplicate part", head + rels + rels + "</pkg:package>", "dvaput"},
        {"no content type",
         head + "<pkg:part pkg:name=\"/a.xml\"><pkg:xmlData><a/></pkg:xmlData></pkg:part>"
                "</pkg:package>",
         "vrstu sadržaja"},
        {"no content",
         head + "<pkg:part pkg:name=\"/a.xml\" pkg:contentType=\"application/xml\"/>"
                "</pkg:package>",
         "nema sadržaja"},
    };
    for (const TCase& c : cases) {
        // Both files are written anew for each case, so no case depends on what the one before it
        // left.
        WriteFile(Dir / "paket.xml", c.Package);
        WriteFile(Dir / "nosac.docx", "stari dokument");
        std::string errorText;
        EXPECT_FALSE(PackageToDocx(Dir / "paket.xml", Dir / "nosac.docx", errorText)) << c.What;
        EXPECT_TRUE(errorText.starts_with("Paket izvještaja nije moguće pretvoriti u .docx: "))
            << errorText;
        // Only a fragment of the reason is compared, so the rest of the message may be reworded.
        EXPECT_NE(errorText.find(c.Reason), std::string::npos) << c.What << ": " << errorText;
        EXPECT_EQ(ReadFile(Dir / "nosac.docx"), "stari dokument") << c.What;
        EXPECT_EQ(Dir.Entries(), (std::vector<std::string>{"nosac.docx", "paket.xml"})) << c.What;
    }
}

TEST_F(PackageToDocxTest, MissingPackageOrFolderGivesTheSystemMessage) {
    std::string errorText;
    EXPECT_FALSE(PackageToDocx(Dir / "nema.xml", Dir / "nosac.docx", errorText));
    EXPECT_TRUE(errorText.starts_with("Paket izvještaja nije moguće pretvoriti u .docx: "))
        << errorText;
    EXPECT_NE(errorText.find("nema.xml"), std::string::npos) << errorText;
    // The system's reason, in the program's words.
    EXPECT_NE(errorText.find("datoteka ne postoji"), std::string::npos) << errorText;
    // The C library's own text for ENOENT must not show through beside the translated reason.
    EXPECT_EQ(errorText.find(std::generic_category().message(ENOENT)), std::string::npos)
        << errorText;

    // A valid package this time, so the absent target folder is the only thing that can fail.
    const std::filesystem::path package = SamplePackage();
    EXPECT_FALSE(PackageToDocx(package, Dir / "nema" / "nosac.docx", errorText));
    EXPECT_TRUE(errorText.starts_with("Paket izvještaja nije moguće pretvoriti u .docx: "))
        << errorText;
    // libzip's English reason comes after the Croatian one, never alone.
    const std::size_t reason = errorText.find("mapa dokumenta ne postoji (");
    // The beginning of the usual English text for ENOENT. It may be absent, but if present it must
    // stand after the Croatian reason.
    const std::size_t english = errorText.find("No such file");
    EXPECT_NE(reason, std::string::npos) << errorText;
    EXPECT_TRUE(english == std::string::npos || english > reason) << errorText;
    // Neither failed call may leave a document or a temporary file behind; the package is still
    // there.
    EXPECT_EQ(Dir.Entries(), (std::vector<std::string>{"paket.xml"}));
}

} // namespace
} // namespace velmora
