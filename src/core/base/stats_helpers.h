#pragma once
// Small statistics shared by the calculations: sample standard deviations,
// exact medians, and the stand-ins that keep an exact zero out of later
// divisions.

#include <algorithm>
#include <optional>
#include <span>

namespace tarvik {

// Stored in place of a blank mean, a blank standard deviation or a selection
// standard deviation of exactly 0.
inline constexpr double kZeroDeviationStandIn = 0.0001;
// Stored in place of a mean concentration of exactly 0.
inline constexpr double kZeroConcentrationStandIn = 0.00001;

inline double zero_stand_in(double value, double stand_in) { return value == 0.0 ? stand_in : value; }

// Count, mean and squared deviations of values met one by one, in one pass:
// the values are summed less the first one, so large values do not cancel.
class RunningMoments {
public:
    void add(double x) {
        if (count_++ == 0) shift_ = x;
        const double d = x - shift_;
        sum_ += d;
        sum_sq_ += d * d;
    }
    int count() const { return count_; }
    // Mean and squared deviations from it; 0 while no value was added.
    double mean() const { return count_ == 0 ? 0.0 : shift_ + sum_ / count_; }
    double sum_of_squares() const { return count_ == 0 ? 0.0 : std::max(sum_sq_ - sum_ * sum_ / count_, 0.0); }

private:
    int count_ = 0;
    double shift_ = 0.0, sum_ = 0.0, sum_sq_ = 0.0;
};

// Pairs met one by one, summed less the first pair like RunningMoments:
// their count and Pearson's correlation coefficient.
class RunningCorrelation {
public:
    void add(double x, double y) {
        if (count_++ == 0) shift_x_ = x, shift_y_ = y;
        const double dx = x - shift_x_, dy = y - shift_y_;
        sx_ += dx, sy_ += dy;
        sxx_ += dx * dx, syy_ += dy * dy, sxy_ += dx * dy;
    }
    int count() const { return count_; }
    // None when there are no pairs or either value is constant.
    std::optional<double> r() const;

    // Means, and sums of squared and crossed deviations from them; 0 while no pair was added.
    double mean_x() const { return count_ == 0 ? 0.0 : shift_x_ + sx_ / count_; }
    double mean_y() const { return count_ == 0 ? 0.0 : shift_y_ + sy_ / count_; }
    double centred_xx() const { return count_ == 0 ? 0.0 : sxx_ - sx_ * sx_ / count_; }
    double centred_yy() const { return count_ == 0 ? 0.0 : syy_ - sy_ * sy_ / count_; }
    double centred_xy() const { return count_ == 0 ? 0.0 : sxy_ - sx_ * sy_ / count_; }

private:
    int count_ = 0;
    double shift_x_ = 0.0, shift_y_ = 0.0, sx_ = 0.0, sy_ = 0.0, sxx_ = 0.0, syy_ = 0.0, sxy_ = 0.0;
};

// Standard deviation with n - 1 in the denominator, from the sum of the
// squared deviations of n values; none for fewer than two values.
std::optional<double> sample_sd(double sum_of_squares, int n);

// The exact median (mean of the two middle values for an even count); the
// values are reordered. None when there are no values.
std::optional<double> median_of(std::span<double> values);

}  // namespace tarvik
