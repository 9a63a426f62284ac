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

} // namespace
} // namespace velmora
