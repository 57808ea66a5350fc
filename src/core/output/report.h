#pragma once
// The Step 4 report of a processed trace-element analysis: a title and four
// sections (files, selection and rejection; one result line per isotope;
// the concentration and the error of every isotope in every selected
// slice), built from the store into Output_Text for the file, the clipboard
// and the preview.

#include "core/base/local_time.h"
#include "core/store/data_store.h"

namespace tarvik {

// How the slice tables of sections 3 and 4 are laid out (setTableFormat).
enum class ReportTables { IsotopeRows, SliceRows, None };
ReportTables report_tables(const DataStore& store);

// Empties Output_Text and builds the report in it, dated `now`. Reads the
// store only. Expects Step 3's hand-over: a selection of at least one slice
// and an internal-standard column for each of the setISnum standards.
void Comp_Output(DataStore& store, const LocalTime& now);

// The rejection of Step 3 in words: "Manual    Min & Max    P(Grubbs) >  5    S.D. > 3",
// or "All data considered".
std::string rejection_text(const DataStore& store);

}  // namespace tarvik
