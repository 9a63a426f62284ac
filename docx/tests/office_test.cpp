// LibreOffice as a layout engine: the outline of a PDF read back, headings matched to its pages,
// and the conversion run under its time limit — with stand-in programs for the failures, and with
// LibreOffice itself when it is installed.
#include "test_files.h"
#include "uDocx.h"
#include "uOffice.h"
#include "uWord.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

namespace velmora {
namespace {

using testing::ReadFile;
using testing::TScratchDir;
using testing::WriteFile;

// A PDF of the given object bodies, numbered from 1 (object 1 is the catalog), with a classic
// cross-reference table, or without one (a trailer only) for the scan that finds the objects.
std::string Pdf(const std::vector<std::string>& objects, bool withXref = true) {
    std::string pdf = "%PDF-1.6\n%\xE2\xE3\xCF\xD3\n";
    std::vector<std::size_t> offsets;
    for (std::size_t k = 0; k < objects.size(); ++k) {
        offsets.push_back(pdf.size());
        pdf += std::to_string(k + 1) + " 0 obj\n" + objects[k] + "\nendobj\n";
    }
    if (!withXref) {
        return pdf + "trailer\n<</Root 1 0 R>>\n%%EOF\n";
    }
    const std::size_t xref = pdf.size();
    pdf += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (const std::size_t offset : offsets) {
        char line[32];
        std::snprintf(line, sizeof line, "%010zu 00000 n \n", offset);
        pdf += line;
    }
    pdf += "trailer\n<</Size " + std::to_string(objects.size() + 1) + "/Root 1 0 R>>\nstartxref\n" +
           std::to_string(xref) + "\n%%EOF\n";
    return pdf;
}

// Three pages in a nested page tree (objects 3, 4, 7) and an outline of three items: a heading
// in UTF-16 with a child reached through a GoTo action, and one in PDFDocEncoding with escapes
// whose /Next leads back to itself.
std::vector<std::string> SampleObjects() {
    return {
        "<</Type/Catalog/Pages 2 0 R/Outlines 5 0 R>>",
        "<</Type/Pages/Kids[3 0 R 6 0 R]/Count 3>>",
        "<</Type/Page/Parent 2 0 R>>",
        "<</Type/Page/Parent 6 0 R>>",
        "<</Type/Outlines/First 8 0 R/Last 10 0 R/Count 3>>",
        "<</Type/Pages/Parent 2 0 R/Kids[4 0 R 7 0 R]/Count 2>>",
        "<</Type/Page/Parent 6 0 R>>",
        "<</Count 1/Title<FEFF0053006100640072017E0061006A>\n/Dest[3 0 R/XYZ 70.9 763.5 0]"
        "/Parent 5 0 R/Next 10 0 R/First 9 0 R/Last 9 0 R>>",
        "<</Title(1.1 Geo\\(m\\) \\344)/A<</S/GoTo/D[7 0 R/Fit]>>/Parent 8 0 R>>",
        "<</Title(Litera\\\ntura)/Dest[4 0 R/XYZ 0 0 0]/Parent 5 0 R/Prev 8 0 R/Next 10 0 R>>",
    };
}

TEST(ReadPdfOutline, ItemsInReadingOrderWithLevelsTitlesAndPages) {
    const std::vector<TOutlineItem> expected = {
        {1, "Sadržaj", 1},
        {2, "1.1 Geo(m) ä", 3},
        {1, "Literatura", 2},
    };
    EXPECT_EQ(ReadPdfOutline(Pdf(SampleObjects())), expected);
    // Without a cross-reference table the objects are found by a scan.
    EXPECT_EQ(ReadPdfOutline(Pdf(SampleObjects(), false)), expected);
}

TEST(ReadPdfOutline, ItemsWithoutAPageOfTheDocumentGiveZero) {
    std::vector<std::string> objects = SampleObjects();
    objects[7] = "<</Title(Imenovano)/Dest(ime)/Parent 5 0 R/Next 10 0 R>>"; // a named one
    objects[9] = "<</Title(Drugdje)/Dest[99 0 R/Fit]/Parent 5 0 R>>";        // no such page
    const std::vector<TOutlineItem> expected = {{1, "Imenovano", 0}, {1, "Drugdje", 0}};
    EXPECT_EQ(ReadPdfOutline(Pdf(objects)), expected);
}

TEST(ReadPdfOutline, NoOutlineGivesNoItems) {
    std::vector<std::string> objects = SampleObjects();
    objects[0] = "<</Type/Catalog/Pages 2 0 R>>";
    EXPECT_TRUE(ReadPdfOutline(Pdf(objects)).empty());
}

TEST(ReadPdfOutline, WhatIsNotSuchAPdfIsAnError) {
    std::vector<std::string> broken = SampleObjects();
    broken[0] = "<</Type/Catalog/Pages 2 0 R/Outlines 5 0 R"; // never closed
    std::vector<std::string> deep = SampleObjects();
    deep[0] = std::string(500, '[') + std::string(500, ']');
    const std::string cases[] = {
        "",
        "<html>",
        "%PDF-1.6\n", // no catalog
        Pdf(broken),
        Pdf(deep),                           // nesting without end
        Pdf(SampleObjects()).substr(0, 200), // cut short
    };
    for (const std::string& text : cases) {
        EXPECT_THROW(ReadPdfOutline(text), TOfficeError) << text.substr(0, 40);
    }
}

TEST(PagesOfHeadings, EachHeadingTakesTheNextItemOfItsTitle) {
    const std::vector<TOutlineItem> outline = {
        {1, "Sadržaj", 2}, {1, "1. A", 3},       {2, "Literatura", 5},
        {1, "2. B", 7},    {2, "Literatura", 9},
    };
    const std::vector<TDocxHeading> headings = {
        {1, "1. A", "_Toc2"}, {2, "Literatura", "_Toc3"}, {2, "Nema ga", "_Toc4"},
        {1, "2. B", "_Toc5"}, {2, "Literatura", "_Toc6"},
    };
    EXPECT_EQ(PagesOfHeadings(outline, headings), (std::vector<int>{3, 5, 0, 7, 9}));
}

TEST(FindSoffice, AGivenProgramMustBeAnExecutableFile) {
    TScratchDir dir;
    WriteFile(dir / "soffice", "#!/bin/sh\n");
    EXPECT_EQ(FindSoffice(dir / "soffice"), std::nullopt); // not executable
    ::chmod((dir / "soffice").c_str(), 0755);
    EXPECT_EQ(FindSoffice(dir / "soffice"), dir / "soffice");
    EXPECT_EQ(FindSoffice(dir.Path()), std::nullopt); // a folder
    EXPECT_EQ(FindSoffice(dir / "nema"), std::nullopt);
}

// A stand-in for soffice: a shell script in the scratch folder.
std::filesystem::path FakeSoffice(const TScratchDir& dir, const std::string& body) {
    const std::filesystem::path program = dir / "soffice";
    WriteFile(program, "#!/bin/sh\n" + body);
    ::chmod(program.c_str(), 0755);
    return program;
}

class ConvertToPdfTest : public ::testing::Test {
protected:
    TScratchDir Dir;
    std::filesystem::path Document = Dir / "izvjestaj.docx";
    void SetUp() override { WriteFile(Document, "docx"); }

