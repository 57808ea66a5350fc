#pragma once
// The Step 4 report of a processed trace-element analysis: a title and four
// sections (files, selection and rejection; one result line per isotope;
// the concentration and the error of every isotope in every selected
// slice), built from the store into Output_Text for the file, the clipboard
// and the preview.

#include <array>
#include <cstddef>
#include <limits>

#include "core/base/local_time.h"
#include "core/output/report_slice_table.h"
#include "core/store/data_store.h"

namespace tarvik {

// Empties Output_Text and builds the report in it, dated `now`. Reads the
// store only. Expects Step 3's hand-over: a selection of at least one slice
// and an internal-standard column for each of the setISnum standards.
void Comp_Output(DataStore& store, const LocalTime& now);

inline constexpr std::size_t kWholeReport = std::numeric_limits<std::size_t>::max();

// The fields of each line of the results of the report's second section:
// the isotope, its element and twelve results.
inline constexpr int kResultFields = 14;

// Comp_Output for a window that builds the report for each of its sinks
// (Show, Copy, Save): the text of each slice table, nearly all of the
// report, is kept and taken again while all it shows is the same, bit for
// bit; the rest, the date with it, is built anew every time. A sink that
// reads only the start of the report (the preview) asks for `at_least` its
// first characters: the build stops at the end of the line that reaches
// them, and Output_Text holds that start alone.
class ReportBuilder {
public:
    void build(DataStore& store, const LocalTime& now, std::size_t at_least = kWholeReport);

private:
    std::array<KeptSliceTable, 2> kept_;
};

// The rejection of Step 3 in words: "Manual    Min & Max    P(Grubbs) >  5    S.D. > 3",
// or "All data considered".
std::string rejection_text(const DataStore& store);

}  // namespace tarvik
