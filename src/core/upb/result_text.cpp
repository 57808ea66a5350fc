#include "core/upb/result_text.h"

#include "core/base/number_text.h"

namespace tarvik {

std::string value_text(const OptDouble& value, std::string_view pattern) {
    return value ? format_number(*value, pattern) : kNotComputed;
}

std::string mean_error_text(const OptDouble& mean, const OptDouble& error) {
    if (!mean) return kNotComputed;
    return value_text(mean, "0.000") + "  \u00B1 " + value_text(error, "0.000");
}

}  // namespace tarvik
