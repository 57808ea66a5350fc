#pragma once
// What the views and tests of the Step 3 matrix read of the selection
// statistics in one family of views: the blank-corrected count rates, or the
// ratios to the internal standard. Row i is isotope i, column c slice
// Sel_Start + c - 1. A value that does not exist (a ratio not formed, a row
// without a spread in the family, a slice outside the selection) is none, so
// that no test marks, rejects or divides by it.

#include <array>
#include <optional>
#include <span>

#include "core/store/data_store.h"

namespace tarvik {

enum class MatrixFamily { Cps, Ratio };

class MatrixValues {
public:
    MatrixValues(const DataStore& store, MatrixFamily family);

    MatrixFamily family() const { return family_; }
    const DataStore& store() const { return store_; }
    int isotopes() const { return store_.Num_Iso; }
    int slice_count() const { return count_; }
    int col_of(int slice) const { return slice - first_ + 1; }
    int slice_of(int col) const { return first_ + col - 1; }
    bool processing() const { return store_.Process_Data_File == 1; }

    // Rows of the internal standards in use: the first, the second when
    // setISnum is above 1, the third when it is 3.
    std::span<const int> standards() const { return {standards_.data(), standard_count_}; }
    bool is_standard(int row) const;
    bool is_first_standard(int row) const { return standard_count_ > 0 && standards_[0] == row; }

    std::optional<double> value(int slice, int i) const;
    std::optional<double> mean(int i) const;
    // The standard deviation; none where the family shows "---".
    std::optional<double> spread(int i) const;
    // Number of values behind mean and spread.
    int count(int i) const;
    // (value - mean) / spread rounded down to one decimal, as the deviation views show it.
    std::optional<double> deviation(int slice, int i) const;
    static std::optional<double> deviation_of(double value, double mean, double spread);
    // Slices of the first smallest and largest value; 0 when the recorded
    // slice lies outside the selection or holds no value.
    int min_slice(int i) const;
    int max_slice(int i) const;

private:
    int checked_extreme(int slice, int i) const;

    const DataStore& store_;
    MatrixFamily family_;
    int first_, count_;
    std::array<int, 3> standards_{};
    std::size_t standard_count_ = 0;
};

}  // namespace tarvik
