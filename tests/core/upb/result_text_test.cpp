// A value that could not be computed never reads as a number, through any
// of the formatters that labels, exports, reports and files use.

#include "core/upb/result_text.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

#include "core/base/number_text.h"

namespace tarvik {
namespace {

TEST(ResultText, InfinitiesAndNaNShowNotComputedInEveryFormatter) {
    struct Formatter {
        const char* name;
        std::function<std::string(double)> text;
    };
    const Formatter formatters[] = {
        {"value_text", [](double v) { return value_text(v, "0.000"); }},
        {"whole_value_text", [](double v) { return whole_value_text(v); }},
        {"trimmed_value_text", [](double v) { return trimmed_value_text(v, "0.0000"); }},
        {"general_number_text", [](double v) { return general_number_text(v); }},
        {"format_number 0.000", [](double v) { return format_number(v, "0.000"); }},
        {"format_number ###,###,###", [](double v) { return format_number(v, "###,###,###"); }},
    };
    const double infinity = std::numeric_limits<double>::infinity();
    for (const Formatter& f : formatters)
        for (double value : {infinity, -infinity, std::numeric_limits<double>::quiet_NaN()})
            EXPECT_EQ(f.text(value), "---") << f.name << " of " << value;
    // An error that could not be computed beside a mean that could.
    EXPECT_EQ(mean_error_text(1.25, std::numeric_limits<double>::quiet_NaN()), "1.250  \u00B1 ---");
}

}  // namespace
}  // namespace tarvik
