// The document builder: the fragments each operation appends, rich text, numbering, escaping.
#include "uDocx.h"
#include "uOmml.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>
#include <stdexcept>
#include <string>
#include <vector>

namespace velmora {
namespace {

// Checks the document XML that TDocx produces, mostly as exact strings, so the order of elements
// and attributes counts too. Small helpers build the expected runs and formulas; larger structures
// are parsed with pugixml and queried instead. Expected formulas come from TexToOmml itself, so
// the tests show where a formula is placed, not how it is converted. Each test makes its own
// builders, but within one the order of calls matters, because headings, figures and tables are
// numbered as they are added.
const std::string Space = " xml:space=\"preserve\"";

// The text goes in as it is, so a caller passes it already escaped, as in "a&lt;b".
std::string PlainRun(const std::string& text) {
    return "<w:r><w:t" + Space + ">" + text + "</w:t></w:r>";
}

// An empty notation is allowed too: the cases "$" and "$$" expect a formula element even then.
std::string Formula(const std::string& notation) {
    return "<m:oMath>" + TexToOmml(notation) + "</m:oMath>";
}

// The body parsed inside w:body with the namespaces the package declares there.
::testing::AssertionResult BodyParses(const std::string& body, pugi::xml_document& doc) {
    // The body uses these prefixes without declaring them; a picture declares a and pic itself.
    // The wrapper also gives the single root element that a document needs.
    const std::string xml =
        "<w:body xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
        "xmlns:m=\"http://schemas.openxmlformats.org/officeDocument/2006/math\" "
        "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\" "
        "xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\">" +
        body + "</w:body>";
    // By default pugixml drops text that is only white space; parse_ws_pcdata keeps it, so a run
    // holding just a blank is not lost. load_buffer works on a copy, so doc stays valid after xml
    // is gone.
    const pugi::xml_parse_result result =
        doc.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata);
    if (!result) {
        // The offset counts from the start of the wrapped text, not of the body.
        return ::testing::AssertionFailure() << result.description() << " at " << result.offset;
    }
    return ::testing::AssertionSuccess();
}

// All w:t text of the body, in order.
std::string VisibleText(const pugi::xml_document& doc) {
    // Formula text and field instructions are in other elements and are left out. Runs are joined
    // with nothing between them, even across paragraphs, which the last test relies on.
    std::string text;
    for (const pugi::xpath_node node : doc.select_nodes("//w:t")) {
        text += node.node().child_value();
    }
    return text;
}

TEST(TDocx, TextRunWritesPropertiesOnlyWhenNeeded) {
    // With neither bold nor a colour there must be no w:rPr at all, not an empty one.
    EXPECT_EQ(TDocx::TextRun("a<b", false, ""), PlainRun("a&lt;b"));
    EXPECT_EQ(TDocx::TextRun("x", true, ""),
              "<w:r><w:rPr><w:b/></w:rPr><w:t" + Space + ">x</w:t></w:r>");
    EXPECT_EQ(TDocx::TextRun("x", false, "C00000"),
              "<w:r><w:rPr><w:color w:val=\"C00000\"/></w:rPr><w:t" + Space + ">x</w:t></w:r>");
    // With both set, w:b has to come before w:color, the order the WordprocessingML schema gives.
    EXPECT_EQ(TDocx::TextRun("x", true, "1F3864"),
              "<w:r><w:rPr><w:b/><w:color w:val=\"1F3864\"/></w:rPr><w:t" + Space +
                  ">x</w:t></w:r>");
}

TEST(TDocx, RichRunsSplitTextAndFormulas) {
    struct TCase {
        const char* Text;
        std::string Runs;
    };
    // Each dollar switches between text and formula. An empty stretch of text makes no run, as
    // between the formulas of "$a$$b$", while an empty formula is still written. A formula left
    // open runs to the end of the text.
    const std::vector<TCase> cases = {
        {"", ""},
        {"Širina pojasa $b_{f}$", PlainRun("Širina pojasa ") + Formula("b_{f}")},
        {"$\\text{mm}^{2}$", Formula("\\text{mm}^{2}")},
        {"$x$", Formula("x")},
        {"a $x", PlainRun("a ") + Formula("x")},
        {"a$b$c", PlainRun("a") + Formula("b") + PlainRun("c")},
        {"$$", Formula("")},
        {"$", Formula("")},
        {"$a$$b$", Formula("a") + Formula("b")},
        {"$\\text{mm}^{2}$/m", Formula("\\text{mm}^{2}") + PlainRun("/m")},
    };
    for (const TCase& c : cases) {
        // The text is added to the message, since the line number is the same for all cases.
        EXPECT_EQ(TDocx::RichRuns(c.Text, false), c.Runs) << c.Text;
    }
}

TEST(TDocx, OnlyTextsBeginningWithNeAndBlankAreVerdicts) {
    // Left open after the attributes of w:t, so each expectation adds its own text and closing
    // tags.
    const std::string verdict = "<w:r><w:rPr><w:b/><w:color w:val=\"C00000\"/></w:rPr><w:t" + Space;
    EXPECT_EQ(TDocx::RichRuns("NE zadovoljava", false), verdict + ">NE zadovoljava</w:t></w:r>");
    // Every plain run of a verdict is coloured; formulas stay formulas.
    EXPECT_EQ(TDocx::RichRuns("NE $x$ y", false),
              verdict + ">NE </w:t></w:r>" + Formula("x") + verdict + "> y</w:t></w:r>");
    // Near misses that must stay plain: a small e, no blank after NE, NE later in the text, a
    // blank before it, and NE alone.
    for (const char* plain :
         {"Ne zadovoljava", "NEzadovoljava", "zadovoljava NE ", " NE x", "NE"}) {
        EXPECT_EQ(TDocx::RichRuns(plain, false), PlainRun(plain)) << plain;
    }
    // The bold flag alone gives no colour, so a bold text is not mistaken for a verdict.
    EXPECT_EQ(TDocx::RichRuns("zadovoljava", true),
              "<w:r><w:rPr><w:b/></w:rPr><w:t" + Space + ">zadovoljava</w:t></w:r>");
}

TEST(TDocx, SimpleOperationsAppendTheirTemplates) {
    TDocx doc("Projekt – Nosač");
    // The size is given in points and written in half-points, so 24 becomes 48.
    doc.AddTitle("STATIČKI PRORAČUN", 24);
    EXPECT_EQ(doc.Body(), "<w:p><w:pPr><w:spacing w:before=\"240\" w:after=\"240\"/><w:jc "
                          "w:val=\"center\"/></w:pPr><w:r><w:rPr><w:b/><w:sz "
                          "w:val=\"48\"/></w:rPr><w:t xml:space=\"preserve\">STATIČKI "
                          "PRORAČUN</w:t></w:r></w:p>");

    // The heading's text stands in a bookmark of its own, numbered by the headings so far.
    doc = TDocx("Projekt – Nosač");
    // A new builder was assigned just above, so bookmark ids start again from 1.
    doc.AddHeading(1, "3. Presjek");
    // Headings take their text literally: the dollars stay in the run and no formula is made.
    doc.AddHeading(2, "3.2 Bruto presjek $x$");
    EXPECT_EQ(doc.Body(), "<w:p><w:pPr><w:pStyle w:val=\"Heading1\"/></w:pPr><w:bookmarkStart "
                          "w:id=\"1\" w:name=\"_Toc1\"/>" +
                              PlainRun("3. Presjek") +
                              "<w:bookmarkEnd w:id=\"1\"/></w:p>"
                              "<w:p><w:pPr><w:pStyle w:val=\"Heading2\"/></w:pPr><w:bookmarkStart "
                              "w:id=\"2\" w:name=\"_Toc2\"/>" +
                              PlainRun("3.2 Bruto presjek $x$") +
                              "<w:bookmarkEnd w:id=\"2\"/></w:p>");

    doc = TDocx("Projekt – Nosač");
    // Unlike a heading, a paragraph splits its text into runs and formulas.
    doc.AddPara("a $x$");
    doc.AddBoldPara("b");
    EXPECT_EQ(doc.Body(), "<w:p>" + PlainRun("a ") + Formula("x") +
                              "</w:p><w:p><w:r><w:rPr><w:b/></w:rPr><w:t" + Space +
                              ">b</w:t></w:r></w:p>");

    doc = TDocx("Projekt – Nosač");
    // The notation comes without dollars, as the whole paragraph is one formula. The spacing of 60
    // twips is 3 points.
    doc.AddEquation("f_{ck}");
    EXPECT_EQ(doc.Body(), "<w:p><w:pPr><w:keepLines/><w:spacing w:before=\"60\" "
                          "w:after=\"60\"/></w:pPr><m:oMathPara><m:oMathParaPr><m:jc "
                          "m:val=\"left\"/></m:oMathParaPr><m:oMath>" +
                              TexToOmml("f_{ck}") + "</m:oMath></m:oMathPara></w:p>");

    // Contents without a heading after them: the field alone, its result empty.
    doc = TDocx("Projekt – Nosač");
    doc.AddToc();
    EXPECT_EQ(
        doc.Body(),
        "<w:p><w:r><w:fldChar w:fldCharType=\"begin\" w:dirty=\"true\"/></w:r><w:r><w:instrText "
        "xml:space=\"preserve\"> TOC \\o \"1-2\" \\h \\z \\u </w:instrText></w:r><w:r><w:fldChar "
        "w:fldCharType=\"separate\"/></w:r><w:r><w:fldChar w:fldCharType=\"end\"/></w:r></w:p>");

    doc = TDocx("Projekt – Nosač");
    doc.AddPageBreak();
    // An empty fragment adds nothing, and the next one is appended exactly as given, without
    // escaping.
    doc.AddRaw("");
    doc.AddRaw("<w:p/>");
    EXPECT_EQ(doc.Body(), "<w:p><w:r><w:br w:type=\"page\"/></w:r></w:p><w:p/>");
}

TEST(TDocx, ImageParagraphCarriesSizeIdsAndCaption) {
    TDocx doc("");
    // Sizes are in millimetres and are written in EMU, 36000 to the millimetre: 160 gives 5760000
    // and 100 gives 3600000. The test creates no file at this path.
    doc.AddImage("/tmp/velmora_fig0.emf", "Poprečni presjek", 160, 100);
    // The figure number appears in both ids, both names and the relationship id, and the size
    // appears twice; each pair has to agree. keepNext holds the picture on the page of its
    // caption.
    const std::string picture =
        "<w:p><w:pPr><w:keepNext/><w:jc w:val=\"center\"/></w:pPr><w:r><w:drawing><wp:inline "
        "distT=\"0\" distB=\"0\" distL=\"0\" distR=\"0\"><wp:extent cx=\"5760000\" "
        "cy=\"3600000\"/><wp:docPr id=\"1\" name=\"Slika1\"/><a:graphic "
        "xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\"><a:graphicData "
        "uri=\"http://schemas.openxmlformats.org/drawingml/2006/picture\"><pic:pic "
        "xmlns:pic=\"http://schemas.openxmlformats.org/drawingml/2006/picture\"><pic:nvPicPr><pic:"
        "cNvPr id=\"1\" name=\"Slika1\"/><pic:cNvPicPr/></pic:nvPicPr><pic:blipFill><a:blip "
        "r:embed=\"rIdImg1\"/><a:stretch><a:fillRect/></a:stretch></"
        "pic:blipFill><pic:spPr><a:xfrm><"
        "a:off x=\"0\" y=\"0\"/><a:ext cx=\"5760000\" cy=\"3600000\"/></a:xfrm><a:prstGeom "
        "prst=\"rect\"><a:avLst/></a:prstGeom></pic:spPr></pic:pic></a:graphicData></a:graphic></"
        "wp:inline></w:drawing></w:r></w:p>";
    const std::string caption = "<w:p><w:pPr><w:pStyle w:val=\"Caption\"/></w:pPr>" +
                                PlainRun("Slika 1. Poprečni presjek") + "</w:p>";
    EXPECT_EQ(doc.Body(), picture + caption);

    // A fractional height checks that the conversion does not first round to whole millimetres:
    // 93.75 × 36000 = 3375000, while 94 would give 3384000.
    doc.AddImage("/tmp/b.emf", "b", 150, 93.75);
    doc.AddImage("/tmp/c.emf", "Sila $P_{m0}$", 160, 70);
    // ASSERT stops the test here on a wrong count, before the element at index 2 is read.
    ASSERT_EQ(doc.Images().size(), 3u);
    EXPECT_EQ(doc.Images()[2], "/tmp/c.emf");
    EXPECT_EQ(doc.FigureNo(), 3);
    EXPECT_NE(doc.Body().find("cy=\"3375000\""), std::string::npos); // 93.75 mm
    EXPECT_NE(doc.Body().find("<wp:docPr id=\"3\" name=\"Slika3\"/>"), std::string::npos);
    EXPECT_NE(doc.Body().find("<pic:cNvPr id=\"3\" name=\"Slika3\"/>"), std::string::npos);
    EXPECT_NE(doc.Body().find("r:embed=\"rIdImg3\""), std::string::npos);
    // Captions take formulas too: the number and the leading text share one run, and the formula
    // follows it.
    EXPECT_NE(doc.Body().find(PlainRun("Slika 3. Sila ") + Formula("P_{m0}")), std::string::npos);

    pugi::xml_document parsed;
    EXPECT_TRUE(BodyParses(doc.Body(), parsed));
}

TEST(TDocx, TablesConvertWidthsAndShadeHeaderRows) {
    TDocx doc("");
    // The caption comes before its table, so it carries keepNext to stay with it, whereas a
    // figure's caption follows the picture.
    doc.AddTableCaption("Ulazni podaci");
    doc.BeginTable({30, 130});
    EXPECT_EQ(doc.ColCount(), 2);
    // Millimetres become twips, 1440 to the inch of 25.4 mm, rounded to the nearest: 30 gives
    // 1700.8 and so 1701, 130 gives 7370.1 and so 7370.
    EXPECT_EQ(doc.ColWidths(), (std::vector<int>{1701, 7370}));
    // The flag marks a header row: its text is bold, its cells are shaded, and w:tblHeader repeats
    // it on each page. The formula in it is written without bold.
    doc.AddRow({"Veličina", "$\\text{mm}^{2}$"}, true);
    // Cells go through the same rules as paragraphs, so a verdict is coloured here too.
    doc.AddRow({"a", "NE zadovoljava"}, false);
    doc.EndTable();

    // The widths must be the same in w:tblGrid and in each w:tcW, because the layout is fixed. The
    // empty paragraph at the end comes from EndTable.
    const std::string expected =
        "<w:p><w:pPr><w:pStyle w:val=\"Caption\"/><w:keepNext/><w:jc w:val=\"left\"/></w:pPr>" +
        PlainRun("Tablica 1. Ulazni podaci") +
        "</w:p><w:tbl><w:tblPr><w:tblStyle w:val=\"TableGrid\"/><w:tblW w:w=\"0\" "
        "w:type=\"auto\"/><w:tblLayout w:type=\"fixed\"/><w:tblCellMar><w:left w:w=\"60\" "
        "w:type=\"dxa\"/><w:right w:w=\"60\" "
        "w:type=\"dxa\"/></w:tblCellMar></w:tblPr><w:tblGrid><w:gridCol w:w=\"1701\"/><w:gridCol "
        "w:w=\"7370\"/></w:tblGrid>"
        "<w:tr><w:trPr><w:cantSplit/><w:tblHeader/></w:trPr>"
        "<w:tc><w:tcPr><w:tcW w:w=\"1701\" w:type=\"dxa\"/><w:shd w:val=\"clear\" "
        "w:color=\"auto\" w:fill=\"D9E2F3\"/><w:vAlign w:val=\"center\"/></w:tcPr><w:p><w:pPr><w:"
        "spacing w:before=\"20\" w:after=\"20\"/></w:pPr><w:r><w:rPr><w:b/></w:rPr><w:t" +
        Space +
        ">Veličina</w:t></w:r></w:p></w:tc>"
        "<w:tc><w:tcPr><w:tcW w:w=\"7370\" w:type=\"dxa\"/><w:shd w:val=\"clear\" "
        "w:color=\"auto\" w:fill=\"D9E2F3\"/><w:vAlign w:val=\"center\"/></w:tcPr><w:p><w:pPr><w:"
        "spacing w:before=\"20\" w:after=\"20\"/></w:pPr>" +
        Formula("\\text{mm}^{2}") +
        "</w:p></w:tc></w:tr>"
        "<w:tr><w:trPr><w:cantSplit/></w:trPr>"
        "<w:tc><w:tcPr><w:tcW w:w=\"1701\" w:type=\"dxa\"/><w:vAlign "
        "w:val=\"center\"/></w:tcPr><w:p><w:pPr><w:spacing w:before=\"20\" "
        "w:after=\"20\"/></w:pPr>" +
        PlainRun("a") +
        "</w:p></w:tc>"
        "<w:tc><w:tcPr><w:tcW w:w=\"7370\" w:type=\"dxa\"/><w:vAlign "
        "w:val=\"center\"/></w:tcPr><w:p><w:pPr><w:spacing w:before=\"20\" "
        "w:after=\"20\"/></w:pPr><w:r><w:rPr><w:b/><w:color w:val=\"C00000\"/></w:rPr><w:t" +
        Space +
        ">NE zadovoljava</w:t></w:r></w:p></w:tc></w:tr>"
        "</w:tbl><w:p><w:pPr><w:spacing w:after=\"60\"/></w:pPr></w:p>";
    EXPECT_EQ(doc.Body(), expected);
}

// A table wider than the text between the margins (9354 twips) is narrowed in proportion, each
// column to floor(twips × 9354 / sum); one that fits, even exactly, keeps its widths.
TEST(TDocx, TablesWiderThanTheTextAreNarrowedToIt) {
    struct TCase {
        std::vector<int> Mm;
        std::vector<int> Twips;
    };
    // In the first case 30 and 160 mm are 1701 and 9071 twips, 10772 together. 1701 × 9354 / 10772
    // = 1477.08 and 9071 × 9354 / 10772 = 7876.9, cut to 1477 and 7876. The case of exactly 9354
    // guards the limit itself, which must not trigger narrowing.
    const std::vector<TCase> cases = {
        {{30, 160}, {1477, 7876}},                                                 // 10772 twips
        {{18, 24, 24, 30, 24, 24, 30}, {967, 1290, 1290, 1612, 1290, 1290, 1612}}, // 9866
        {{55, 28, 28, 30, 25}, {3099, 1577, 1577, 1690, 1408}},                    // 9410
        {{55, 110}, {3118, 6236}},                                                 // exactly 9354
        {{95, 35, 25}, {5386, 1984, 1417}},                                        // 8787
    };
    for (const TCase& c : cases) {
        TDocx doc("");
        doc.BeginTable(c.Mm);
        // One cell for each column, so that each width also appears in a w:tcW.
        doc.AddRow(std::vector<std::string>(c.Mm.size(), "x"), false);
        doc.EndTable();
        EXPECT_EQ(doc.ColWidths(), c.Twips) << c.Mm.size() << " columns";
        int sum = 0;
        for (const int twips : c.Twips) {
            sum += twips;
            // Grid and cells carry the same widths.
            EXPECT_NE(doc.Body().find("<w:gridCol w:w=\"" + std::to_string(twips) + "\"/>"),
                      std::string::npos);
            EXPECT_NE(
                doc.Body().find("<w:tcW w:w=\"" + std::to_string(twips) + "\" w:type=\"dxa\"/>"),
                std::string::npos);
        }
        // Cutting the fractions can leave the table a twip or more short, as 9353 in the first
        // case, but never over the limit, as rounding to the nearest could.
        EXPECT_LE(sum, TextWidthTwips);
    }
}

// The contents list the headings of levels 1 and 2 that follow the field (not the contents'
// own heading before it), each a link to its heading's bookmark with a PAGEREF field; the page
// numbers set show as the fields' results, an unknown one stays empty.
TEST(TDocx, ContentsListTheHeadingsAfterThemWithLinksAndPageFields) {
    TDocx doc("");
    // This heading takes the bookmark _Toc1, so the entries below start at _Toc2.
    doc.AddHeading(1, "Sadržaj");
    doc.AddToc();
    doc.AddPageBreak();
    doc.AddHeading(1, "1. Ulazni podaci");
    doc.AddHeading(2, "1.1 Geometrija & <sustav>");
    doc.AddPara("tekst");
    doc.AddHeading(1, "2. Svojstva");
    // The texts are expected unescaped here; escaping belongs to the XML that is written.
    const std::vector<TDocxHeading> entries = {
        {1, "1. Ulazni podaci", "_Toc2"},
        {2, "1.1 Geometrija & <sustav>", "_Toc3"},
        {1, "2. Svojstva", "_Toc4"},
    };
    EXPECT_EQ(doc.TocEntries(), entries);
    // Two numbers for three entries: they are matched by position, so the third entry has no page.
    doc.SetTocPages({3, 12});

    pugi::xml_document parsed;
    ASSERT_TRUE(BodyParses(doc.Body(), parsed));
    // The paragraphs come in document order, which the fixed indexes below depend on.
    const pugi::xpath_node_set paragraphs = parsed.select_nodes("/w:body/w:p");
    // Heading, three entries, page break, three headings and a paragraph.
    ASSERT_EQ(paragraphs.size(), 9u);
    const std::vector<std::string> styles = {"TOC1", "TOC2", "TOC1"};
    const std::vector<std::string> pages = {"3", "12", ""};
    // The indexes of the three headings after the contents; 7 is the paragraph "tekst" and is
    // passed over.
    const std::size_t headingAt[] = {5, 6, 8};
    for (std::size_t k = 0; k < 3; ++k) {
        // Paragraph 0 is the heading of the contents itself, so entry k is paragraph k + 1.
        const pugi::xml_node p = paragraphs[k + 1].node();
        EXPECT_EQ(std::string(p.child("w:pPr").child("w:pStyle").attribute("w:val").value()),
                  styles[k]);
        const pugi::xml_node link = p.child("w:hyperlink");
        EXPECT_EQ(std::string(link.attribute("w:anchor").value()), entries[k].Bookmark);
        // Text, tab, then the page field: begin, instruction, separate, the number, end.
        const pugi::xpath_node_set runs = link.select_nodes("w:r");
        // Only runs inside the link are counted. Those of the contents field stand outside it, so
        // the first and the last entry have the same count as one in the middle would.
        ASSERT_EQ(runs.size(), pages[k].empty() ? 6u : 7u);
        EXPECT_EQ(std::string(runs[0].node().child("w:t").child_value()), entries[k].Text);
        EXPECT_TRUE(runs[1].node().child("w:tab"));
        EXPECT_EQ(std::string(runs[2].node().child("w:fldChar").attribute("w:fldCharType").value()),
                  "begin");
        EXPECT_EQ(std::string(runs[3].node().child("w:instrText").child_value()),
                  " PAGEREF " + entries[k].Bookmark + " \\h ");
        EXPECT_EQ(std::string(runs[4].node().child("w:fldChar").attribute("w:fldCharType").value()),
                  "separate");
        if (!pages[k].empty()) {
            EXPECT_EQ(std::string(runs[5].node().child("w:t").child_value()), pages[k]);
        }
        // The closing run is taken from the back, as its index is 5 or 6 depending on whether
        // there is a page number.
        EXPECT_EQ(
            std::string(
                runs[runs.size() - 1].node().child("w:fldChar").attribute("w:fldCharType").value()),
            "end");
        // The bookmark the entry links to spans its heading's text.
        const pugi::xml_node heading = paragraphs[headingAt[k]].node();
        EXPECT_EQ(std::string(heading.child("w:bookmarkStart").attribute("w:name").value()),
                  entries[k].Bookmark);
        // Parsing undoes the escaping, so "&" and "<sustav>" must come back exactly as they were
        // given.
        EXPECT_EQ(std::string(heading.child("w:r").child("w:t").child_value()), entries[k].Text);
    }
    // The contents field opens in the first entry, dirty so Word rebuilds it, and closes in the
    // last; the placeholder of old is gone.
    const pugi::xml_node first = paragraphs[1].node();
    EXPECT_EQ(std::string(first.child("w:r").child("w:fldChar").attribute("w:dirty").value()),
              "true");
    EXPECT_EQ(std::string(first.select_node("w:r/w:instrText").node().child_value()),
              " TOC \\o \"1-2\" \\h \\z \\u ");
    // The end mark is the very last child of the third entry, after its link, so that all entries
    // lie within the field's result.
    EXPECT_EQ(std::string(paragraphs[3]
                              .node()
                              .last_child()
                              .child("w:fldChar")
                              .attribute("w:fldCharType")
                              .value()),
              "end");
    EXPECT_EQ(doc.Body().find("Update Field"), std::string::npos);
}

TEST(TDocx, OneContentsFieldPerDocument) {
    TDocx doc("");
    doc.AddToc();
    // The second call must fail even though no heading came between the two.
    EXPECT_THROW(doc.AddToc(), std::logic_error);
    EXPECT_TRUE(TDocx("").TocEntries().empty()); // no contents, no entries
}

TEST(TDocx, FiguresAndTablesAreNumberedSeparatelyAndNeverReset) {
    TDocx doc("");
    doc.AddTableCaption("A");
    // A figure placed between two table captions shows that neither count moves the other.
    doc.AddImage("/tmp/x.emf", "X", 10, 10);
    doc.AddTableCaption("B");
    doc.BeginTable({55, 110});
    doc.EndTable();
    // A second table directly after the first, with no caption or text between them.
    doc.BeginTable({52, 24, 19, 19, 13, 11, 26});
    doc.EndTable();
    doc.AddTableCaption("C");
    // Captions are counted, not tables: there are three captions and only two tables.
    EXPECT_EQ(doc.TableNo(), 3);
    EXPECT_EQ(doc.FigureNo(), 1);
    // The brackets on both sides make the match cover the whole text of the run.
    EXPECT_NE(doc.Body().find(">Tablica 2. B<"), std::string::npos);
    EXPECT_NE(doc.Body().find(">Tablica 3. C<"), std::string::npos);
    EXPECT_NE(doc.Body().find(">Slika 1. X<"), std::string::npos);
    // Two tables in a row stay apart by the paragraph that ends each table.
    EXPECT_NE(
        doc.Body().find("</w:tbl><w:p><w:pPr><w:spacing w:after=\"60\"/></w:pPr></w:p><w:tbl>"),
        std::string::npos);
    // The widths are those of the latest table and can still be read after EndTable. They add up
    // to 9298 twips, so nothing is narrowed.
    EXPECT_EQ(doc.ColWidths(), (std::vector<int>{2948, 1361, 1077, 1077, 737, 624, 1474}));
}

// A row with more cells than the table has columns must not read past the widths.
TEST(TDocx, CellsBeyondTheColumnsGetNoWidth) {
    TDocx doc("");
    doc.BeginTable({30});
    doc.AddRow({"a", "b"}, false);
    // The extra cell is still written, but with the width 0, while the first keeps its 1701.
    EXPECT_NE(doc.Body().find("<w:tcW w:w=\"1701\" w:type=\"dxa\"/>"), std::string::npos);
    EXPECT_NE(doc.Body().find("<w:tcW w:w=\"0\" w:type=\"dxa\"/>"), std::string::npos);
}

TEST(TDocx, UserTextCannotBreakTheDocument) {
    // Holds characters with a meaning in XML, letters outside ASCII, and three control characters
    // that XML 1.0 does not allow. The tab is allowed and has to survive.
    const std::string hostile = "Most & \"Sava\" <b> čćđšžČĆĐŠŽ\x01\x02\x1F\t kraj";
    TDocx doc(hostile);
    doc.AddTitle(hostile, 16);
    doc.AddHeading(1, hostile);
    doc.AddPara(hostile);
    doc.AddPara("Cijena 5 $ po komadu"); // a lone dollar opens a formula that runs to the end
    doc.AddTableCaption(hostile);
    doc.BeginTable({55, 110});
    // The second cell begins with "NE ", so the same text also passes through the verdict
    // formatting.
    doc.AddRow({hostile, "NE " + hostile}, true);
    doc.EndTable();
    doc.AddImage("/tmp/x.emf", hostile, 10, 10);

    pugi::xml_document parsed;
    ASSERT_TRUE(BodyParses(doc.Body(), parsed));
    // What a reader should see: markup characters and letters unchanged, the tab kept, the three
    // control characters gone.
    const std::string readable = "Most & \"Sava\" <b> čćđšžČĆĐŠŽ\t kraj";
    const std::string text = VisibleText(parsed);
    // The title and the heading are neighbours and VisibleText puts nothing between them, so the
    // text must appear twice in a row.
    EXPECT_NE(text.find(readable + readable), std::string::npos); // title, heading
    EXPECT_NE(text.find("Tablica 1. " + readable), std::string::npos);
    EXPECT_NE(text.find("Slika 1. " + readable), std::string::npos);
    // Only the part before the dollar is looked for, since the rest is in a formula and has no
    // w:t.
    EXPECT_NE(text.find("Cijena 5 "), std::string::npos);
    EXPECT_EQ(text.find('\x01'), std::string::npos);
}

} // namespace
} // namespace velmora
