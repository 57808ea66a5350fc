/*
 * Computes apparent ages as ln(1 + ratio) / lambda and formats them in Ma. Also formats the Age_68
 * / Age_75 quotient as the caption, and picks the concordance label's background from fixed bands.
 * Each function returns none or the not-computed text where a value is undefined.
 */
#include "core/upb/concordance.h"

#include <cmath>

#include "core/base/number_text.h"
#include "core/upb/result_text.h"

namespace tarvik {

namespace {

struct Band {
    double low, high;  // inclusive
    Rgb colour;
};

constexpr double kRedBelow = 0.85, kBlueAbove = 1.15;

// Between the red below 0.85 and the blue above 1.15; the bands leave gaps
// (0.89999 to 0.9, 1.09999 to 1.10001, ...). The middle one is palette white.
constexpr Band kBands[] = {
    {0.85, 0.89999, {255, 128, 128}}, {0.9, 0.94999, {255, 192, 192}}, {0.95, 1.04999, {255, 255, 255}},
    {1.05, 1.09999, {192, 192, 255}}, {1.10001, 1.14999, {128, 128, 255}},
};

}  // namespace

std::optional<double> apparent_age(double ratio, double lambda) {
    // The negated comparisons also reject NaN: a lambda of 0, or a ratio of -1 or below, gives
    // none.
    if (!(lambda > 0.0) || !(1.0 + ratio > 0.0)) return std::nullopt;
    const double age = std::log1p(ratio) / lambda;
    if (!std::isfinite(age)) return std::nullopt;
    return age;
}

std::string age_text_ma(std::optional<double> age_years) {
    if (!age_years) return kNotComputed;
    const std::optional<long long> ma = round_half_even(*age_years / 1e6);
    return ma ? std::to_string(*ma) : kNotComputed;
}

std::string concordance_caption(std::optional<double> age_68, std::optional<double> age_75) {
    if (!age_68 || !age_75 || *age_75 == 0.0) return kNotComputed;
    const double quotient = *age_68 / *age_75;
    if (!std::isfinite(quotient)) return kNotComputed;
    // E.g. a quotient of 0.9875 gives 98.75 hundredths, which rounds to 99 and is shown as 0.99.
    const std::optional<long long> hundredths = round_half_even(quotient * 100.0);
    return hundredths ? general_number_text(static_cast<double>(*hundredths) / 100.0) : kNotComputed;
}

std::optional<Rgb> concordance_colour(double q) {
    if (q < kRedBelow) return Rgb{255, 0, 0};
    if (q > kBlueAbove) return Rgb{0, 0, 255};
    // A q inside a gap, e.g. 0.899995, matches no band and falls through to none.
    for (const Band& band : kBands)
        if (q >= band.low && q <= band.high) return band.colour;
    return std::nullopt;
}

}  // namespace tarvik
