// The level list of the Grubbs test by the number of selected slices, and
// the level a stored choice becomes.

#include "core/rejection/grubbs_levels.h"

#include <gtest/gtest.h>

namespace tarvik {
namespace {

using Items = std::vector<std::string>;

TEST(GrubbsLevels, TheListAndItsLegendFollowTheNumberOfSlices) {
    const Items all{" 1", "2.5", " 5", "7.5", "10"};
    struct Case {
        int slices;
        Items items;
        const char* legend;
    };
    for (const Case& c : {Case{3, {}, ""},
                          {4, all, "grubbs-01.png"},
                          {20, all, "grubbs-01.png"},
                          {21, {" 1", "2.5", " 5"}, "grubbs-02.png"},
                          {25, {" 1", "2.5", " 5"}, "grubbs-02.png"},
                          {26, {"2.5", " 5"}, "grubbs-03.png"},
                          {100, {"2.5", " 5"}, "grubbs-03.png"},
                          {101, {}, ""}}) {
        EXPECT_EQ(grubbs_level_items(c.slices), c.items) << c.slices;
        EXPECT_EQ(grubbs_legend_file(c.slices), c.legend) << c.slices;
    }
}

TEST(GrubbsLevels, AStoredLevelTheListDoesNotOfferMovesToTheNearestItOffers) {
    struct Case {
        const char* stored;
        int slices;
        const char* kept;
    };
    for (const Case& c : {Case{" 1", 30, "2.5"}, {"10", 22, " 5"}, {"7.5", 100, " 5"}, {" 1", 10, " 1"},
                          {"10", 20, "10"}, {" 1", 3, " 1"}, {"10", 101, "10"}, {"2.5", 26, "2.5"}})
        EXPECT_EQ(adjusted_grubbs_prob(c.stored, c.slices), c.kept) << c.stored << " at " << c.slices;
    EXPECT_EQ(looser_grubbs_level(" 1", " 5"), " 5");
    EXPECT_EQ(looser_grubbs_level("10", " 5"), "10");
    EXPECT_EQ(looser_grubbs_level("2.5", " 5"), " 5");
}

TEST(GrubbsLevels, CriticalValuesComeFromTheTableRowOfN) {
    StatTables table;
    table.Grubbs_5[10] = 2.29;
    table.Grubbs_1[10] = 2.48;
    EXPECT_EQ(grubbs_critical(table, " 5", 10), 2.29);
    EXPECT_EQ(grubbs_critical(table, " 1", 10), 2.48);
    EXPECT_FALSE(grubbs_critical(table, " 5", 2));
    EXPECT_FALSE(grubbs_critical(table, "5", 10));  // not a level of the list
    EXPECT_FALSE(grubbs_mark_colour(table, 2, 9.0));
}

}  // namespace
}  // namespace tarvik
