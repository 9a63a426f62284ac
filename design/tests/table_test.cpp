// The load–span table: each cell is the design of its span and load alone; cells without a
// design and cells the validation refuses say why; the same table on any number of threads; a
// stop leaves the unfinished cells marked; and the shapes of the matrix, CSV, JSON and chart.
#include "uTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace velmora {
namespace {

TInput ExampleBeam() {
    TInput input;
    SetDefaults(input);
    return input;
}

TTableOptions Grid(std::vector<double> spans, std::vector<double> loads) {
    TTableOptions options;
    options.Spans = std::move(spans);
    options.Loads = std::move(loads);
    options.Threads = 2;
    return options;
}

std::vector<std::int32_t> ActiveCounts(const TInput& input) {
    std::vector<std::int32_t> counts;
    for (int row : ActiveRows(input)) {
        counts.push_back(input.Tendons[static_cast<std::size_t>(row)].Strands);
    }
    return counts;
}

// Every cell against DesignStrands on the beam of that span and load alone.
void ExpectCellsAreSingleDesigns(const TInput& project, const TTableOptions& options) {
    const TLoadSpanTable table = LoadSpanTable(project, options);
    ASSERT_TRUE(table.Complete);
    ASSERT_EQ(table.Cells.size(), options.Spans.size() * options.Loads.size());
    for (std::size_t s = 0; s < options.Spans.size(); ++s) {
        for (std::size_t l = 0; l < options.Loads.size(); ++l) {
            SCOPED_TRACE("L = " + std::to_string(options.Spans[s]) +
                         ", load = " + std::to_string(options.Loads[l]));
            TInput alone = project;
            alone.L = options.Spans[s];
            (options.Load == TTableLoad::Qk ? alone.QK : alone.DG) = options.Loads[l];
            TDesignOptions design;
            design.Mode = options.Mode;
            design.MaxStrands = options.MaxStrands;
            const TDesignResult result = DesignStrands(alone, design);
            const TTableCell& cell = table.Cell(s, l);
            EXPECT_EQ(cell.Span, options.Spans[s]);
            EXPECT_EQ(cell.Load, options.Loads[l]);
            EXPECT_EQ(cell.Proved, result.Proved);
            if (result.Found) {
                ASSERT_EQ(cell.State, TCellState::Found);
                const std::vector<std::int32_t> counts = ActiveCounts(result.Design);
                EXPECT_EQ(cell.Strands, counts);
                int total = 0;
                for (int count : counts) {
                    total += count;
                }
                EXPECT_EQ(cell.Total, total);
                double largest = 0;
                for (int c = 0; c < result.Results.CheckCount; ++c) {
                    largest = std::max(largest, CheckRatio(result.Results.Checks[c]));
                }
                EXPECT_EQ(cell.Check.Ratio, largest);
                EXPECT_LE(cell.Check.Ratio, 1.0 + 1e-12);
            } else {
                ASSERT_EQ(cell.State, TCellState::NoDesign);
                ASSERT_FALSE(result.FailingAtLargest.empty());
                EXPECT_FALSE(cell.Check.Check.Ok);
                EXPECT_GT(cell.Check.Ratio, 1.0);
            }
        }
    }
}

TEST(LoadSpanTable, EveryCellIsTheDesignOfItsSpanAndLoadAlone) {
    TTableOptions same = Grid({20, 26, 32}, {2, 9, 16});
    ExpectCellsAreSingleDesigns(ExampleBeam(), same);
    TTableOptions each = same;
    each.Mode = TDesignMode::Each;
    ExpectCellsAreSingleDesigns(ExampleBeam(), each);
    TTableOptions permanent = Grid({24, 30}, {3, 12});
    permanent.Load = TTableLoad::Dg;
    ExpectCellsAreSingleDesigns(ExampleBeam(), permanent);
}

// A long span under a heavy load has no design up to the largest count: the cell names the
// check that fails worst there.
TEST(LoadSpanTable, CellWithoutDesignNamesItsFailingCheck) {
    TTableOptions options = Grid({36}, {20});
    options.MaxStrands = 12;
    const TLoadSpanTable table = LoadSpanTable(ExampleBeam(), options);
    const TTableCell& cell = table.Cell(0, 0);
    ASSERT_EQ(cell.State, TCellState::NoDesign);
    EXPECT_TRUE(cell.Proved);
    EXPECT_FALSE(cell.Check.Check.Title.empty());
    EXPECT_FALSE(cell.Check.Check.Ok);
    EXPECT_GT(cell.Check.Ratio, 1.0);
    EXPECT_EQ(cell.Total, 0);
    EXPECT_TRUE(cell.Strands.empty());
    const std::vector<std::string> lines = TableLines(table);
    EXPECT_NE(lines[2].find("—"), std::string::npos);
    EXPECT_NE(lines[3].find("— = nijedan broj do 12 užadi po nategi ne zadovoljava"),
              std::string::npos);
}

// A point load at 20 m lies beyond the shorter spans: those cells carry the validation message
// and the others are designed.
TEST(LoadSpanTable, CellRefusedByValidationCarriesTheMessage) {
    TInput project = ExampleBeam();
    project.LoadCount = 1;
    project.Loads[0] = TPointLoad{20, 30, 10};
    const TLoadSpanTable table = LoadSpanTable(project, Grid({16, 24}, {4}));
    const TTableCell& shorter = table.Cell(0, 0);
    ASSERT_EQ(shorter.State, TCellState::Rejected);
    TInput alone = project;
    alone.L = 16;
    alone.QK = 4;
    EXPECT_EQ(shorter.Message, Validate(alone));
    EXPECT_FALSE(shorter.Message.empty());
    EXPECT_EQ(table.Cell(1, 0).State, TCellState::Found);
    const std::vector<std::string> lines = TableLines(table);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "! " + shorter.Message), lines.end());
}

