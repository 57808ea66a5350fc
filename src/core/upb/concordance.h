#pragma once
// Apparent ages of the two U-Pb systems and their concordance.

#include <optional>
#include <string>

#include "core/base/colours.h"

namespace tarvik {

// ln(1 + ratio) / lambda in years; none when it is not defined.
std::optional<double> apparent_age(double ratio, double lambda);

// The age in Ma, rounded half to even, as the age labels show it.
std::string age_text_ma(std::optional<double> age_years);

// The caption of the concordance label: Age_68 / Age_75 rounded to two
// decimals half to even, without trailing zeros ("0.98", "1.2", "1").
std::string concordance_caption(std::optional<double> age_68, std::optional<double> age_75);

// The background of the concordance label for Q = Age_75 / Age_68; none in the
// gaps between the bands, which leave the colour as it was.
std::optional<Rgb> concordance_colour(double q);

}  // namespace tarvik
