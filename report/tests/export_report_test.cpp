// The report as the user asks for it: package, Word document or PDF; the contents' page numbers
// from LibreOffice's layout where it is installed; what happens without it, when it fails, and
// when the chosen name cannot be written.
#include "report_doc.h"
#include "report_fixture.h"

#include <sys/stat.h>
#include <zip.h>

#include <chrono>
#include <memory>

namespace velmora {
namespace {

constexpr std::string_view NotInstalled = "/nonexistent-velmora/soffice";

// One entry of a .docx (a zip), or empty when it has none.
std::string ZipEntry(const std::filesystem::path& docx, const char* name) {
    int error = 0;
    zip_t* archive = zip_open(docx.c_str(), ZIP_RDONLY, &error);
    if (archive == nullptr) {
        return {};
    }
    std::string data;
    zip_stat_t stat;
    if (zip_stat(archive, name, 0, &stat) == 0) {
        data.resize(stat.size);
        zip_file_t* file = zip_fopen(archive, name, 0);
        zip_fread(file, data.data(), stat.size);
        zip_fclose(file);
    }
    zip_close(archive);
    return data;
}

// The page numbers of the contents entries of a document.xml: the text between the separate
// and the end of each PAGEREF field, "" when empty.
std::vector<std::string> ContentsPages(const std::string& documentXml) {
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_buffer(documentXml.data(), documentXml.size()));
    std::vector<std::string> pages;
    for (const pugi::xpath_node& link :
         doc.select_nodes("//w:p[w:pPr/w:pStyle[@w:val='TOC1' or @w:val='TOC2']]/w:hyperlink")) {
        const pugi::xpath_node_set texts = link.node().select_nodes("w:r/w:t");
        pages.push_back(texts.size() > 1 ? texts[texts.size() - 1].node().child_value() : "");
    }
    return pages;
}

class ExportReportTest : public ::testing::Test {
protected:
    TScratchFolder Folder;
    TInput In = ExampleBeam();
    TResults Res = Calculated(In);

    TExportOptions Options(std::filesystem::path soffice) const {
        TExportOptions options;
        options.Date = "05.03.2024.";
        options.Soffice = std::move(soffice);
        return options;
    }

    // A stand-in for LibreOffice: a shell script.
    std::filesystem::path FakeSoffice(const std::string& body) const {
        const std::filesystem::path program = Folder / "soffice";
        WriteFileAtomically(program, "#!/bin/sh\n" + body);
        ::chmod(program.c_str(), 0755);
        return program;
    }

    std::string MessageOf(const std::filesystem::path& out, const TExportOptions& options) {
        try {
            ExportReport(In, Res, out, options);
        } catch (const TReportOutputError& e) {
            return e.what();
        }
        return "";
    }
};

TEST_F(ExportReportTest, PackageIsWrittenWithoutLibreOffice) {
    const TExportResult result =
        ExportReport(In, Res, Folder / "r.XML", Options(FakeSoffice("exit 1\n")));
    EXPECT_EQ(result.Written, Folder / "r.XML");
    EXPECT_EQ(result.Warning, "");
    EXPECT_FALSE(result.PagesFromLayout);
    const std::string package = ReadWholeFile(Folder / "r.XML");
    EXPECT_EQ(package.rfind("<?xml", 0), 0u);
    EXPECT_NE(package.find("PAGEREF _Toc2 \\h"), std::string::npos);
}

// Without LibreOffice the document has its contents entries with empty numbers, and a warning
// says so; a PDF is refused with the packages to install, and nothing is written.
TEST_F(ExportReportTest, WithoutLibreOfficeDocxHasEmptyNumbersAndPdfIsRefused) {
    const TExportResult result =
        ExportReport(In, Res, Folder / "r.docx", Options(std::filesystem::path(NotInstalled)));
    EXPECT_EQ(result.Written, Folder / "r.docx");
    EXPECT_FALSE(result.PagesFromLayout);
    EXPECT_EQ(result.Warning, "LibreOffice (naredba soffice) nije pronađen, pa brojevi stranica u "
                              "sadržaju nisu upisani; Word ih upisuje kad otvori dokument i "
                              "ažurira polja.");
    const std::vector<std::string> pages =
        ContentsPages(ZipEntry(Folder / "r.docx", "word/document.xml"));
    EXPECT_GT(pages.size(), 40u);
    EXPECT_EQ(pages, std::vector<std::string>(pages.size(), ""));

    const std::filesystem::path pdf = Folder / "r.pdf";
    EXPECT_EQ(MessageOf(pdf, Options(std::filesystem::path(NotInstalled))),
              "Nije moguće zapisati izvještaj u " + pdf.string() +
                  ": za PDF je potreban LibreOffice, a naredba soffice nije pronađena. "
                  "Instalirajte ga: sudo apt install libreoffice-writer libreoffice-math "
                  "fonts-crosextra-carlito fonts-crosextra-caladea (na poslužitelju bez "
                  "grafičkog sučelja libreoffice-writer-nogui i libreoffice-math-nogui).");
    EXPECT_FALSE(std::filesystem::exists(pdf));
}

// A LibreOffice that fails or writes what is not a PDF: the .docx is still written, with empty
// numbers and the reason; a PDF is not written, and the message says why.
TEST_F(ExportReportTest, FailingLibreOfficeLeavesNumbersEmptyOrRefusesThePdf) {
    struct TCase {
        std::string Script;
        std::string Reason;
    };
    const std::vector<TCase> cases = {
        {"exit 5\n", "LibreOffice nije pretvorio izvještaj u PDF (izlazni kod 5)."},
        {"for a; do out=$a; done\n"
         "printf 'nije pdf' > \"$(dirname \"$out\")/pdf/velmora_izvjestaj.pdf\"\n",
         "PDF se ne može pročitati: datoteka nije PDF."},
    };
    for (const TCase& c : cases) {
        const TExportOptions options = Options(FakeSoffice(c.Script));
        const TExportResult result = ExportReport(In, Res, Folder / "r.docx", options);
        EXPECT_EQ(result.Written, Folder / "r.docx");
        EXPECT_FALSE(result.PagesFromLayout);
        EXPECT_EQ(result.Warning, c.Reason + " Brojevi stranica u sadržaju nisu upisani; Word ih "
                                             "upisuje kad otvori dokument i ažurira polja.");
        EXPECT_FALSE(ZipEntry(Folder / "r.docx", "word/document.xml").empty());

        const std::filesystem::path pdf = Folder / "r.pdf";
        EXPECT_EQ(MessageOf(pdf, options),
                  "Nije moguće zapisati izvještaj u " + pdf.string() + ": " + c.Reason);
        EXPECT_FALSE(std::filesystem::exists(pdf));
    }
}

// A LibreOffice that hangs is stopped at its time limit.
TEST_F(ExportReportTest, HangingLibreOfficeIsStoppedAtItsLimit) {
    TExportOptions options = Options(FakeSoffice("sleep 60\n"));
    options.OfficeLimit = std::chrono::milliseconds(300);
    const auto start = std::chrono::steady_clock::now();
    const TExportResult result = ExportReport(In, Res, Folder / "r.docx", options);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));
    EXPECT_EQ(result.Warning.rfind("LibreOffice nije pretvorio izvještaj u PDF u 1 s, pa je "
                                   "zaustavljen.",
                                   0),
              0u);
    EXPECT_TRUE(std::filesystem::exists(Folder / "r.docx"));
}

