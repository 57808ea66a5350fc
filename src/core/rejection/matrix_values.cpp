/*
 * Gives the matrix views and tests the values of one family, read from the DataStore's selection
 * statistics, with any value that cannot be shown returned as none. value() checks the slice
 * against the selection clipped to the loaded slices, and checks that the row has values, before
 * it reads net counts or ratios. deviation() combines value, mean and spread. The constructor
 * collects the rows of the internal standards in use once. min_slice and max_slice pass the
 * recorded extremes through value(), so an extreme outside the selection or holding no value reads
 * as 0.
 */
#include "core/rejection/matrix_values.h"

#include <algorithm>
#include <cmath>

#include "core/calc/calc_inputs.h"

namespace tarvik {

namespace {

std::optional<double> number_of(const ResultCell& cell) {
    if (!cell.has_value()) return std::nullopt;
    return cell.value();
}

}  // namespace

MatrixValues::MatrixValues(const DataStore& store, MatrixFamily family)
    : store_(store), family_(family), first_(store.Sel_Start.value_or(1)), count_(store.Sel_Count) {
    const long long in_use = store.setISnum.whole();
    // With setISnum at 2, the third slot is 0 and the range check below drops it; an index outside
    // 1..Num_Iso is dropped the same way.
    const int indexes[] = {store.IS_Index1, in_use > 1 ? store.IS_Index2 : 0, in_use == 3 ? store.IS_Index3 : 0};
    for (const int row : indexes)
        if (row >= 1 && row <= store.Num_Iso) standards_[standard_count_++] = row;
}

bool MatrixValues::is_standard(int row) const {
    const auto in_use = standards();
    return std::find(in_use.begin(), in_use.end(), row) != in_use.end();
}

SliceRange MatrixValues::shown_slices() const {
    // With Sel_Start 12, Sel_Count 130 and Num_Slices 140, 12+130-1 = 141 is clipped, giving
    // slices 12..140.
    return {std::max(first_, 1), std::min(first_ + count_ - 1, store_.Num_Slices)};
}

bool MatrixValues::has_values(int i) const {
    // Count rates need only a blank-corrected signal, but ratios also need a positive spread, so a
    // ratio row without one shows no values.
    return family_ == MatrixFamily::Cps ? has_net_signal(store_, i) : spread(i).has_value();
}

std::optional<double> MatrixValues::value(int slice, int i) const {
    const SliceRange shown = shown_slices();
    if (slice < shown.first || slice > shown.last || !has_values(i)) return std::nullopt;
    if (family_ == MatrixFamily::Cps) return store_.Net_Counts(slice, i);
    return number_of(store_.Sel_Ratio_IIS(slice, i));
}

std::optional<double> MatrixValues::mean(int i) const {
    return number_of(family_ == MatrixFamily::Cps ? store_.Sel_Mean_Cps[i] : store_.Sel_Mean_IIS[i]);
}

std::optional<double> MatrixValues::spread(int i) const {
    const auto sd = number_of(family_ == MatrixFamily::Cps ? store_.Sel_SD_Cps[i] : store_.Sel_SD_IIS[i]);
    // Written as !(sd > 0) so that zero, negative and NaN spreads all give none, and no deviation
    // divides by them.
    if (!sd || !(*sd > 0.0)) return std::nullopt;
    return sd;
}

int MatrixValues::count(int i) const {
    return family_ == MatrixFamily::Cps ? count_ : store_.Sel_Ratio_Count[i];
}

std::optional<double> MatrixValues::deviation(int slice, int i) const {
    const auto x = value(slice, i);
    const auto m = mean(i);
    const auto s = spread(i);
    if (!x || !m || !s) return std::nullopt;
    return deviation_of(*x, *m, *s);
}

std::optional<double> MatrixValues::deviation_of(double value, double mean, double spread) {
    // With value 105, mean 100 and spread 2 this gives floor(25) = 25, shown as 2.5; value 95
    // gives -25, or -2.5.
    const double tenths = std::floor(10.0 * (value - mean) / spread);
    if (!std::isfinite(tenths)) return std::nullopt;
    return tenths / 10.0 + 0.0;  // + 0.0: no "-0"
}

int MatrixValues::checked_extreme(int slice, int i) const { return value(slice, i) ? slice : 0; }

int MatrixValues::min_slice(int i) const {
    return checked_extreme(family_ == MatrixFamily::Cps ? store_.Sel_Min_Cps[i] : store_.Sel_Min_IIS[i], i);
}

int MatrixValues::max_slice(int i) const {
    return checked_extreme(family_ == MatrixFamily::Cps ? store_.Sel_Max_Cps[i] : store_.Sel_Max_IIS[i], i);
}

}  // namespace tarvik