TEST(LoadSpanTable, SameTableOnAnyNumberOfThreads) {
    TTableOptions options = Grid({18, 24, 30, 36}, {2, 8, 14, 20});
    options.Threads = 1;
    const std::string one = TableJson(LoadSpanTable(ExampleBeam(), options));
    options.Threads = 3;
    const std::string three = TableJson(LoadSpanTable(ExampleBeam(), options));
    EXPECT_EQ(one, three);
}

// Stopped before the first cell: nothing is calculated, and every output says so.
TEST(LoadSpanTable, StopLeavesTheUnfinishedCellsMarked) {
    const std::atomic<bool> stop{true};
    TTableOptions options = Grid({20, 24}, {4, 8});
    options.Stop = &stop;
    const TLoadSpanTable table = LoadSpanTable(ExampleBeam(), options);
    EXPECT_FALSE(table.Complete);
    for (const TTableCell& cell : table.Cells) {
        EXPECT_EQ(cell.State, TCellState::NotCalculated);
    }
    const std::vector<std::string> lines = TableLines(table);
    EXPECT_EQ(lines.back(),
              "PRORAČUN JE PREKINUT: tablica je nepotpuna (proračunato 0 od 4 polja).");
    const nlohmann::json json = nlohmann::json::parse(TableJson(table));
    EXPECT_EQ(json.at("complete"), false);
    EXPECT_EQ(json.at("cells")[0].at("state"), "notCalculated");
    EXPECT_NE(TableCsv(table).find("Nije proračunato: proračun je prekinut."), std::string::npos);
    EXPECT_NE(TableSvg(table).find("tablica je nepotpuna"), std::string::npos);
}

TEST(TableAxis, ValuesFromToByStep) {
    EXPECT_EQ(TableAxis(12, 36, 2, 0).size(), 13u);
    EXPECT_EQ(TableAxis(2, 20, 2, 0).back(), 20.0);
    EXPECT_EQ(TableAxis(0.1, 0.5, 0.1, 1), (std::vector<double>{0.1, 0.2, 0.3, 0.4, 0.5}));
    EXPECT_EQ(TableAxis(10, 11, 0.25, 2), (std::vector<double>{10, 10.25, 10.5, 10.75, 11}));
    EXPECT_EQ(TableAxis(5, 5, 1, 0), (std::vector<double>{5}));
    EXPECT_TRUE(TableAxis(5, 4, 1, 0).empty());
    EXPECT_TRUE(TableAxis(5, 6, 0, 0).empty());
    EXPECT_TRUE(TableAxis(5, 6, -1, 0).empty());
}

