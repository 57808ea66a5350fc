#include "core/upb/result_text.h"

#include <cmath>

#include "core/base/number_text.h"

namespace tarvik {

namespace {
bool is_computed(const OptDouble& value) { return value && std::isfinite(*value); }
}  // namespace

std::string value_text(const OptDouble& value, std::string_view pattern) {
    return is_computed(value) ? format_number(*value, pattern) : kNotComputed;
}

std::string whole_value_text(const OptDouble& value) {
    // The current rounding mode sends halves to the even neighbour, as
    // round_half_even does, and a value beyond the range of a whole number stays whole.
    return is_computed(value) ? format_number(std::nearbyint(*value), "0") : kNotComputed;
}

std::string trimmed_value_text(const OptDouble& value, std::string_view pattern) {
    return is_computed(value) ? general_number_text(read_number(format_number(*value, pattern))) : kNotComputed;
}

std::string mean_error_text(const OptDouble& mean, const OptDouble& error) {
    if (!mean) return kNotComputed;
    return value_text(mean, "0.000") + "  \u00B1 " + value_text(error, "0.000");
}

}  // namespace tarvik
