/*
 * Reads a deviation factor from text and returns nothing where it falls outside the test's range.
 */
#include "core/base/deviation_factor.h"

#include "core/base/number_text.h"

namespace tarvik {

std::optional<double> outlier_factor(std::string_view text) {
    const double factor = read_number(text);
    // The negated comparison also refuses a NaN, which fails every comparison.
    if (!(factor >= 1.0)) return std::nullopt;
    return factor;
}

std::optional<double> rejection_factor(std::string_view text) {
    const double factor = read_number(text);
    if (!(factor > 0.0)) return std::nullopt;
    return factor;
}

}  // namespace tarvik
