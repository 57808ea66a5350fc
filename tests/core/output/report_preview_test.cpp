// The report as the preview grid takes it: the size of the grid, the cells
// the scan writes with their colours, the cut at the 100000th character.

#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "core/output/report.h"
#include "core/output/report_preview.h"
#include "report_fixture.h"

namespace tarvik {
namespace {

using Cells = std::map<std::pair<int, int>, std::pair<std::string, Rgb>>;

// Collects every reported cell into a map keyed by row and column. It checks that each cell lies
// inside the grid, that row 0 is never written and that no position is reported twice.
Cells scanned(std::string_view text, PreviewSize size) {
    Cells cells;
    scan_preview_cells(text, size, [&](const PreviewCell& c) {
        EXPECT_TRUE(c.row > 0 && c.row < size.rows && c.col >= 0 && c.col < size.cols) << c.row << "," << c.col;
        EXPECT_TRUE(cells.emplace(std::pair{c.row, c.col}, std::pair{std::string(c.text), c.colour}).second);
    });
    return cells;
}

// The colours expected: red for section one, blue for section two, black for the tables.
const Rgb kRed{255, 0, 0}, kBlue{0, 0, 255}, kBlack{0, 0, 0};

// With the fixture's layout 0 report, the grid has 33 + 3 * 3 = 42 rows and 15 columns. Headings
// and cells take their section's colour, and the title row 0 stays empty.
TEST(ReportPreview, SectionOneRedSectionTwoBlueTheTablesBlackRowZeroEmpty) {
    auto store = testing::handed_over_store();
    Comp_Output(*store, testing::kReportTime);
    const PreviewSize size = preview_grid_size(*store);
    EXPECT_EQ(size.rows, 33 + 3 * 3);
    EXPECT_EQ(size.cols, 15);
    const Cells cells = scanned(store->Output_Text, size);
    EXPECT_EQ(cells.count({0, 0}), 0u);
    EXPECT_EQ(cells.at({1, 0}), std::pair(std::string("Part 1 - Files, selection and rejection"), kRed));
    // Grid rows are report lines and columns are Tab fields. Row 14 is the rejected-data line with
    // its percentage in column 2, and row 25 is the U238 line whose last field is its slice count
    // 3.
    EXPECT_EQ(cells.at({14, 2}).second, kRed);
    EXPECT_EQ(cells.at({20, 0}), std::pair(std::string("Part 2 - Mean concentrations"), kBlue));
    EXPECT_EQ(cells.at({20, 2}).second, kBlue);
    EXPECT_EQ(cells.at({25, 13}), std::pair(std::string("3"), kBlue));
    // Row 36 is the Mn55 line of the errors table, where column 4 holds the t14 error 1600.5 / 40
    // = 40.0125, shown as 40.01.
    EXPECT_EQ(cells.at({27, 0}), std::pair(std::string("Part 3 - Conc. in time slices [ppm]"), kBlack));
    EXPECT_EQ(cells.at({36, 4}), std::pair(std::string("40.01"), kBlack));
    // Empty fields are not written.
    EXPECT_EQ(cells.count({22, 0}), 0u);
}

// Layout 1 with all four missing lists gives 33 + 3 + 2 * 3 = 42 rows. The last report line, slice
// 14 of the errors table, must land on the last grid row with U238's "---" in column 3.
TEST(ReportPreview, ALayoutOneReportFillsItsLastRowWithinTheGrid) {
    auto store = testing::handed_over_store();
    store->setTableFormat = 1;
    store->Missing_In_Blk = "U238,  ";
    store->Missing_In_Dwe = "U238,  ";
    Comp_Output(*store, testing::kReportTime);
    const PreviewSize size = preview_grid_size(*store);
    EXPECT_EQ(size.rows, 33 + 3 + 2 * 3);
    EXPECT_EQ(size.cols, 15);
    const Cells cells = scanned(store->Output_Text, size);
    EXPECT_EQ(cells.at({size.rows - 1, 0}).first, "14");
    EXPECT_EQ(cells.at({size.rows - 1, 3}).first, "---");
}

// Twenty selected slices in layout 0 need 22 columns: isotope, element and one per slice. In
// layout 1, 14 isotopes give 16 columns and 33 + 14 + 2 * 20 = 87 rows.
TEST(ReportPreview, WideTablesGetTheirColumnsAndReportsWithoutTablesTheirLines) {
    auto store = testing::handed_over_store();
    store->Sel_Start = 1;
    store->Sel_End = 20;
    store->Sel_Count = 20;
    EXPECT_EQ(preview_grid_size(*store).cols, 22);
    store->setTableFormat = 1;
    store->Num_Iso = 14;
    EXPECT_EQ(preview_grid_size(*store).cols, 16);
    EXPECT_EQ(preview_grid_size(*store).rows, 33 + 14 + 40);

    // For an unknown layout the grid is sized from the text itself: 4 rows here and 15 columns. A
    // line of 17 fields widens the grid to 17 columns, and the 17th field lands in column 16 of
    // row 1.
    store->setTableFormat = 7;
    store->Output_Text = "title\rPart 1\ta\tb\rx\r";
    EXPECT_EQ(preview_grid_size(*store).rows, 4);
    EXPECT_EQ(preview_grid_size(*store).cols, 15);
    store->Output_Text = "title\r" + std::string(16, '\t') + "last\r";
    EXPECT_EQ(preview_grid_size(*store).cols, 17);
    EXPECT_EQ(scanned(store->Output_Text, preview_grid_size(*store)).at({1, 16}).first, "last");
}

TEST(ReportPreview, TheScanStopsAtTheHundredThousandthCharacter) {
    // Line 1: a cell of 99990 characters, then a Tab and a cell cut after 3 of its characters.
    const std::string text = "title\r" + std::string(99990, 'a') + "\t" + std::string(20, 'b') + "\rnext\r";
    // "title\r" is 6 characters; 99990 a's and the Tab bring the count to 99997, so only 3 b's fit
    // within 100000. Row 0 is never reported, which leaves two cells.
    const Cells cells = scanned(text, {5, 15});
    EXPECT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells.at({1, 1}).first, std::string(3, 'b'));

    // A separator as the 100000th character ends its cell and nothing follows.
    const std::string ends_on_cr = std::string(99999, 'x') + "\rlost\r";
    // 99999 x's plus the CR make exactly 100000 characters, all on the unreported row 0, so no
    // cell follows.
    EXPECT_TRUE(scanned(ends_on_cr, {5, 15}).empty());
    const std::string second_line = "t\r" + std::string(99997, 'y') + "\rlost";
    // "t\r" plus 99997 y's makes 99999 characters, so the CR as the 100000th closes row 1's cell
    // whole and "lost" is never reached.
    EXPECT_EQ(scanned(second_line, {5, 15}).at({1, 0}).first.size(), 99997u);
}

TEST(ReportPreview, CellsOutsideTheGridAreNeverAddressed) {
    // A 2 by 2 grid has only row 1, columns 0 and 1, so "c" and the lines "d" and "e" are dropped.
    const Cells cells = scanned("t\ra\tb\tc\rd\re\r", {2, 2});
    EXPECT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells.at({1, 1}).first, "b");
}

}  // namespace
}  // namespace tarvik
