#pragma once
// What the calculations of the trace-element and U-Pb roads read alike from
// the store: the intervals as slice ranges within the data, the processing
// type, and the internal standard of a column.

#include <optional>

#include "core/data_store.h"

namespace tarvik {

struct SliceRange {
    int first = 1;
    int last = 0;
    int count() const { return last - first + 1; }
};

// The slices first..last of an interval whose bounds are both set, cut to
// the slices of the data; none when a bound is unset or nothing is left.
std::optional<SliceRange> interval_within_data(const OptInt& start, const OptInt& end, int num_slices);

inline std::optional<SliceRange> selection_range(const DataStore& store) {
    return interval_within_data(store.Sel_Start, store.Sel_End, store.Num_Slices);
}
inline std::optional<SliceRange> blank_range(const DataStore& store) {
    return interval_within_data(store.Blank_Start, store.Blank_End, store.Num_Slices);
}

// A standard measurement file or a blank file is being made from the data.
inline bool creates_reference_file(const DataStore& store) {
    return store.Create_STM_File == 1 || store.Create_BLK_File == 1;
}

// Column i has a blank-corrected signal of its own: it has a blank value, or
// a reference file is being made (which needs none).
inline bool has_net_signal(const DataStore& store, int i) {
    return store.Blank_Mean[i].has_value() || creates_reference_file(store);
}

// The data column of the internal standard of column i when it is a column
// of the data with a blank value; 0 otherwise.
int usable_internal_standard(const DataStore& store, int i);

// 1 / the blank-corrected signal of each internal-standard column in one
// slice, so that a slice costs one division a standard rather than one a
// column; 0 where that signal is not above 0 (no ratio is formed there).
class StandardReciprocals {
public:
    // `standard_of[i]` is the standard column of column i (0 = none).
    StandardReciprocals(const IsoArray<int>& standard_of, int num_iso) {
        for (int i = 1; i <= num_iso; ++i)
            if (standard_of[i] > 0) is_standard_[standard_of[i]] = true;
    }
    void take_slice(const DataStore& store, int t) {
        for (int k = 1; k <= kMaxIso; ++k) {
            if (!is_standard_[k]) continue;
            const double signal = store.Net_Counts(t, k);
            reciprocal_[k] = signal > 0.0 ? 1.0 / signal : 0.0;
        }
    }
    // Nothing when the standard has no signal above 0 in the slice.
    bool has_signal(int standard) const { return reciprocal_[standard] > 0.0; }
    double operator[](int standard) const { return reciprocal_[standard]; }

private:
    IsoArray<bool> is_standard_{};
    IsoArray<double> reciprocal_{};
};

// The second sentence of the failure messages of the trace-element results.
inline constexpr const char* kResultFailureHint =
    " Probably there are too much extreme numbers in the selected blank, or the data set does not contain all "
    "internal standards.";

}  // namespace tarvik