// The matrix: a title, a header of loads, a row per span, the legend; the CSV: a header and one
// row per cell in the order of the matrix; the JSON: the same cells with the axes and the project.
TEST(LoadSpanTable, ShapesOfTheOutputs) {
    TTableOptions options = Grid({20, 24, 36}, {4, 20});
    options.MaxStrands = 12;
    const TInput project = ExampleBeam();
    const TLoadSpanTable table = LoadSpanTable(project, options);

    const std::vector<std::string> lines = TableLines(table);
    ASSERT_EQ(lines.size(), 1 + 1 + 3 + 1u);
    EXPECT_EQ(lines[1].rfind("L [m] \\ qk [kN/m]", 0), 0u);
    EXPECT_EQ(lines[2].rfind("20 ", 0), 0u);
    EXPECT_EQ(lines.back().rfind("Legenda: ", 0), 0u);

    std::istringstream csv(TableCsv(table));
    std::string line;
    std::getline(csv, line);
    EXPECT_EQ(line, "L [m],qk [kN/m],ukupno užadi,užad po nategama,mjerodavna provjera,"
                    "iskorištenost,dokazano,poruka");
    std::vector<std::string> rows;
    while (std::getline(csv, line)) {
        rows.push_back(line);
    }
    ASSERT_EQ(rows.size(), 6u);
    const TTableCell& first = table.Cell(0, 0);
    ASSERT_EQ(first.State, TCellState::Found);
    EXPECT_EQ(rows[0].rfind(
                  "20,4," + std::to_string(first.Total) + "," + std::to_string(first.Strands[0]) +
                      " " + std::to_string(first.Strands[1]) + "," + first.Check.Check.Title + ",",
                  0),
              0u)
        << rows[0];
    EXPECT_EQ(rows[0].substr(rows[0].size() - 4), ",da,");
    const TTableCell& last = table.Cell(2, 1);
    ASSERT_EQ(last.State, TCellState::NoDesign);
    EXPECT_EQ(rows[5].rfind("36,20,,,", 0), 0u) << rows[5];
    EXPECT_NE(rows[5].find("Nijedan broj do 12 užadi po nategi ne zadovoljava"), std::string::npos);

    const nlohmann::json json = nlohmann::json::parse(TableJson(table));
    EXPECT_EQ(json.at("load"), "QK");
    EXPECT_EQ(json.at("mode"), "same");
    EXPECT_EQ(json.at("complete"), true);
    EXPECT_EQ(json.at("rows"), (std::vector<int>{1, 2}));
    EXPECT_EQ(json.at("spans"), (std::vector<double>{20, 24, 36}));
    EXPECT_EQ(json.at("project").at("span"), project.L);
    EXPECT_EQ(json.at("project").at("load"), project.QK);
    ASSERT_EQ(json.at("cells").size(), 6u);
    const nlohmann::json& cell = json.at("cells")[0];
    EXPECT_EQ(cell.at("state"), "found");
    EXPECT_EQ(cell.at("total"), first.Total);
    EXPECT_EQ(cell.at("check").at("Ratio").get<double>(), first.Check.Ratio);
    EXPECT_EQ(json.at("cells")[5].at("state"), "none");
    EXPECT_TRUE(json.at("cells")[5].at("total").is_null());
    EXPECT_EQ(json.at("cells")[5].at("check").at("Ok"), false);
}

std::size_t Count(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) {
        ++n;
    }
    return n;
}

// The chart: a square per cell, the hatching on the cells without a design (and in the legend),
// a swatch per total in the legend, the project ringed when its span and load lie on the chart.
TEST(LoadSpanTable, ChartHasACellPerValueAndMarksTheProject) {
    TTableOptions options = Grid({20, 24, 28, 32, 36}, {2, 6, 10, 14, 18, 22});
    options.MaxStrands = 12;
    const TInput project = ExampleBeam(); // L = 28 m on the chart
    const TLoadSpanTable table = LoadSpanTable(project, options);
    const std::string svg = TableSvg(table);
    std::vector<int> totals;
    std::size_t none = 0;
    for (const TTableCell& cell : table.Cells) {
        if (cell.State == TCellState::Found &&
            std::find(totals.begin(), totals.end(), cell.Total) == totals.end()) {
            totals.push_back(cell.Total);
        }
        none += cell.State == TCellState::NoDesign ? 1 : 0;
    }
    ASSERT_GT(none, 0u);
    EXPECT_EQ(Count(svg, "fill=\"url(#bez-rjesenja)\""), none + 1);
    // The background, the hatching's tile, the cells, the frame, a swatch per total and the
    // hatched swatch.
    EXPECT_EQ(Count(svg, "<rect"), 2 + table.Cells.size() + 1 + totals.size() + 1);
    EXPECT_EQ(Count(svg, "<circle"), 2u); // the project and its legend entry
    EXPECT_EQ(svg.rfind("</svg>"), svg.size() - 6);

    TInput elsewhere = project;
    elsewhere.L = 50;
    EXPECT_EQ(Count(TableSvg(LoadSpanTable(elsewhere, options)), "<circle"), 1u);
}

} // namespace
} // namespace velmora
