#pragma once
// The quick results: one line of averaged results per analysis appended to
// "0_quick-results" in the data folder, so that a series of analyses forms
// one table for a spreadsheet. Lines end with CR LF, fields are separated
// by Tab.

#include "core/base/local_time.h"
#include "core/base/ui.h"
#include "core/store/data_store.h"

namespace tarvik {

inline constexpr const char* kQuickResultsFile = "0_quick-results";

// Builds Export_Title, Export_Header and Export_Line from the results in
// the store, dated `now`.
void Build_Quick_Results(DataStore& store, const LocalTime& now);

// Builds the texts and appends, in one write, the title, header and data
// line to a new file, or the header (setOneLine_IS 1) and the data line to
// an existing one. On failure the file stays as it was and the message of
// a file held by another program is shown. True when appended.
bool Append_Quick_Results(DataStore& store, Ui& ui);

// Step 2's results before its export: every selected slice accepted, the
// blank (when marked in the data), the selection statistics and the
// concentrations. False when one of them failed (it showed its message).
bool Recompute_Quick_Results(DataStore& store, Ui& ui);

}  // namespace tarvik
