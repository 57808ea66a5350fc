#pragma once
// The editable isotope lists of the DROM and internal-standard dialogs: each
// offers the loaded data's isotopes behind a blank first entry, turns white
// when its name is a data column and grey when it is emptied.

#include "core/store/store_measurement.h"
#include "forms/combo_box.h"

namespace tarvik {

inline constexpr Rgb kUnknownIsotopeGrey{128, 128, 128};
inline constexpr Rgb kKnownIsotopeWhite{255, 255, 255};

void fill_isotope_list(ComboBox& box, const DataSet& data);
// White when the box's name is a data column; otherwise the box keeps its colour.
void mark_known_isotope(ComboBox& box, const DataSet& data);
// A choice from the list: white, or grey when the blank entry was chosen;
// true when it was.
bool isotope_chosen_blank(ComboBox& box);

}  // namespace tarvik
