#pragma once
// What the calculations of the trace-element and U-Pb roads read alike from
// the store: the intervals as slice ranges within the data, the processing
// type, whether a column has a blank-corrected signal; and the message of a
// failed result.

#include <optional>
#include <span>
#include <string>

#include "core/store/data_store.h"
#include "core/base/ui.h"

namespace tarvik {

struct SliceRange {
    int first = 1;
    int last = 0;
    int count() const { return last - first + 1; }
};

// The cells of the slices of `range` in column `iso` of a table, in slice order.
template <class T>
std::span<T> cells_of(SliceIsoTable<T>& table, int iso, const SliceRange& range) {
    return table.column(iso).subspan(static_cast<std::size_t>(range.first), static_cast<std::size_t>(range.count()));
}
template <class T>
std::span<const T> cells_of(const SliceIsoTable<T>& table, int iso, const SliceRange& range) {
    return table.column(iso).subspan(static_cast<std::size_t>(range.first), static_cast<std::size_t>(range.count()));
}

// The slices first..last of an interval whose bounds are both set, cut to
// the slices of the data; none when a bound is unset or nothing is left.
std::optional<SliceRange> interval_within_data(const OptInt& start, const OptInt& end, int num_slices);

inline std::optional<SliceRange> selection_range(const DataStore& store) {
    return interval_within_data(store.Sel_Start, store.Sel_End, store.Num_Slices);
}
// The selection of the trace-element statistics: set, within the data and
// of two slices at least, since every spread divides by the count less one.
inline std::optional<SliceRange> statistics_selection(const DataStore& store) {
    const auto sel = selection_range(store);
    if (!sel || sel->count() < 2) return std::nullopt;
    return sel;
}
inline std::optional<SliceRange> blank_range(const DataStore& store) {
    return interval_within_data(store.Blank_Start, store.Blank_End, store.Num_Slices);
}

// Both intervals are marked: all four bounds are set.
inline bool intervals_marked(const DataStore& store) {
    return store.Sel_Start && store.Sel_End && store.Blank_Start && store.Blank_End;
}

// A standard measurement file or a blank file is being made from the data.
inline bool creates_reference_file(const DataStore& store) {
    return store.Create_STM_File == 1 || store.Create_BLK_File == 1;
}

// Column i has a blank-corrected signal of its own: it has a blank value, or
// a reference file is being made (which needs none).
inline bool has_net_signal(const DataStore& store, const BlankValues& blank, int i) {
    return blank.Blank_Mean[i].has_value() || creates_reference_file(store);
}
inline bool has_net_signal(const DataStore& store, int i) { return has_net_signal(store, store, i); }

// The failure message of a trace-element result: `what_failed`, then the
// hint shared by all of them.
void report_result_failure(Ui& ui, const std::string& what_failed);

}  // namespace tarvik