// The report's file cannot be written: a Croatian sentence that names it and says why, never a
// file of the scratch folder; an existing file stays as it was.
TEST_F(ExportReportTest, UnwritableNameIsACroatianSentenceNamingIt) {
    std::filesystem::create_directories(Folder / "mapa.docx");
    WriteFileAtomically(Folder / "obican", "x");
    struct TCase {
        std::filesystem::path Out;
        std::string Why;
    };
    const std::vector<TCase> cases = {
        {Folder / "nema" / "r.docx", "mapa ne postoji."},
        {Folder / "nema" / "r.xml", "mapa ne postoji."},
        {Folder / "nema" / "r.pdf", "mapa ne postoji."},
        {Folder / "obican" / "r.docx", "dio puta nije mapa."},
        {Folder / "mapa.docx", "pod tim imenom postoji mapa."},
        {Folder / "r.odt", "izvještaj se zapisuje kao Word dokument (.docx), PDF (.pdf) ili "
                           "paket (.xml)."},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(MessageOf(c.Out, Options(std::filesystem::path(NotInstalled))),
                  "Nije moguće zapisati izvještaj u " + c.Out.string() + ": " + c.Why);
    }
    EXPECT_TRUE(std::filesystem::is_directory(Folder / "mapa.docx"));
}

// With LibreOffice installed: the .docx carries the pages on which LibreOffice lays out each
// heading — every entry a number, in reading order, chapter 1 after the title page and the
// contents — and the PDF shows the same pages for its headings.
TEST_F(ExportReportTest, LibreOfficeGivesEveryEntryItsPage) {
    if (!FindSoffice()) {
        GTEST_SKIP() << "LibreOffice (soffice) is not installed";
    }
    const TExportResult docx = ExportReport(In, Res, Folder / "r.docx", Options({}));
    EXPECT_EQ(docx.Warning, "");
    EXPECT_TRUE(docx.PagesFromLayout);
    const std::vector<std::string> pages =
        ContentsPages(ZipEntry(Folder / "r.docx", "word/document.xml"));
    ASSERT_GT(pages.size(), 40u);
    std::vector<int> numbers;
    for (const std::string& page : pages) {
        numbers.push_back(page.empty() ? 0 : std::stoi(page));
    }
    EXPECT_GE(numbers.front(), 3);
    EXPECT_TRUE(std::is_sorted(numbers.begin(), numbers.end()));

    const TExportResult pdf = ExportReport(In, Res, Folder / "r.pdf", Options({}));
    EXPECT_EQ(pdf.Warning, "");
    TDocx doc(ReportFooter(In));
    TReportContext ctx{doc, Folder.Path(), "05.03.2024."};
    FillReport(ctx, In, Res);
    EXPECT_EQ(PagesOfHeadings(ReadPdfOutline(ReadWholeFile(Folder / "r.pdf")), doc.TocEntries()),
              numbers);
}

} // namespace
} // namespace velmora
