/*
 * Finds the decimal exponent by scanning powers of ten, scales the value into 1..10 and takes the
 * smallest series step above it: 350 gives k 3, exponent 2, norm 3.5, mantissa 4 and so 400.
 */
#include "core/plots/nice_scale.h"

#include <array>
#include <cmath>

namespace tarvik {

NiceScale Nice_Scale(double value) {
    int exponent = 0;
    for (int k = -10; k <= 10; ++k) {
        if (value < std::pow(10.0, k)) {
            exponent = k;
            break;
        }
    }
    --exponent;
    const double norm = value / std::pow(10.0, exponent);
    // Tested from the largest down: the last threshold above the value wins.
    static constexpr std::array kThresholds{10.0, 8.0, 6.0, 5.0, 4.0, 3.0, 2.0, 1.5, 1.2, 1.0};
    double mantissa = 0.0;
    // Each smaller threshold still above norm overwrites the last, so the loop ends on the
    // smallest one.
    for (const double threshold : kThresholds)
        if (norm < threshold) mantissa = threshold;
    return {mantissa * std::pow(10.0, exponent), mantissa};
}

std::optional<double> Log10(double x) {
    if (x == 0.0) return std::nullopt;
    return std::log(x) / std::log(10.0);
}

}  // namespace tarvik
