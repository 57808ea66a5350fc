/*
 * Checks Search_BeamStart, which derives a level from the blank interval and sets Beam_Start to
 * the first of ten slices above it, searching from Blank_End on; otherwise Beam_Start stays 0.
 * summed_signal builds a three-column store in which only the third column varies. Large values
 * sit in the first two columns and past the last slice, so a search that read either would fail.
 * The cases cover the ten-slice run, the edge of the level, a blank too short or ending too late,
 * and a Beam_Start already set.
 */
#include "core/upb/beam_start.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/support/calc_fixture.h"

namespace tarvik {
namespace {

using testing::new_store;
using testing::set_blank;

// Three columns: the first two are not summed, the third carries S(t).
std::unique_ptr<DataStore> summed_signal(int slices, const std::function<double(int)>& s) {
    auto store = new_store();
    store->Num_Iso = 3;
    store->Num_Slices = slices;
    // Slices run from 1 to slices inclusive, and Counts takes the slice first and the column
    // second.
    for (int t = 1; t <= slices; ++t) {
        store->Counts(t, 1) = 1e9;  // Si29 and Zr91 in the real exports: never summed
        store->Counts(t, 2) = 1e9;
        store->Counts(t, 3) = s(t);
    }
    // Beyond the data the table holds whatever an earlier file left: never read.
    for (int t = slices + 1; t <= slices + 12 && t <= kMaxSlices; ++t) store->Counts(t, 3) = 1e9;
    return store;
}

TEST(SearchBeamStart, TheFirstOfTenSlicesAboveTheBlankLevel) {
    struct Case {
        const char* name;
        int slices;
        std::function<double(int)> s;
        int blank_start, blank_end;
        int beam_before;
        int expected;
    };
    // blank_then(from, level) gives 100 before slice from and level from that slice on. With the
    // blank at 1..20, the level stays 2000 / 19 unless the signal reaches into the blank.
    const auto blank_then = [](int from, double level) {
        return [from, level](int t) { return t >= from ? level : 100.0; };
    };
    // In the last row the signal starts at 15, inside the blank. By the rule in the first row's
    // note, the blank sum becomes 14 × 100 + 6 × 1000 = 7400 and the level 7400 / 19 = 389.5. 1000
    // still exceeds that, so the run begins at Blank_End, 20.
    const Case cases[] = {
        // B = 2000 / 19 = 105.26: the slices 21..30 at 100 fail on their own level.
        {"signal from 31", 60, blank_then(31, 1000.0), 1, 20, 0, 31},
        {"just above the level", 60, blank_then(31, 105.27), 1, 20, 0, 31},
        {"at the plain blank mean", 60, blank_then(31, 105.26), 1, 20, 0, 0},
        {"one slice of 1000", 60, [](int t) { return t == 40 ? 1000.0 : 100.0; }, 1, 20, 0, 0},
        {"signal within the last nine slices", 60, blank_then(52, 1000.0), 1, 20, 0, 0},
        {"signal in the last ten slices", 60, blank_then(51, 1000.0), 1, 20, 0, 51},
        {"blank ends after Num_Slices - 5", 60, blank_then(1, 1000.0), 1, 56, 0, 0},
        {"set by the user", 60, blank_then(31, 1000.0), 1, 20, 3, 3},
        {"one-slice blank", 60, blank_then(31, 1000.0), 20, 20, 0, 0},
        {"search starts at Blank_End", 60, blank_then(15, 1000.0), 1, 20, 0, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto store = summed_signal(c.slices, c.s);
        set_blank(*store, c.blank_start, c.blank_end);
        store->Beam_Start = c.beam_before;
        Search_BeamStart(*store);
        EXPECT_EQ(store->Beam_Start, c.expected);
    }
}

// A new store has no blank set, so Beam_Start stays 0 despite a clear signal from slice 31.
TEST(SearchBeamStart, NothingWithoutABlank) {
    auto store = summed_signal(60, [](int t) { return t > 30 ? 1000.0 : 100.0; });
    Search_BeamStart(*store);
    EXPECT_EQ(store->Beam_Start, 0);
}

}  // namespace
}  // namespace tarvik
