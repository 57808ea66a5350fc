#pragma once
// The texts of the U-Pb result labels and results texts: numbers in fixed
// formats, "---" for a value that could not be computed.

#include <string>
#include <string_view>

#include "core/base/number_text.h"
#include "core/store/store_types.h"

namespace tarvik {

inline constexpr const char* kNoColumn = "n. d.";

// The value in the format pattern ("0.000", "0.0"), or "---".
std::string value_text(const OptDouble& value, std::string_view pattern);

// The value rounded to a whole number, halves to the even neighbour, or "---".
std::string whole_value_text(const OptDouble& value);

// The value through the format pattern, read back and written in its
// shortest form ("0.0000": 0.05 is written 0.05), or "---".
std::string trimmed_value_text(const OptDouble& value, std::string_view pattern);

// "mean  ± error" in "0.000", the error "---" when it is not computed; "---"
// alone without a mean.
std::string mean_error_text(const OptDouble& mean, const OptDouble& error);

}  // namespace tarvik
