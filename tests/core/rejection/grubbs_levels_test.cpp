// The level list of the Grubbs test by the number of selected slices, the
// level a stored choice becomes, and the critical value of each level as
// reference/grubbs_reference.py computes it outside the program.

#include "core/rejection/grubbs_levels.h"

#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <string>
#include <utility>

#include "core/files/stat_tables.h"
#include "forms/scripted_ui.h"

namespace tarvik {
namespace {

#include "core/rejection/reference/grubbs_reference.inc"

using Items = std::vector<std::string>;

// The items keep a leading space on one-digit levels, so they compare as exact text. Below 4
// slices and above 100 there is no list and no legend. From 4 to 20 all five levels are offered,
// from 21 to 25 the three strictest, and from 26 to 100 only "2.5" and " 5". Each band is checked
// at both of its ends.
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

// A stored level that is not offered moves to the nearest offered one: " 1" at 30 slices becomes
// "2.5", and "10" at 22 becomes " 5". An offered level, or any level where the list is empty (3 or
// 101 slices), stays as stored.
TEST(GrubbsLevels, AStoredLevelTheListDoesNotOfferMovesToTheNearestItOffers) {
    struct Case {
        const char* stored;
        int slices;
        const char* kept;
    };
    for (const Case& c : {Case{" 1", 30, "2.5"}, {"10", 22, " 5"}, {"7.5", 100, " 5"}, {" 1", 10, " 1"},
                          {"10", 20, "10"}, {" 1", 3, " 1"}, {"10", 101, "10"}, {"2.5", 26, "2.5"}})
        EXPECT_EQ(adjusted_grubbs_prob(c.stored, c.slices), c.kept) << c.stored << " at " << c.slices;
    // Of two levels the larger probability is returned, whichever argument it is given in.
    EXPECT_EQ(looser_grubbs_level(" 1", " 5"), " 5");
    EXPECT_EQ(looser_grubbs_level("10", " 5"), "10");
    EXPECT_EQ(looser_grubbs_level("2.5", " 5"), " 5");
}

TEST(GrubbsLevels, EachLevelReadsItsColumnOfTheProgramFolderTable) {
    auto store = std::make_unique<DataStore>();
    ScriptedUi ui;
    ASSERT_TRUE(Load_Grubbs_Table(*store, ui, std::string(TARVIK_PROGRAM_DIR) + "/grubbs.dat"));
    // The reference include must hold exactly one expected value per level of the list.
    ASSERT_EQ(std::size(kGrubbsCritical), grubbs_levels().size());
    for (const auto& [level, expected] : kGrubbsCritical) {
        // Each level reads its own column at the row for kGrubbsCount slices.
        const OptDouble critical = grubbs_critical(*store, level, kGrubbsCount);
        ASSERT_TRUE(critical.has_value()) << level;
        EXPECT_NEAR(*critical, expected, 1e-6) << "level " << level;
    }
    // Two slices have no table row, so there is no critical value.
    EXPECT_FALSE(grubbs_critical(*store, " 5", 2));
    EXPECT_FALSE(grubbs_critical(*store, "5", 10));  // not a level of the list
    // With no row for n = 2 there is no mark colour either, however large the given 9.0.
    EXPECT_FALSE(grubbs_mark_colour(*store, 2, 9.0));
}

}  // namespace
}  // namespace tarvik
