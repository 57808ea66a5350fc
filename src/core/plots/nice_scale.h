#pragma once
// Rounding an axis top up to a round value, and the decimal logarithm the
// axes use.

#include <optional>

namespace tarvik {

struct NiceScale {
    double value = 0.0;     // the rounded top; 0 for a value of 10^10 or more
    double mantissa = 0.0;  // 1, 1.2, 1.5, 2, 3, 4, 5, 6, 8 or 10; 0 when not rounded
};

// The smallest step of the series 1.2, 1.5, 2, 3, 4, 5, 6, 8, 10 times a
// power of ten that lies strictly above `value`. A value below 10^-11
// (0 and negative values too) gives 10^-11 with the mantissa 1; a value of
// 10^10 or more cannot be rounded and gives 0 with the mantissa 0.
NiceScale Nice_Scale(double value);

// ln x / ln 10; nothing for 0. Callers never pass a negative value.
std::optional<double> Log10(double x);

}  // namespace tarvik
