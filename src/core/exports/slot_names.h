#pragma once
// What a column of the DROM mode holds. Mode 3 fills the U-Pb slots with the
// special isotopes (Pos_U238 holds ThO248, Pos_Pb206 Pt195, ...), so its
// results text and ratio boxes name a slot, and a quotient of two slots, by
// the isotope recognised into it, not by the U-Pb isotope the slot is named for.

#include <string>

#include "core/store/data_store.h"
#include "core/upb/upb_view.h"

namespace tarvik {

// The name the U-Pb results text gives the mercury slot, which mode 3 never fills.
inline constexpr const char* kHgSlotName = "Hg20x";

// The special isotope of the slot ("ThO248" for Pos_U238); "Hg20x" for Pos_Hgused.
std::string drom_slot_name(const DataStore& store, int IsoSlots::*slot);

// "Pt195/ThO248" for Pos_Pb206 over Pos_U238.
std::string drom_quotient_name(const DataStore& store, int IsoSlots::*numerator, int IsoSlots::*denominator);

// The caption of frm2_UP's ratio box of the series in mode 3: chk68
// "Pt195/ThO248", chk82 "Ca43/Zr91", chkUTh "ThO248/Zr91" (chk75 and chk76,
// hidden there, alike).
std::string drom_ratio_box_caption(const DataStore& store, RatioSeries series);

}  // namespace tarvik
