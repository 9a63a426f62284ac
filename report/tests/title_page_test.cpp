// The title page: the project table with its optional author row, the date, the overall
// result and the table of contents.
#include "report_fixture.h"

namespace velmora {
namespace {

TEST(TitlePage, ProjectTableRowsInOrderWithoutAuthor) {
    const TInput in = ExampleBeam();
    const TResults res = Calculated(in);
    const std::string body = BodyOf(WriteTitlePage, in, res);
    const auto tables = Tables(body);
    ASSERT_EQ(tables.size(), 1u);
    const std::vector<std::vector<std::string>> expected = {
        {"Projekt", "Hala – primjer"},
        {"Nosač", "Glavni krovni nosač T presjeka"},
        {"Datum", "05.03.2024."},
        {"Način prednapinjanja", "naknadno napinjanje (kabeli s injektiranjem)"},
        {"Propis", "HRN EN 1990, HRN EN 1992-1-1 (EN 1992-1-1:2004+A1:2014)"},
        {"Ukupni rezultat", "Sve provedene provjere zadovoljavaju."},
    };
    EXPECT_EQ(tables[0], expected);
    EXPECT_TRUE(Contains(body, "<w:instrText xml:space=\"preserve\"> TOC \\o \"1-2\""));
    EXPECT_TRUE(HasHeading(body, 1, "Sadržaj"));
    // Chapter 1 begins on a new page: the contents are followed by a page break.
    EXPECT_EQ(CountOf(body, "<w:br w:type=\"page\"/>"), 2u);
}

TEST(TitlePage, AuthorRowAndFailedResultInDarkRed) {
    TInput in = PretensionedBeam();
    in.Izradio = "Ana Horvat";
    TResults res = Calculated(in);
    res.AllOk = false;
    const std::string body = BodyOf(WriteTitlePage, in, res);
    const auto rows = Tables(body).at(0);
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(rows[2], (std::vector<std::string>{"Izradio", "Ana Horvat"}));
    EXPECT_EQ(rows[4][1], "adhezijsko napinjanje (ravna užad)");
    EXPECT_EQ(rows[6][1], "NE zadovoljavaju sve provjere – vidjeti zbirnu tablicu.");
    EXPECT_TRUE(Contains(body, "<w:rPr><w:b/><w:color w:val=\"C00000\"/></w:rPr><w:t "
                               "xml:space=\"preserve\">NE zadovoljavaju sve provjere"));
}

// The user's titles are text: no formula, no verdict colour, whatever characters they hold; the
// report's own sentences on the same page keep their formulas.
TEST(TitlePage, TitlesAreWrittenExactlyAsTyped) {
    const std::string titles[] = {"$x$",   "$",      "Most \\frac{a}{b}",
                                  "N_{1}", "a^2 $b", "NE 12 $\\sigma$"};
    const TInput example = ExampleBeam();
    const TResults res = Calculated(example);
    for (const std::string& title : titles) {
        TInput in = example;
        in.Projekt = title;
        in.Nosac = title + " nosač";
        in.Izradio = "Ivo " + title;
        const std::string body = BodyOf(WriteTitlePage, in, res);
        const auto rows = Tables(body).at(0);
        ASSERT_EQ(rows.size(), 7u) << title;
        EXPECT_EQ(rows[0][1], title);
        EXPECT_EQ(rows[1][1], title + " nosač");
        EXPECT_EQ(rows[2][1], "Ivo " + title);
        const std::size_t tableEnd = body.find("</w:tbl>");
        const std::string table = body.substr(0, tableEnd);
        EXPECT_FALSE(Contains(table, "<m:oMath")) << title;
        EXPECT_FALSE(Contains(table, "C00000")) << title; // the verdict colour
        EXPECT_TRUE(Contains(body.substr(tableEnd), "<m:oMath")) << "the notes lost their formulas";
    }
}

} // namespace
} // namespace velmora
