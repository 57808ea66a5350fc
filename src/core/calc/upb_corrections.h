#pragma once
// Blank-corrected signals of the U-Pb road: blank subtraction, 235U from
// 238U, the mercury correction of mass 204, and the mean and standard
// deviation of every column over the selection.

#include "core/store/data_store.h"
#include "core/calc/hg_correction_view.h"
#include "core/base/ui.h"

namespace tarvik {

// Recomputes Net_Counts from Counts and Blank_Mean (values of 0 or less
// become 0.01), in U-Pb mode (Method 1) replaces 235U by 238U / UU8_5 when
// set235_Calc is 1 and corrects mass 204 for 204Hg while the window's switch
// is ticked, both from Blank_End on; then fills Sel_Mean_Cps (over the
// selected slices not flagged as outliers) and Sel_SD_Cps (over all selected
// slices; 0 stored as 0.0001, "---" for a one-slice selection); both "---"
// when every selected slice is flagged. A correction whose ratio is unset or not
// positive is skipped, and one message, once per loaded file, names what was
// skipped. Returns false and changes nothing when the blank or the signal
// interval is unset.
bool Calc_UPb_Corr(DataStore& store, HgCorrectionView& view, Ui& ui);

// The natural ratio of the Hg isotope of `mass` to 204Hg in the defaults
// (Hg8_4 .. Hg2_4); none for a mass outside 198..202.
const Value* natural_hg_ratio(const Settings& settings, int mass);

}  // namespace tarvik
