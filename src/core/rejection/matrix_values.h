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

#include "core/calc/calc_inputs.h"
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
    // fn(x) for every value of row i, in slice order: the values value()
    // gives, in one pass without its checks for each slice.
    template <class Fn>
    void for_each_value(int i, Fn fn) const;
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
    // The selected slices within the data.
    SliceRange shown_slices() const;
    // Row i holds values: a blank-corrected signal, or ratios with a spread.
    bool has_values(int i) const;

    const DataStore& store_;
    MatrixFamily family_;
    int first_, count_;
    std::array<int, 3> standards_{};
    std::size_t standard_count_ = 0;
};

template <class Fn>
void MatrixValues::for_each_value(int i, Fn fn) const {
    const SliceRange shown = shown_slices();
    if (shown.count() <= 0 || !has_values(i)) return;
    if (family_ == MatrixFamily::Cps) {
        for (const double x : cells_of(store_.Net_Counts, i, shown)) fn(x);
        return;
    }
    for (const ResultCell& cell : cells_of(store_.Sel_Ratio_IIS, i, shown))
        if (cell.has_value()) fn(cell.value());
}

}  // namespace tarvik
