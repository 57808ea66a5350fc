#include "core/upb/beam_start.h"

#include <algorithm>
#include <vector>

namespace tarvik {

namespace {

constexpr int kFirstSummedColumn = 3;
constexpr int kSlicesAbove = 10;
constexpr int kLastStartFromEnd = 5;

}  // namespace

void Search_BeamStart(DataStore& store) {
    if (store.Beam_Start >= 1 || !store.Blank_Start || !store.Blank_End) return;
    const int blank_start = *store.Blank_Start, blank_end = *store.Blank_End;
    if (blank_end - blank_start < 1) return;

    const int num_slices = std::clamp(store.Num_Slices, 0, kMaxSlices);
    // S(t) of the slices the search can read; slices outside the data count 0.
    std::vector<double> summed(static_cast<std::size_t>(num_slices + 1), 0.0);
    for (int t = 1; t <= num_slices; ++t)
        for (int c = kFirstSummedColumn; c <= store.Num_Iso; ++c) summed[t] += store.Counts(t, c);
    const auto s = [&](int t) { return t >= 1 && t <= num_slices ? summed[static_cast<std::size_t>(t)] : 0.0; };

    double blank_sum = 0.0;
    for (int t = blank_start; t <= blank_end; ++t) blank_sum += s(t);
    const double level = blank_sum / (blank_end - blank_start);

    // The run of slices above the level that ends at t + 9 decides each start t.
    const int last_start = num_slices - kLastStartFromEnd;
    int run = 0;
    for (int t = blank_end; t <= last_start + kSlicesAbove - 1; ++t) {
        run = s(t) > level ? run + 1 : 0;
        const int start = t - kSlicesAbove + 1;
        if (run >= kSlicesAbove && start >= blank_end && start <= last_start) {
            store.Beam_Start = start;
            return;
        }
    }
}

}  // namespace tarvik
