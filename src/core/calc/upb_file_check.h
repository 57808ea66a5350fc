#pragma once
// The check of the data in the store for the U-Pb and DROM roads, shared by
// every road that loads data and by a change of mode: the isotopes the U-Pb
// road cannot do without, and whether the user must choose the mercury
// isotope of the 204Hg correction.

#include <optional>
#include <string>

#include "core/store/data_store.h"

namespace tarvik {

enum class UPbFileCheck {
    MissingIsotopes,  // Pb206, Pb207, Pb208 or U238 has no column: the file is refused
    ChooseHgIsotope,  // mode 1 with more than one mercury isotope
    Ready,            // Step 2 can open; the isotope recognition's mercury choice stands
};

// The check on the isotope slots as the recognition left them.
UPbFileCheck check_upb_file(const DataStore& store);

// Runs the check and keeps what Step 1 goes on with: UPb_Check_Passed when
// the U-Pb road can take the data, and Hg_Choice_Done false while the
// mercury isotope is still to be chosen.
UPbFileCheck Check_UPb_Data(DataStore& store);

// Step 2 of the U-Pb and DROM modes works on the settings of a Default
// File. A mode set by a settings file alone holds none of them: until a
// Default File has been read the message that tells how to open one; none
// in another mode.
std::optional<std::string> missing_defaults_message(const DataStore& store);

// A settings or defaults file has changed the mode from `former_method`: in
// modes 1 and 3 the isotopes of the data in the store are recognised for
// the new mode and checked. Data of the same mode keep their slots and the
// mercury isotope the user chose.
void Check_UPb_Data_After_Mode_Change(DataStore& store, int former_method);

}  // namespace tarvik
