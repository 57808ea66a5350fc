// What the DROM mode calls its slots and quotients, by the special isotopes
// that its recognition put into them.

#include <gtest/gtest.h>

#include "core/calc/isotope_recognition.h"
#include "core/exports/slot_names.h"
#include "upb_results_fixture.h"

namespace tarvik {
namespace {

// Each ratio box caption is built from the special-isotope names that set_special_isotopes writes.
// For example, S68 must read Pt195/ThO248 and the Pos_Pb204 slot Pt198, while Pos_Hgused expects
// the text Hg20x.
TEST(SlotNames, RatioBoxesOfModeThreeSayWhatTheSeriesDivide) {
    auto store = testing::new_store();
    testing::set_special_isotopes(*store);
    EXPECT_EQ(drom_ratio_box_caption(*store, RatioSeries::S68), "Pt195/ThO248");
    EXPECT_EQ(drom_ratio_box_caption(*store, RatioSeries::S75), "Sm147/UO254");
    EXPECT_EQ(drom_ratio_box_caption(*store, RatioSeries::S82), "Ca43/Zr91");
    EXPECT_EQ(drom_ratio_box_caption(*store, RatioSeries::SUTh), "ThO248/Zr91");
    EXPECT_EQ(drom_ratio_box_caption(*store, RatioSeries::S76), "Sm147/Pt195");
    EXPECT_EQ(drom_quotient_name(*store, &IsoSlots::Pos_U238, &IsoSlots::Pos_U235), "ThO248/UO254");
    EXPECT_EQ(drom_slot_name(*store, &IsoSlots::Pos_Pb204), "Pt198");
    EXPECT_EQ(drom_slot_name(*store, &IsoSlots::Pos_Hgused), "Hg20x");
}

// Interf_Name[6] is renamed before Find_Interf_Isotopes runs on a two-column measurement. Pt194 is
// then found in column 1, lands in Pos_Pb206, and the S68 caption takes the new name instead of
// the start-up Pt195.
TEST(SlotNames, TheNameIsTheOneTheRecognitionLooksFor) {
    auto store = testing::new_store();
    testing::set_special_isotopes(*store);
    store->Interf_Name[6] = "Pt194";
    testing::set_measurement(*store, {"Pt194", "ThO248"}, {{1, 2}});
    Find_Interf_Isotopes(*store);
    ASSERT_EQ(store->Pos_Pb206, 1);
    EXPECT_EQ(drom_ratio_box_caption(*store, RatioSeries::S68), "Pt194/ThO248");
    // A slot this measurement holds no special isotope for gives an empty name.
    EXPECT_EQ(special_isotope_name(*store, &IsoSlots::Pos_Hg202), "");
}

}  // namespace
}  // namespace tarvik
