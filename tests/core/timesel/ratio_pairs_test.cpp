// The preferred ratio pairs taken from the names on their labels.

#include "core/timesel/ratio_pairs.h"

#include <gtest/gtest.h>

#include "core/calc/isotope_recognition.h"
#include "core/support/calc_fixture.h"

namespace tarvik {
namespace {

TEST(RatioPairs, LabelsNamingAColumnSetTheirMemberOthersLeaveIt) {
    auto s = testing::new_store();
    testing::set_measurement(*s, {"Th232", "U238", "Pb208", "U238"}, {{1, 2, 3, 4}});
    s->Ratio_Pos[2] = 9;
    s->ratioName[2] = "Old";
    std::array<std::string, kRatioMembers> labels{"Th232", "U238", "Zr90", "Pb208"};
    EXPECT_EQ(Take_Ratio_Pairs(*s, labels), 2);
    EXPECT_EQ(s->Ratio_Pos[0], 1);
    EXPECT_EQ(s->Ratio_Pos[1], 4);  // the last of equal names
    EXPECT_EQ(s->ratioName[1].text(), "U238");
    EXPECT_EQ(s->Ratio_Pos[2], 9);  // "Zr90" heads no column
    EXPECT_EQ(s->ratioName[2].text(), "Old");
    EXPECT_EQ(s->Ratio_Pos[3], 3);
    EXPECT_EQ(s->ratioName[3].text(), "Pb208");

    // A pair with one member only is not complete.
    auto lone = testing::new_store();
    testing::set_measurement(*lone, {"Th232"}, {{1}});
    EXPECT_EQ(Take_Ratio_Pairs(*lone, {"Th232"}), 0);
    EXPECT_EQ(column_named(*lone, "U238"), 0);
    EXPECT_EQ(column_named(*lone, ""), 0);  // an empty label names nothing
}

}  // namespace
}  // namespace tarvik
