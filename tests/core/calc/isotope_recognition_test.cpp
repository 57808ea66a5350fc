/*
 * Checks how column headings become the 1-based isotope position fields, where 0 means no column
 * was found. Some tests load a CSV through Load_Data_CSV, and others write headings straight into
 * the store and call Find_UPb_Isotopes or Find_Interf_Isotopes. Each call is expected to set every
 * position again from the current headings, so no earlier value is left behind.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/files/data_import.h"
#include "core/calc/isotope_recognition.h"
#include "core/support/import_test_support.h"

namespace tarvik {
namespace {

class IsotopeSlots : public testing::ImportTest {
protected:
    // Headings go into slots 1..n and Num_Iso becomes n, so {"x", name} puts name in column 2.
    // Slots above n keep older names, but Num_Iso limits what the recognisers read.
    void headings(const std::vector<std::string>& names) {
        store.Num_Iso = static_cast<int>(names.size());
        for (std::size_t i = 0; i < names.size(); ++i) store.Iso_Name[i + 1] = names[i];
    }
};

TEST_F(IsotopeSlots, WrittenFormsOfModeOne) {
    store.Method = 1;
    set_csv_layout(1, 2, 1);
    ASSERT_TRUE(Load_Data_CSV(store, ui, windows,
                              write("upb.csv", "206Pb,Pb-207,Pb208,U238(HR),Hg200,Hg202\r\n1,2,3,4,5,6\r\n")));
    EXPECT_EQ(store.Pos_Pb206, 1);
    EXPECT_EQ(store.Pos_Pb207, 2);
    EXPECT_EQ(store.Pos_Pb208, 3);
    EXPECT_EQ(store.Pos_U238, 4);
    EXPECT_EQ(store.Pos_Hg200, 5);
    EXPECT_EQ(store.Pos_Hg202, 6);
    // With Hg200 and Hg202 both present, the mercury column in use is expected to be Hg202, column
    // 6, with mass 202.
    EXPECT_EQ(store.Pos_Hgused, 6);
    EXPECT_EQ(store.Hgused_Mass, 202);
}

TEST_F(IsotopeSlots, EveryFormAndNothingElse) {
    // The accepted forms are element then mass or mass then element, joined by nothing, a hyphen
    // or a space. The (LR) and (HR) suffixes are accepted only on the unspaced element-mass form.
    const std::vector<std::string> recognised = {"Th232", "Th-232", "Th 232", "232Th", "232-Th", "232 Th",
                                                 "Th232(LR)", "Th232(HR)"};
    for (const std::string& name : recognised) {
        headings({"x", name});
        Find_UPb_Isotopes(store);
        EXPECT_EQ(store.Pos_Th232, 2) << name;
    }
    // Recognition is exact, so any case change, outer space, quote, suffix on another form or
    // lower-case suffix gives 0.
    for (const char* name : {"th232", "232TH", "Th232 ", " Th232", "Th 232(LR)", "Th232 (LR)", "\"Th232\"",
                                    "232Th(LR)", "Th232(lr)"}) {
        headings({"x", name});
        Find_UPb_Isotopes(store);
        EXPECT_EQ(store.Pos_Th232, 0) << name;
    }
}

TEST_F(IsotopeSlots, TheLaterColumnWinsAndMercuryIsClearedWhenAbsent) {
    // Pb206 in column 1 and 206Pb in column 3 both match, and the later one, 3, is kept; U235 and
    // U-235 give 5 the same way.
    headings({"Pb206", "Hg202", "206Pb", "U235", "U-235"});
    Find_UPb_Isotopes(store);
    EXPECT_EQ(store.Pos_Pb206, 3);
    EXPECT_EQ(store.Pos_U235, 5);
    EXPECT_EQ(store.Hgused_Mass, 202);

    // A second call on headings with no mercury or U235 resets those fields to 0 rather than
    // keeping 6, 202 and 5.
    headings({"Pb206", "Pb207"});
    Find_UPb_Isotopes(store);
    EXPECT_EQ(store.Pos_Hg202, 0);
    EXPECT_EQ(store.Pos_Hgused, 0);
    EXPECT_EQ(store.Hgused_Mass, 0);
    EXPECT_EQ(store.Pos_U235, 0);
}

TEST_F(IsotopeSlots, SpecialIsotopesOfModeThree) {
    // In this mode the fields are taken from other headings: Pos_U238 comes from ThO248 in column
    // 2, not from U238 in column 9. Pos_Pb206 comes from Pt195, and the Hg202 column leaves
    // mercury cleared.
    headings({"Pb206", "ThO248", "UO254", "Pt195", "Zr91", "Ca43", "Sm147", "Pt198", "U238", "Hg202"});
    Find_Interf_Isotopes(store);
    EXPECT_EQ(store.Pos_Pb206, 4);
    EXPECT_EQ(store.Pos_U238, 2);
    EXPECT_EQ(store.Pos_U235, 3);
    EXPECT_EQ(store.Pos_Th232, 5);
    EXPECT_EQ(store.Pos_Pb208, 6);
    EXPECT_EQ(store.Pos_Pb207, 7);
    EXPECT_EQ(store.Pos_Pb204, 8);
    EXPECT_EQ(store.Pos_Hg202, 0);
    EXPECT_EQ(store.Hgused_Mass, 0);
}

}  // namespace
}  // namespace tarvik
