#pragma once
// The drift correction of a batch without its window: the correction
// factors of the standards (certified over measured ratio), the common
// scale of the plot, the straight lines CF = a + b x row through them, and
// the acceptance that writes the lines' factors into every row.

#include <string>
#include <vector>

#include "core/base/ui.h"
#include "core/store/data_store.h"

namespace tarvik {

// Whether the regression ran in this plot (3 files or more); the lines it
// could not fit are unset in the store.
struct DriftFit {
    bool computed = false;
};

struct DriftPlot {
    bool drawn = false;             // false: fewer than two files, a message shown, nothing changed
    std::vector<int> standard_rows;  // the standards drawn and fitted
    std::vector<int> unknown_rows;   // "Std" rows naming no reference standard: left out, named in a message
    DriftFit fit;
};

// The plot's computations (Command1_Click): every row's factors (Drift_68,
// Drift_75, Drift_76 from fields 11-13 and its reference standard; unset
// without a reference standard, or for a measured ratio that is empty or
// not above 0), the standard rows that take part ("Std", Drift_Skip below
// 1, a known reference standard), the scale Drift_Max/Drift_Min over their
// factors (equal ends widened by 0.01 each side) and the regression.
DriftPlot Plot_Drift(DataStore& store, Ui& ui);

// The regression of each ratio through the factors of `rows` that have one,
// n being the rows that entered the sums. Fewer than 3 files: nothing is
// computed and the lines stay. A ratio with fewer than two rows gets no
// line; equal factors give slope 0 and no r.
DriftFit Lin_Regr_DRI(DataStore& store, const std::vector<int>& rows);

// The three ratios by number: 0 is 06/38, 1 is 07/35, 2 is 07/06.
inline constexpr int kDriftRatioCount = 3;
// Row `row`'s factor of the ratio; unset when it has none.
const OptDouble& drift_factor(const DataStore& store, int ratio, int row);
// What the ratio's line gives at `row`; unset without a line.
OptDouble drift_line_value(const DataStore& store, int ratio, int row);
const OptDouble& drift_slope(const DataStore& store, int ratio);
const OptDouble& drift_r(const DataStore& store, int ratio);

// A slope or r label: "0.0000", or empty without a value.
std::string drift_label_text(const OptDouble& value);

inline constexpr const char* kDriftNotWritten = "The drift correction was not written.";
inline constexpr const char* kDriftOutOfPhase =
    "the drift correction is accepted once every standard is stored and before the samples; the file is left "
    "as it stands.";
inline constexpr const char* kDriftTableChanged =
    "the table has changed since the drift lines were plotted; the file is left as it stands. Press \"Plot\" "
    "to fit them to the table as it now stands, then \"Accept interpolation and write the values into the "
    "master file\", please.";

// Accept is offered in state 2 only, for lines fitted to the table held.
bool drift_accept_enabled(const DataStore& store);

// cmdAccept_Click without the window: fields 5 and 7 of every row from the
// 06/38 and 07/06 lines, rounded to 5 places half to even; Num_Done :=
// Num_Std_Done; state 3; List_Mode 1; the master file rewritten. Outside
// state 2, or with lines not fitted to the table held, it is refused with
// kDriftNotWritten, the file and the reason, and nothing is written. Where
// the writer refuses or fails (and says why), the table and counts stay as
// the file has them. Returns whether the file holds the lines.
bool Accept_Drift(DataStore& store, Ui& ui);

}  // namespace tarvik
