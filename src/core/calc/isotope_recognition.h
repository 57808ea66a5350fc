#pragma once
// Data columns found by their headings: any column by name, and the
// isotopes the U-Pb road works with (the U-Pb isotopes in mode 1, the
// special isotopes in mode 3).

#include <string_view>

#include <string>

#include "core/store/data_store.h"

namespace tarvik {

// The last column headed `name`; 0 when none is or no name is given.
int column_named(const DataStore& store, std::string_view name);

// Every isotope slot, Pos_Hgused and Hgused_Mass to 0.
void Clear_Isotope_Slots(DataStore& store);

// Mode 1: each of Hg198..Hg202, Pb204, Pb206, Pb207, Pb208, Th232, U235 and
// U238 is recognised under eight written forms ("Pb206", "Pb-206", "Pb 206",
// "206Pb", "206-Pb", "206 Pb", "Pb206(LR)", "Pb206(HR)"), exactly; the later
// column wins. The heaviest mercury isotope present is the one used.
void Find_UPb_Isotopes(DataStore& store);

// Mode 3: the first seven names of Interf_Name fill the U-Pb slots
// (ThO248 -> U238, UO254 -> U235, Zr91 -> Th232, Ca43 -> Pb208,
// Sm147 -> Pb207, Pt195 -> Pb206, Pt198 -> Pb204); no mercury slot.
void Find_Interf_Isotopes(DataStore& store);

// Mode 3: the special isotope whose column fills the slot, as Interf_Name
// holds it; empty for a slot that no special isotope fills.
std::string special_isotope_name(const DataStore& store, int IsoSlots::*slot);

// The recognition of the mode: Find_UPb_Isotopes in mode 1,
// Find_Interf_Isotopes in mode 3; other modes recognise nothing.
void Find_Mode_Isotopes(DataStore& store);

}  // namespace tarvik
