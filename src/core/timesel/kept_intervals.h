#pragma once
// A trace-road Step 2 window opened on intervals kept from the former file.
// Between the load and the window, reference matching has put a blank
// file's values in place of a blank marked in the data, and Step 1's
// confirmation may have derived the cps anew.

#include "core/base/ui.h"
#include "core/store/data_store.h"

namespace tarvik {

// Before the first drawing, as every later marking leaves them: the blank of
// a kept blank interval computed from the data again (one too short for a
// blank stays as the load left it, without a second message), and the
// signal interval blank-corrected with the blank in force. Nothing in modes
// 1 and 3.
void Refresh_Kept_Intervals(DataStore& store, Ui& ui);

}  // namespace tarvik
