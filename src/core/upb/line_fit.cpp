/*
 * Computes slope, intercept and r of y on x from the centred sums a RunningCorrelation gathered.
 */
#include "core/upb/line_fit.h"

namespace tarvik {

std::optional<LineFit> fit_line(const RunningCorrelation& pairs) {
    const double sxx = pairs.centred_xx();
    // The negated comparison also rejects a NaN sum.
    if (pairs.count() < 2 || !(sxx > 0.0)) return std::nullopt;
    LineFit line;
    line.slope = pairs.centred_xy() / sxx;
    line.intercept = pairs.mean_y() - line.slope * pairs.mean_x();
    line.r = pairs.r();
    return line;
}

}  // namespace tarvik
