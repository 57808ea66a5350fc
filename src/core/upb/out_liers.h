#pragma once
// The outlier test of the selected slices and the outlier rejection: which
// slices lie more than k standard deviations from their series' mean (or
// regression line), the ticks above them, their count, and the state of a
// rejection that leaves them out of the statistics.

#include <string>
#include <string_view>

#include "core/base/ui.h"
#include "core/store/data_store.h"
#include "core/upb/upb_view.h"

namespace tarvik {

inline constexpr const char* kOutlierFactorTooLow =
    "The s.d. value at the out lier test is too low, type a numer between 1 and 5.";

// While a rejection is in force (Kept_Count below Sel_Count) nothing changes.
// Otherwise clears every flag and sets Kept_Count to Sel_Count; while "Show"
// is ticked it tests each slice in each ticked series whose setOL_ switch is
// 1 and whose columns are present, against the factor in force (none: no
// slice is flagged): setAver 0 against the mean and s.d., 1 against the
// regression line and residual s.d., strictly. Each outlier gets a tick and
// one more flag; lblOM shows the flagged slices, " / " and Sel_Count, and
// nothing while no factor is in force. Without a rejection the flags are
// cleared again, with one Kept_Count drops by them.
void Out_Liers(DataStore& store, UPbView& view);

// The caption of lblOM: the flagged slices, " / " and the selected slices.
std::string outlier_count_text(const DataStore& store);

// A factor typed into txtSD, taken as outlier_factor takes it; one it
// refuses is refused with kOutlierFactorTooLow and the factor in force
// stays. Returns whether it was accepted.
bool accept_outlier_factor(DataStore& store, Ui& ui, std::string_view text);

// The factor in force as txtSD shows it after a refusal; empty when none.
std::string outlier_factor_text(const DataStore& store);

// setOL_SD becomes the factor in force where outlier_factor takes it; else
// the factor in force stays, and the set-up shows that one in txtSD.
void adopt_default_outlier_factor(DataStore& store);

// The rejection button acts only while both intervals are marked and the
// statistics belong to them.
bool rejection_allowed(const DataStore& store);

// The test and the rejection are offered only with a factor in force:
// without one the test flags nothing, and a rejection would claim a factor
// of none.
bool rejection_offered(const DataStore& store);

// Switches the rejection on: "Restore rejection", "Rejected:", bold count
// labels, Reject_Outliers, and the test, which keeps its flags now.
void start_outlier_rejection(DataStore& store, UPbView& view);

// Ends a rejection (restore, slider, refinement, new interval, new file):
// "Reject outliers", "No. of outliers:", normal weight, and the store's part
// (clear_outlier_rejection).
void end_outlier_rejection(DataStore& store, UPbView& view);

}  // namespace tarvik
