#pragma once
// The checks of a freshly loaded U-Pb or DROM data file, shared by every road
// that loads one: the isotopes the U-Pb road cannot do without, and whether
// the user must choose the mercury isotope of the 204Hg correction.

#include "core/store/data_store.h"

namespace tarvik {

enum class UPbFileCheck {
    MissingIsotopes,  // Pb206, Pb207, Pb208 or U238 has no column: the file is refused
    ChooseHgIsotope,  // mode 1 with more than one mercury isotope
    Ready,            // Step 2 can open; the isotope recognition's mercury choice stands
};

UPbFileCheck check_upb_file(const DataStore& store);

}  // namespace tarvik
