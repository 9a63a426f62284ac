// Chapter 11: the checks table, the closing sentence and the references.
#include "report_fixture.h"

namespace velmora {
namespace {

// Replaces the calculated checks with hand-made ones, writes the closing chapter and compares the
// table, its formatting and the final sentence with literals. Row verdicts come from each check's
// own flag and the sentence from the overall flag, so a test has to set both consistently. The
// grid widths are twentieths of a point: 49 mm is 2778.
TEST(SummaryChapter, ChecksTableRowsUtilisationAndVerdicts) {
    const TInput in = ExampleBeam();
    TResults res = Calculated(in);
    // The count limits the printed rows; calculated checks left in the array beyond it must not
    // appear.
    res.CheckCount = 3;
    // The utilisation is value over limit, 15 / 20 = 0,75, and the formula in the title reads back
    // as plain characters, "σc".
    res.Checks[0] = TCheck{"Tlak $\\sigma_{c}$", "7.2(2)", "MPa", 15, 20, true};
    res.Checks[1] = TCheck{"Armatura", "9.2.1.1", "mm2", 400, 0, true};
    // The limit is not exactly zero, and 5 / 1e-10 would be a finite 5e10, yet the utilisation
    // must still be a dash, as for the zero limit above.
    res.Checks[2] = TCheck{"Pukotine", "7.3.1", "mm2/m", 5, 1e-10, false};
    res.AllOk = false;
    const std::string body = BodyOf(WriteSummary, in, res);
    const std::vector<std::vector<std::string>> expected = {
        {"Provjera", "Odredba", "Učinak", "Granica", "Jed.", "Isk.", "Rezultat"},
        {"Tlak σc", "7.2(2)", "15,00", "20,00", "MPa", "0,75", "zadovoljava"},
        {"Armatura", "9.2.1.1", "400,00", "0,00", "mm2", "-", "zadovoljava"},
        {"Pukotine", "7.3.1", "5,00", "0,00", "mm2/m", "-", "NE zadovoljava"},
    };
    const auto tables = Tables(body);
    ASSERT_EQ(tables.size(), 1u);
    EXPECT_EQ(tables[0], expected);
    EXPECT_FALSE(Contains(body, "Tablica "));
    // 49 + 24 + 19 + 19 + 13 + 11 + 29 mm: the text width of the page, with room for the verdict.
    EXPECT_TRUE(Contains(body, "<w:tblGrid><w:gridCol w:w=\"2778\"/><w:gridCol w:w=\"1361\"/>"
                               "<w:gridCol w:w=\"1077\"/><w:gridCol w:w=\"1077\"/><w:gridCol "
                               "w:w=\"737\"/><w:gridCol w:w=\"624\"/><w:gridCol w:w=\"1644\"/>"
                               "</w:tblGrid>"));
    // The failed verdict cell is bold dark red; so is the closing sentence.
    EXPECT_TRUE(Contains(body, TDocx::RichRuns("NE zadovoljava", false) + "</w:p></w:tc>"));
    // The closing tag right after the word ties this match to the table cell, because the closing
    // sentence goes on as "zadovoljavaju".
    EXPECT_TRUE(Contains(body, "<w:color w:val=\"C00000\"/></w:rPr><w:t "
                               "xml:space=\"preserve\">NE zadovoljava</w:t>"));
    EXPECT_TRUE(Contains(body, "<w:p>" +
                                   TDocx::RichRuns("NE zadovoljavaju sve provjere. Potrebno je "
                                                   "promijeniti ulazne podatke.",
                                                   true) +
                                   "</w:p>"));
    EXPECT_TRUE(HasHeading(body, 2, "Literatura"));
    EXPECT_TRUE(Contains(body, Par("HRN EN 1992-1-1: Projektiranje betonskih konstrukcija – Dio "
                                   "1-1: Opća pravila i pravila za zgrade.")));
}

TEST(SummaryChapter, ClosingSentenceFollowsAllOkAlone) {
    const TInput in = ExampleBeam();
    TResults res = Calculated(in);
    // With no checks at all the table keeps its header, and the sentence is still the positive one
    // because only the overall flag decides it.
    res.CheckCount = 0;
    res.AllOk = true;
    const std::string body = BodyOf(WriteSummary, in, res);
    const auto tables = Tables(body);
    ASSERT_EQ(tables.size(), 1u);
    EXPECT_EQ(tables[0].size(), 1u); // the header row only
    EXPECT_TRUE(Contains(
        body, "<w:p>" + TDocx::RichRuns("Sve provedene provjere zadovoljavaju.", true) + "</w:p>"));
}

} // namespace
} // namespace velmora