    std::string ErrorOf(const std::filesystem::path& program, std::chrono::milliseconds limit) {
        try {
            ConvertToPdf(program, Document, Dir.Path(), Dir / "profil", limit);
        } catch (const TOfficeError& e) {
            return e.what();
        }
        return "";
    }
};

TEST_F(ConvertToPdfTest, FailuresAreCroatianMessagesWithoutFileNames) {
    struct TCase {
        std::string Script;
        std::string Message;
    };
    const std::vector<TCase> cases = {
        {"exit 3\n", "LibreOffice nije pretvorio izvještaj u PDF (izlazni kod 3)."},
        {"exit 0\n", "LibreOffice nije zapisao PDF izvještaja."},
        {"kill -9 $$\n", "LibreOffice nije pretvorio izvještaj u PDF (izlazni kod -9)."},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(ErrorOf(FakeSoffice(Dir, c.Script), std::chrono::seconds(20)), c.Message)
            << c.Script;
    }
}

// The arguments reach the program as they are, one by one: the profile as a file URL, no window,
// the PDF filter, the folder and the document, however odd their names.
TEST_F(ConvertToPdfTest, ArgumentsReachTheProgramUnchangedWithoutAShell) {
    const std::filesystem::path folder = Dir / "mapa s razmakom; $(echo x) 'č'";
    std::filesystem::create_directories(folder);
    const std::filesystem::path document = folder / "a b.docx";
    WriteFile(document, "docx");
    const std::filesystem::path program = FakeSoffice(
        Dir,
        "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$(dirname \"$0\")/args\"\n"
        "printf '%%PDF-1.4' > \"$(dirname \"$0\")/mapa s razmakom; \\$(echo x) 'č'/a b.pdf\"\n");
    const std::filesystem::path pdf =
        ConvertToPdf(program, document, folder, Dir / "profil 1", std::chrono::seconds(20));
    EXPECT_EQ(pdf, folder / "a b.pdf");
    EXPECT_EQ(ReadFile(Dir / "args"),
              "-env:UserInstallation=file://" + Dir.Path().string() +
                  "/profil%201\n--headless\n--invisible\n--norestore\n--nologo\n--nodefault\n"
                  "--nolockcheck\n--convert-to\npdf:writer_pdf_Export\n--outdir\n" +
                  folder.string() + "\n" + document.string() + "\n");
}

// Overrunning its time, the program is stopped with everything it started in its group.
TEST_F(ConvertToPdfTest, OverrunningProgramIsKilledWithItsProcessGroup) {
    const std::filesystem::path program =
        FakeSoffice(Dir, "sleep 60 &\necho $! > \"$(dirname \"$0\")/child\"\nsleep 60\n");
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(ErrorOf(program, std::chrono::milliseconds(500)),
              "LibreOffice nije pretvorio izvještaj u PDF u 1 s, pa je zaustavljen.");
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
    // The background child was killed too: gone, or a zombie left for its new parent to reap.
    const std::string child = std::to_string(std::stoi(ReadFile(Dir / "child")));
    const auto running = [&child] {
        const std::string stat = ReadFile("/proc/" + child + "/stat");
        const std::size_t close = stat.rfind(')');
        return close != std::string::npos && close + 2 < stat.size() && stat[close + 2] != 'Z';
    };
    for (int k = 0; k < 100 && running(); ++k) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_FALSE(running());
}

// With LibreOffice installed: a document of three headings on two pages, laid out, gives the
// pages of its headings in the PDF's outline.
TEST(ConvertToPdfWithLibreOffice, OutlineGivesThePageOfEveryHeading) {
    const std::optional<std::filesystem::path> soffice = FindSoffice();
    if (!soffice) {
        GTEST_SKIP() << "LibreOffice (soffice) is not installed";
    }
    TScratchDir dir;
    TDocx doc("F");
    doc.AddHeading(1, "1. Prvo");
    doc.AddHeading(2, "1.1 Drugo – č");
    doc.AddPageBreak();
    doc.AddHeading(1, "2. Treće");
    doc.SaveToFile(dir / "p.xml");
    std::string errorText;
    ASSERT_TRUE(PackageToDocx(dir / "p.xml", dir / "d.docx", errorText)) << errorText;
    const std::filesystem::path pdf =
        ConvertToPdf(*soffice, dir / "d.docx", dir.Path(), dir / "profil");
    const std::vector<TOutlineItem> expected = {
        {1, "1. Prvo", 1}, {2, "1.1 Drugo – č", 1}, {1, "2. Treće", 2}};
    EXPECT_EQ(ReadPdfOutline(ReadFile(pdf)), expected);
}

} // namespace
} // namespace velmora
