// Where the Step 2 layout keeps its controls inside the window: the size its
// rules read when the frame is thicker or thinner than designed, or none,
// and the row along the top ending before the navigation buttons.

#include <gtest/gtest.h>

#include <vector>

#include "core/timesel/step2_layout.h"

namespace tarvik {
namespace {

TEST(Step2LayoutLimits, TheRulesReadTheClientWithTheFrameTheDesignCounts) {
    const struct {
        const char* what;
        double client_width, client_height;
        double width, height;
    } cases[] = {
        // Without a window manager the panels end at the client's foot as under one.
        {"no frame drawn", 15000, 10700, 15000, 11395},
        {"the designed frame", 14940, 10305, 15000, 11000},
        {"a frame of 4 px and a title bar of 26", 14880, 10070, 14940, 10765},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Step2Size size = size_for_rules({15000, 11000, true}, c.client_width, c.client_height);
        EXPECT_EQ(size.width, c.width);
        EXPECT_EQ(size.height, c.height);
        EXPECT_TRUE(size.maximised);
    }
}

std::vector<RowPlace> top_row() {
    // A file's name, an option, a second name, an option.
    return {{0, 2000, true}, {2100, 700, false}, {2900, 1000, true}, {4000, 720, false}};
}

TEST(Step2LayoutLimits, TheNamesOfTheTopRowGiveUpWhatItLacks) {
    const struct {
        const char* what;
        double limit;
        std::vector<RowPlace> row;
    } cases[] = {
        {"room to spare", 5000, top_row()},
        {"ends just there", 4720, top_row()},
        {"300 short: the names give 200 and 100",
         4420,
         {{0, 1800, true}, {1900, 700, false}, {2700, 900, true}, {3700, 720, false}}},
        {"shorter than the names: they vanish, the rest keeps its widths",
         1000,
         {{0, 0, true}, {100, 700, false}, {900, 0, true}, {1000, 720, false}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<RowPlace> row = row_ending_at(top_row(), c.limit);
        ASSERT_EQ(row.size(), c.row.size());
        for (std::size_t k = 0; k < row.size(); ++k) {
            EXPECT_EQ(row[k].left, c.row[k].left) << k;
            EXPECT_EQ(row[k].width, c.row[k].width) << k;
            EXPECT_EQ(row[k].name, c.row[k].name) << k;
        }
    }
}

}  // namespace
}  // namespace tarvik
