// The whole report: its parts in order, figures and tables numbered, the package written last,
// two reports at once, and user text that cannot break the package.
#include "report_fixture.h"

#include <thread>

namespace velmora {
namespace {

// The tests run WriteReport into scratch folders and judge the file it leaves, as raw text or
// parsed with pugixml. Report returns the finished package as one string, BodyPart cuts the
// document body out of it, and Captions picks the numbered figure or table lines from that body.
// Report fixes the date, so two runs over the same input can be compared byte for byte. It also
// puts the figures beside the package, so a second report in the same folder replaces the figures
// of the first.
std::string Report(const TInput& in, const TResults& res, const TScratchFolder& folder,
                   const std::string& name = "r.xml") {
    WriteReport(in, res, folder / name, TReportOptions{"05.03.2024.", folder.Path()});
    return ReadWholeFile(folder / name);
}

// Precondition: both tags are in the package, the body tag first; neither search result is
// checked.
std::string BodyPart(const std::string& package) {
    const std::size_t from = package.find("<w:body>");
    const std::size_t to = package.find("<w:sectPr>");
    // "<w:body>" is 8 characters long, so the cut begins right after the tag, and the same 8 comes
    // off the length to end just before "<w:sectPr>".
    return package.substr(from + 8, to - from - 8);
}

std::vector<std::string> Captions(const std::string& body, const std::string& prefix) {
    std::vector<std::string> captions;
    for (const std::string& text : ParagraphTexts(body)) {
        // rfind with start 0 can match only at the very beginning, so a sentence that mentions
        // "Slika 3" further on is not taken for a caption.
        if (text.rfind(prefix, 0) == 0) {
            captions.push_back(text);
        }
    }
    return captions;
}

// Whole lists are compared instead of counts, so a chapter, figure or table that is lost, renamed
// or swapped shows up by name in the failure.
TEST(WriteReport, ExampleBeamHasEveryChapterFigureAndTable) {
    const TScratchFolder folder;
    const TInput in = ExampleBeam();
    const TResults res = Calculated(in);
    const std::string package = Report(in, res, folder);
    pugi::xml_document doc;
    // Parsing proves that the package is well-formed XML; the checks below then search the text
    // itself.
    ASSERT_TRUE(doc.load_string(package.c_str()));

    const std::string body = BodyPart(package);
    // The contents heading is of level 1 too but carries no number, so the numbering begins with
    // the chapter after it.
    const std::vector<std::string> chapters = {
        "Sadržaj",
        "1. Ulazni podaci",
        "2. Svojstva materijala",
        "3. Geometrijske karakteristike presjeka",
        "4. Opterećenja i rezne sile",
        "5. Puzanje i skupljanje betona",
        "6. Sila prednapinjanja i gubici",
        "7. Naprezanja u betonu (granično stanje uporabljivosti)",
        "8. Granično stanje nosivosti – savijanje (6.1)",
        "9. Granično stanje nosivosti – poprečna sila (6.2)",
        "10. Granično stanje uporabljivosti",
        "11. Zbirna tablica provjera",
    };
    EXPECT_EQ(HeadingTexts(body, 1), chapters);

    const std::vector<std::string> figures = {
        "Slika 1. Poprečni presjek u sredini raspona",
        "Slika 2. Uzdužni presjek, trasa natega i opterećenje",
        "Slika 3. Dijagrami momenata savijanja i poprečnih sila",
        "Slika 4. Sila prednapinjanja uzduž nosača",
        "Slika 5. Dijagrami naprezanja u kritičnom presjeku",
        "Slika 6. Stanje deformacija i sile pri slomu",
        "Slika 7. Računske vrijednosti i otpornosti uzduž nosača",
        "Slika 8. Progib nosača",
    };
    EXPECT_EQ(Captions(body, "Slika "), figures);
    // Figure 7 is drawing 7 and figure 8 drawing 6; each picture keeps the ratio of its drawing.
    for (int n = 0; n < 8; ++n) {
        // These are drawing numbers, counted from 0, which differ from the caption numbers at the
        // end of the list.
        EXPECT_TRUE(std::filesystem::exists(folder / ("velmora_fig" + std::to_string(n) + ".emf")));
    }
    // Extents are in EMU, 36000 to the millimetre: 150 × 36000 = 5400000 and 93.75 × 36000 =
    // 3375000.
    EXPECT_TRUE(Contains(body, "<wp:extent cx=\"5400000\" cy=\"3375000\"/>")); // 150 × 93,75 mm
    EXPECT_TRUE(Contains(body, "<wp:extent cx=\"5760000\" cy=\"2340000\"/>")); // 160 × 65 mm
    // One embedded picture for each of the eight figures; the package carries their bytes and does
    // not point to the figure folder.
    EXPECT_EQ(CountOf(package, "<pkg:binaryData>"), 8u);

    const std::vector<std::string> tables = {
        "Tablica 1. Geometrija",
        "Tablica 2. Materijali i koeficijenti",
        "Tablica 3. Raspored natega",
        "Tablica 4. Slojevi presjeka (y od gornjeg ruba)",
        "Tablica 5. Karakteristike presjeka uzduž nosača",
        "Tablica 6. Rezne sile uzduž nosača",
        "Tablica 7. Sila prednapinjanja uzduž nosača [kN]",
        "Tablica 8. Naprezanja uzduž nosača [MPa], gornji / donji rub",
        "Tablica 9. Sile u presjeku pri slomu",
    };
    EXPECT_EQ(Captions(body, "Tablica "), tables);
    // The footer text is project and girder joined by " – ". It is searched in the whole package
    // because the footer is a part of its own, outside the body.
    EXPECT_TRUE(Contains(package, "Hala – primjer – Glavni krovni nosač T presjeka"));
}

// The contents page: one entry per heading of levels 1 and 2 after it (its own "Sadržaj"
// left out), in the styles TOC1 and TOC2, each linked to the bookmark on its heading and ending in
// a PAGEREF field to it, whose number is empty until a layout or Word fills it.
TEST(WriteReport, ContentsHoldAnEntryForEveryHeading) {
    for (const TInput& in : {ExampleBeam(), FailingPretensionedBeam()}) {
        const TScratchFolder folder;
        const std::string body = BodyPart(Report(in, Calculated(in), folder));
        pugi::xml_document doc;
        // The cut body has no root element of its own, so one is wrapped around it. The namespace
        // values are dummies: pugixml matches prefixed names such as w:p as plain text.
        const std::string wrapped = "<r xmlns:w=\"w\" xmlns:m=\"m\" xmlns:r=\"r\" "
                                    "xmlns:wp=\"wp\">" +
                                    body + "</r>";
        ASSERT_TRUE(doc.load_buffer(wrapped.data(), wrapped.size()));

        std::vector<std::pair<int, std::string>> headings;
        std::vector<std::string> bookmarks;
        for (const pugi::xpath_node& p : doc.select_nodes("//w:p[w:pPr/w:pStyle[starts-with("
                                                          "@w:val, 'Heading')]]")) {
            const std::string style =
                p.node().child("w:pPr").child("w:pStyle").attribute("w:val").value();
            // The level is the last character of the style name: "Heading2" gives '2' - '0' = 2.
            // This holds for one-digit levels.
            headings.emplace_back(style.back() - '0', TextOf(p.node()));
            bookmarks.push_back(p.node().child("w:bookmarkStart").attribute("w:name").value());
        }
        // Without a lower bound, a query that found next to nothing would let the loop below pass
        // almost unchecked.
        ASSERT_GT(headings.size(), 40u);
        ASSERT_EQ(headings.front(), std::pair(1, std::string("Sadržaj")));

        const pugi::xpath_node_set entries =
            doc.select_nodes("//w:p[w:pPr/w:pStyle[@w:val='TOC1' or @w:val='TOC2']]");
        // The contents heading has no entry for itself, so entry k belongs to heading k + 1. The
        // sizes must agree before the loop, or headings[k + 1] could run past the end.
        ASSERT_EQ(entries.size(), headings.size() - 1);
        for (std::size_t k = 0; k < entries.size(); ++k) {
            const pugi::xml_node entry = entries[k].node();
            const auto& [level, text] = headings[k + 1];
            EXPECT_EQ(
                std::string(entry.child("w:pPr").child("w:pStyle").attribute("w:val").value()),
                "TOC" + std::to_string(level));
            const pugi::xml_node link = entry.child("w:hyperlink");
            EXPECT_EQ(std::string(link.attribute("w:anchor").value()), bookmarks[k + 1]);
            EXPECT_EQ(std::string(link.child("w:r").child("w:t").child_value()), text);
            // For the bookmark _Toc2 the field reads " PAGEREF _Toc2 \h "; the \h switch makes the
            // number a link.
            EXPECT_EQ(std::string(link.select_node("w:r/w:instrText").node().child_value()),
                      " PAGEREF " + bookmarks[k + 1] + " \\h ");
            // The only text in the link is the heading's; a filled page number would add a second
            // w:t.
            EXPECT_EQ(link.select_nodes("w:r/w:t").size(), 1u) << "no page number without a layout";
        }
        EXPECT_FALSE(Contains(body, "Update Field"));
        // The field stands between the heading "Sadržaj" and the page break before chapter 1.
        const std::size_t toc = body.find(" TOC \\o");
        // The contents heading takes the first bookmark, so chapter 1 has the second.
        const std::size_t chapter1 = body.find("<w:bookmarkStart w:id=\"2\" w:name=\"_Toc2\"/>");
        EXPECT_LT(body.find(">Sadržaj<"), toc);
        // The search starts at the field, which skips the page break that ends the title page. If
        // the break were missing, find would give npos, which is not less than chapter1, and the
        // check would fail.
        EXPECT_LT(body.find("<w:br w:type=\"page\"/>", toc), chapter1);
    }
}

// Every table ends at the right margin at the latest (9354 twips of text width); a wider one is
// narrowed in proportion, one that fits keeps its widths.
TEST(WriteReport, EveryTableFitsBetweenTheMargins) {
    for (const TInput& in : {ExampleBeam(), PretensionedBeam(), FailingPretensionedBeam()}) {
        const TScratchFolder folder;
        const std::string body = BodyPart(Report(in, Calculated(in), folder));
        pugi::xml_document doc;
        const std::string wrapped = "<r xmlns:w=\"w\">" + body + "</r>";
        ASSERT_TRUE(doc.load_buffer(wrapped.data(), wrapped.size()));
        std::vector<std::vector<int>> grids;
        for (const pugi::xpath_node& tbl : doc.select_nodes("//w:tbl")) {
            // The reference is valid only until the next emplace_back, so it is used within this
            // pass alone.
            std::vector<int>& grid = grids.emplace_back();
            int sum = 0;
            for (const pugi::xpath_node& col : tbl.node().select_nodes("w:tblGrid/w:gridCol")) {
                grid.push_back(col.node().attribute("w:w").as_int());
                sum += grid.back();
            }
            EXPECT_LE(sum, TextWidthTwips);
        }
        // Guards the fixed indexes below. The title page's table has no caption and stands at
        // index 0, so the grid at index n belongs to "Tablica n".
        ASSERT_GE(grids.size(), 11u);
        // The columns of 55 and 110 mm become 3118 and 6236 twips, together exactly the limit, so
        // nothing is narrowed.
        EXPECT_EQ(grids[0], (std::vector<int>{3118, 6236}));       // title page, exactly 9354
        // 5386 + 1984 + 1417 = 8787 twips, below 9354, so the widths stay as they were asked for.
        EXPECT_EQ(grids[1], (std::vector<int>{5386, 1984, 1417})); // "Geometrija" fits
        // "Karakteristike presjeka uzduž nosača": 174 mm, 9866 twips, narrowed.
        EXPECT_EQ(grids[5], (std::vector<int>{967, 1290, 1290, 1612, 1290, 1290, 1612}));
    }
}

// Without point loads the internal forces are table 6, as in the example beam; with them the loads
// take number 6 and the internal forces move to 7. Captions are indexed from 0, so these are
// entries 5 and 6.
TEST(WriteReport, PointLoadsTableShiftsTheNumbersAfterIt) {
    const TScratchFolder folder;
    TInput in = PretensionedBeam();
    in.LoadCount = 2;
    in.Loads[0] = TPointLoad{7, 50, 20};
    in.Loads[1] = TPointLoad{21, 50, 20};
    const TResults res = Calculated(in);
    const auto captions = Captions(BodyPart(Report(in, res, folder)), "Tablica ");
    ASSERT_GE(captions.size(), 8u);
    EXPECT_EQ(captions[5], "Tablica 6. Koncentrirane sile");
    EXPECT_EQ(captions[6], "Tablica 7. Rezne sile uzduž nosača");
}

// No such folder exists, so saving a figure fails while the chapters are being written, before
// WriteReport reaches SaveToFile. The target is filled beforehand to show that its old content
// survives, not merely that no file appears.
TEST(WriteReport, FailedFigureLeavesTheTargetAsItWas) {
    const TScratchFolder folder;
    const TInput in = ExampleBeam();
    const TResults res = Calculated(in);
    const std::filesystem::path target = folder / "r.xml";
    WriteFileAtomically(target, "old");
    EXPECT_THROW(WriteReport(in, res, target,
                             TReportOptions{"05.03.2024.", folder / "no" / "such" / "folder"}),
                 std::system_error);
    EXPECT_EQ(ReadWholeFile(target), "old");
}

TEST(WriteReport, DivisionByZeroInAChapterLeavesTheTargetAsItWas) {
    const TScratchFolder folder;
    const TInput in = ExampleBeam();
    // The results are changed after a valid calculation, so the error arises in the report itself
    // while a chapter is written.
    TResults res = Calculated(in);
    res.Uls.MRd = 0; // MEd / MRd in chapter 8
    const std::filesystem::path target = folder / "r.xml";
    WriteFileAtomically(target, "old");
    EXPECT_THROW(WriteReport(in, res, target, TReportOptions{"05.03.2024.", folder.Path()}),
                 TReportError);
    EXPECT_EQ(ReadWholeFile(target), "old");
}

// The reports written alone are the reference for the two written at the same time. Each beam
// keeps its own folder, since the figure names are fixed and one report would otherwise replace
// the other's pictures.
TEST(WriteReport, TwoReportsAtOnceEqualTwoInTurn) {
    const TInput post = ExampleBeam();
    const TInput pre = PretensionedBeam();
    const TResults postRes = Calculated(post);
    const TResults preRes = Calculated(pre);
    const TScratchFolder one;
    const TScratchFolder two;
    const std::string postAlone = Report(post, postRes, one, "alone.xml");
    const std::string preAlone = Report(pre, preRes, two, "alone.xml");

    std::string postParallel;
    std::string preParallel;
    // Each thread writes a string of its own and only reads the shared inputs; the strings may be
    // read only after both joins.
    std::thread a([&] { postParallel = Report(post, postRes, one, "parallel.xml"); });
    std::thread b([&] { preParallel = Report(pre, preRes, two, "parallel.xml"); });
    a.join();
    b.join();
    EXPECT_EQ(postParallel, postAlone);
    EXPECT_EQ(preParallel, preAlone);
    // If both beams gave the same package, a mix-up between the threads could not be noticed.
    EXPECT_NE(postAlone, preAlone);
}

TEST(WriteReport, WritingTwiceReplacesTheFigures) {
    const TScratchFolder folder;
    TInput in = ExampleBeam();
    const TResults res = Calculated(in);
    Report(in, res, folder);
    // The picture has to be read before the second report, which writes its own under the same
    // name.
    const std::string first = ReadWholeFile(folder / "velmora_fig0.emf");
    // A changed input makes the drawing differ; with the same input, a figure left over from the
    // first run would look just like a new one.
    in.Bf = 2000;
    const TResults wider = Calculated(in);
    Report(in, wider, folder);
    EXPECT_NE(ReadWholeFile(folder / "velmora_fig0.emf"), first);
}

TEST(WriteReport, UserTextCannotBreakThePackage) {
    const TScratchFolder folder;
    TInput in = ExampleBeam();
    // The text mixes markup characters, which must be escaped, with control characters, which XML
    // 1.0 does not allow even when escaped and which must therefore vanish.
    in.Projekt = "NE Most & \"Sava\" <A>\x01\x1f $5";
    in.Nosac = "N1 < N2 & \x7f";
    in.Izradio = "Ivo $\\frac{a}{b}";
    const TResults res = Calculated(in);
    const std::string package = Report(in, res, folder);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(package.c_str()));
    EXPECT_EQ(package.find('\x01'), std::string::npos);
    EXPECT_EQ(package.find('\x1f'), std::string::npos);
    // The footer joins both titles with " – ". The expected text stops before the \x7f, so this
    // check says nothing about that character.
    EXPECT_TRUE(
        Contains(package, "NE Most &amp; &quot;Sava&quot; &lt;A&gt; $5 – N1 &lt; N2 &amp;"));
    const auto rows = Tables(BodyPart(package)).at(0);
    // The user's words as typed: no verdict colour for "NE ", no formula for "$".
    EXPECT_EQ(rows[0][1], "NE Most & \"Sava\" <A> $5");
    EXPECT_EQ(rows[2][1], "Ivo $\\frac{a}{b}");
    EXPECT_FALSE(Contains(package, "<w:color w:val=\"C00000\"/></w:rPr><w:t "
                                   "xml:space=\"preserve\">NE Most &amp;"));
}

// The footer of every page: project and girder exactly as typed, however much they look like
// the formula notation.
TEST(WriteReport, FooterHoldsTheTitlesAsTyped) {
    const TScratchFolder folder;
    TInput in = ExampleBeam();
    in.Projekt = "$x$ i $";
    in.Nosac = "N_{1} \\frac{}{} ^2";
    const TResults res = Calculated(in);
    const std::string package = Report(in, res, folder);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(package.c_str()));
    // The footer is picked by its part name, because the same titles also stand in the table on
    // the title page.
    const pugi::xml_node footer =
        doc.select_node("//pkg:part[@pkg:name='/word/footer1.xml']//w:ftr").node();
    ASSERT_TRUE(footer);
    EXPECT_FALSE(footer.select_node(".//m:oMath"));
    // Only the first text run is read, so the comparison also fails if the titles are split over
    // several runs.
    const std::string text = footer.select_node(".//w:t").node().text().get();
    EXPECT_EQ(text, "$x$ i $ – N_{1} \\frac{}{} ^2");
}

} // namespace
} // namespace velmora
