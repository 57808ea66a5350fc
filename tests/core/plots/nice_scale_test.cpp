/*
 * Checks that Nice_Scale rounds a value up to a top with a mantissa such as 1.2, 1.5, 4 or 8, and
 * that Log10 is empty for zero.
 */
#include "core/plots/nice_scale.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tarvik {
namespace {

TEST(NiceScale, RoundsUpToTheNextStepOfTheSeries) {
    struct Case {
        double value, top, mantissa;
    };
    // Zero and negatives give 1e-11 with mantissa 1; a value already on a step moves on, 8 to 10
    // and 1000 to 1200, and 0.8 gives 1 with mantissa 10.
    const Case cases[] = {
        {0, 1e-11, 1},
        {-5, 1e-11, 1},
        {5e-12, 1e-11, 1},
        {0.00073, 0.0008, 8},
        {1, 1.2, 1.2},
        {7.5, 8, 8},
        {8, 10, 10},
        {999, 1000, 10},
        {1000, 1200, 1.2},
        {1234, 1500, 1.5},
        {4000, 5000, 5},
        {12000, 15000, 1.5},
        {3e9, 4e9, 4},
        {0.8, 1, 10},
        {27489200, 3e7, 3},
        // No power of ten up to 10^10 lies above it: not rounded.
        {1e10, 0, 0},
        {5e12, 0, 0},
    };
    for (const Case& c : cases) {
        const NiceScale scale = Nice_Scale(c.value);
        EXPECT_DOUBLE_EQ(scale.value, c.top) << c.value;
        EXPECT_EQ(scale.mantissa, c.mantissa) << c.value;
    }
}

TEST(NiceScale, DecimalLogarithmIsEmptyForZero) {
    EXPECT_DOUBLE_EQ(Log10(1000).value(), 3.0);
    EXPECT_DOUBLE_EQ(Log10(15000).value(), std::log10(15000.0));
    EXPECT_FALSE(Log10(0).has_value());
}

}  // namespace
}  // namespace tarvik
