/*
 * Checks median_of against a sorting reference on small fixed lists, on pseudo-random lists shaped
 * like blank-corrected count rates, and on long lists of awkward shapes. median_of may reorder the
 * vector it is given, so each test hands it a copy and keeps the original for sorted_median. The
 * last test also checks that the copy still holds the same values afterwards.
 */
#include "core/base/stats_helpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace tarvik {
namespace {

// The reference takes its argument by value and sorts that copy. An odd count takes the middle
// element and an even count takes the mean of the two middle ones; {3, -1} sorts to {-1, 3} and
// gives (-1 + 3) / 2 = 1. Callers here pass at least two values.
double sorted_median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

TEST(MedianOf, SmallCases) {
    auto median = [](std::vector<double> values) { return median_of(values); };
    // An empty list has no median, so median_of returns an optional.
    EXPECT_EQ(median({}), std::nullopt);
    EXPECT_EQ(median({4.0}), 4.0);
    EXPECT_EQ(median({3.0, -1.0}), 1.0);
    EXPECT_EQ(median({5.0, 5.0, 5.0, 5.0}), 5.0);
    // Sorted, these are {-7.5, -2, 0, 1e9, 3e9}, and the third of the five values is 0.
    EXPECT_EQ(median({-2.0, -7.5, 0.0, 1e9, 3e9}), 0.0);
    EXPECT_EQ(median({2e9, 1e9, 3e9, 4e9}), 2.5e9);  // no cap at large cps
}

TEST(MedianOf, AgreesWithSortingOnNoisySignals) {
    std::uint64_t state = 99;
    auto next = [&state] {
        // A 64-bit linear congruential step from the fixed seed 99, so every run sees the same
        // sequence.
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        // The top 53 bits divided by 2^53 give a double in [0, 1).
        return static_cast<double>(state >> 11) / static_cast<double>(1ULL << 53);
    };
    // Both odd and even sizes are covered, down to the smallest even list of 2.
    for (int n : {2, 3, 10, 101, 1000, 5401}) {
        std::vector<double> values(static_cast<std::size_t>(n));
        for (double& v : values) {
            const double u = next();
            // Blank-corrected cps: mostly around a level, some below zero, some repeated.
            v = u < 0.1 ? -u * 50.0 : u < 0.2 ? 17.0 : 1000.0 * u;
        }
        std::vector<double> scratch = values;
        // Streaming n into the check names the list size when the check fails.
        EXPECT_EQ(median_of(scratch), sorted_median(values)) << n;
    }
}

// Long lists are narrowed around the middle before the selection; shapes
// that defeat a sample of them must still give the exact median, and the
// values stay a reordering of the list.
TEST(MedianOf, AgreesWithSortingOnLongListsOfAwkwardShapes) {
    struct Shape {
        const char* what;
        // Gives the value at position t, starting from 0.
        double (*value)(int t);
    };
    const Shape shapes[] = {
        {"periodic signal", [](int t) { return 1000.0 * (std::sin(t * 0.37) * 0.1 + 1.0); }},
        {"few repeated levels", [](int t) { return 100.0 * ((t * 7919) % 5); }},
        {"constant with one spike", [](int t) { return t == 3 ? 1e300 : 5.0; }},
        {"rising", [](int t) { return static_cast<double>(t); }},
        {"falling below zero", [](int t) { return -0.5 * t; }},
        {"half at one value", [](int t) { return t % 2 == 0 ? 42.0 : 1.0 * t; }},
    };
    for (const Shape& shape : shapes) {
        // Each shape is tried at sizes on both sides of 512, at a long even size (5400) and at a
        // long odd size (5401).
        for (int n : {511, 512, 513, 2000, 5400, 5401}) {
            SCOPED_TRACE(std::string(shape.what) + ", " + std::to_string(n) + " values");
            std::vector<double> values(static_cast<std::size_t>(n));
            for (int t = 0; t < n; ++t) values[static_cast<std::size_t>(t)] = shape.value(t);
            std::vector<double> scratch = values;
            EXPECT_EQ(median_of(scratch), sorted_median(values));
            // Sorting both vectors makes the comparison ignore order, so it fails only if
            // median_of lost, duplicated or changed a value.
            std::sort(scratch.begin(), scratch.end());
            std::sort(values.begin(), values.end());
            EXPECT_EQ(scratch, values);
        }
    }
}

}  // namespace
}  // namespace tarvik
