#pragma once
// The least-squares line of y on x from centred sums, and the scatter of
// the points around it.

#include <optional>

#include "core/base/stats_helpers.h"

namespace tarvik {

struct LineFit {
    double slope = 0.0;
    double intercept = 0.0;     // the line's value at x = 0
    std::optional<double> r;    // none when y is constant
};

// None for fewer than two pairs or a constant x. Sums that overflowed give
// values that are not finite; the caller tests them.
std::optional<LineFit> fit_line(const RunningCorrelation& pairs);

// Adds the squared distances of points from a line, one by one.
class ResidualSquares {
public:
    explicit ResidualSquares(const LineFit& line) : line_(line) {}
    void add(double x, double y) {
        const double d = y - (line_.intercept + x * line_.slope);
        sum_ += d * d;
    }
    double sum() const { return sum_; }

private:
    LineFit line_;
    double sum_ = 0.0;
};

}  // namespace tarvik
