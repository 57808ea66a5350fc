/*
 * Tests the boundaries between up to three internal-standard rows. upper_boundaries derives each
 * row's upper label from the next row's lower mass. mass2_refusal and mass3_refusal check a box as
 * it is left. boundary_refusal repeats those checks, adds the 300 amu upper limit and names the
 * box the message belongs to. standard_name_refusal and take_standard_names check the standards'
 * names and store them against the DataStore's data columns.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/settings/internal_standard_rows.h"
#include "core/store/data_store.h"

namespace tarvik {
namespace {

TEST(InternalStandardRows, EachRowEndsOneBelowTheNextRowsBoundary) {
    using Labels = std::array<std::string, 3>;
    // With one row in use no boundary applies, so every row ends at 300; with two rows, row 1 ends
    // at 85 - 1 = 84.
    EXPECT_EQ(upper_boundaries(1, "85", "140"), (Labels{"300", "300", "300"}));
    EXPECT_EQ(upper_boundaries(2, "85", "140"), (Labels{"84", "300", "300"}));
    EXPECT_EQ(upper_boundaries(3, "85", "140"), (Labels{"84", "139", "300"}));
    // A leading number is read past trailing letters, so 85.5x gives 84.5, and an empty boundary
    // gives -1.
    EXPECT_EQ(upper_boundaries(3, "85.5x", ""), (Labels{"84.5", "-1", "300"}));
}

TEST(InternalStandardRows, LeavingABoundaryBoxChecksItsLowerLimit) {
    // The second boundary's lower limit is 6 amu, and 6 itself passes; text holding no number is
    // refused like a small value.
    EXPECT_EQ(mass2_refusal("5"), "Give bigger value than 6 amu.");
    EXPECT_EQ(mass2_refusal("abc"), "Give bigger value than 6 amu.");
    EXPECT_FALSE(mass2_refusal("6"));
    // The third boundary may equal the second but not lie below it; the message quotes the
    // second's value.
    EXPECT_FALSE(mass3_refusal("120", "120"));
    EXPECT_EQ(mass3_refusal("120", "119"), "Give bigger value than 120 amu.");
}

// Apply repeats the leaving checks of the rows in use and of every boundary
// given, as a settings file holds them, then tests the upper limit.
TEST(InternalStandardRows, ApplyRepeatsTheLeavingChecksOfEveryBoundaryGivenThenTheUpperLimit) {
    struct Case {
        const char* what;
        int count;
        bool by_mass;
        const char *mass2, *mass3;
        std::optional<int> box;
        const char* message;
    };
    const std::string second = "Invalid value!\r\rSet the mass boundary for the second internal standard less than 300 amu.";
    const std::string third = "Invalid value!\r\rSet the mass boundary for the third internal standard less than 300 amu.";
    // With one row in use a blank boundary (empty or spaces) passes, but any boundary given is
    // checked whatever the count or by_mass; with the second blank, the third is held to 6. box is
    // 2 or 3.
    const std::vector<Case> cases = {
        {"all within", 3, true, "85", "140", std::nullopt, ""},
        {"300 passes", 3, true, "300", "300", std::nullopt, ""},
        {"below 6 with two", 2, true, "5", "140", 2, "Give bigger value than 6 amu."},
        {"below 6 with one", 1, true, "5", "140", 2, "Give bigger value than 6 amu."},
        {"third below second", 3, true, "85", "80", 3, "Give bigger value than 85 amu."},
        {"third below second with two", 2, true, "85", "80", 3, "Give bigger value than 85 amu."},
        {"third below second on the table", 3, false, "85", "80", 3, "Give bigger value than 85 amu."},
        {"both empty with one", 1, true, "", " ", std::nullopt, ""},
        {"third below 6 with the second empty", 1, true, "", "5", 3, "Give bigger value than 6 amu."},
        {"301 with one", 1, true, "85", "301", 3, third.c_str()},
        {"301 on the table", 3, false, "301", "140", 2, second.c_str()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto refusal = boundary_refusal(c.count, c.by_mass, c.mass2, c.mass3);
        // ASSERT ends the test before *c.box is read whenever the two disagree.
        ASSERT_EQ(refusal.has_value(), c.box.has_value());
        if (!refusal) continue;
        EXPECT_EQ(refusal->box, *c.box);
        EXPECT_EQ(refusal->message, c.message);
    }
}

TEST(InternalStandardRows, NamesAreTakenWhenTheyAreDataColumns) {
    auto store = std::make_unique<DataStore>();
    store->Num_Iso = 4;
    // Data columns are 1 to Num_Iso, index 0 is left empty, and Ca43 stands at both 2 and 4.
    const std::array<std::string, 5> names = {"", "Mg24", "Ca43", "Sr88", "Ca43"};
    for (std::size_t i = 0; i < names.size(); ++i) store->Iso_Name[i] = names[i];
    store->IS_Name3 = "Ca44";
    store->IS_Index3 = 7;
    store->setIntSta3 = Value("Ca44");

    // With two standards in use, a blank second name (spaces count as blank) is refused; with one,
    // the later names may be empty.
    EXPECT_EQ(standard_name_refusal(2, {"Ca43", " ", ""}), "Give the name of internal standard 2, please.");
    EXPECT_FALSE(standard_name_refusal(1, {"Ca43", "", ""}));

    // Each name found among the data columns is written to the matching IS_Name, IS_Index and
    // setIntSta fields.
    take_standard_names(*store, {"Ca43", "", "Ca45"});
    EXPECT_EQ(store->IS_Index1, 4);  // the last equal column
    EXPECT_EQ(store->IS_Name1, "Ca43");
    EXPECT_EQ(store->setIntSta, Value("Ca43"));
    EXPECT_EQ(store->IS_Index2, 0);  // an unused standard left empty
    EXPECT_EQ(store->setIntSta2, Value(""));
    EXPECT_EQ(store->IS_Index3, 7);  // no data column: not taken
    EXPECT_EQ(store->setIntSta3, Value("Ca44"));
}

}  // namespace
}  // namespace tarvik
