/*
 * Maps rows and drift factors to twips inside the plot box, and lists the ticks, row numbers and
 * factor levels that the window draws.
 */
#include "core/sequence/drift_geometry.h"

namespace tarvik {

namespace {

constexpr double kMargin = 0.025;  // of the box width, left and right
constexpr double kSpread = 0.6;    // of the box height, between Drift_Min and Drift_Max
constexpr int kShortTick = 60, kLongTick = 110;

}  // namespace

double drift_step(int num_files, double width) {
    // Example: 11 files in 1000 twips give 95 twips per row; one file gives 0, so row 1 stays at
    // the left margin.
    return num_files > 1 ? (1.0 - 2.0 * kMargin) * width / (num_files - 1) : 0.0;
}

double drift_x(int row, int num_files, double width) {
    return kMargin * width + (row - 1) * drift_step(num_files, width);
}

double drift_y(const DataStore& store, double factor, double height) {
    // Example: Drift_Min gives 0.8 x height and Drift_Max 0.2 x height; set_scale keeps the two
    // apart so the divisor is not 0.
    return height * (1.0 + kSpread) / 2.0 -
           kSpread * height * (factor - store.Drift_Min) / (store.Drift_Max - store.Drift_Min);
}

std::vector<DriftTick> drift_row_ticks(int num_files) {
    std::vector<DriftTick> ticks;
    const int every = num_files < 200 ? 1 : 2;
    for (int p = 0; p < num_files; p += every) ticks.push_back({p, p % 10 == 0 ? kLongTick : kShortTick});
    return ticks;
}

std::vector<DriftNumber> drift_row_numbers(int num_files) {
    const int step = num_files < 100 ? 10 : num_files <= 200 ? 20 : num_files <= 400 ? 40 : 50;
    std::vector<DriftNumber> numbers;
    for (int row = step; row <= num_files; row += step)
        numbers.push_back({static_cast<int>(numbers.size()), row});
    return numbers;
}

std::vector<DriftLevel> drift_levels(const DataStore& store, double height) {
    std::vector<DriftLevel> levels;
    for (int k = -20; k <= 20; ++k) {
        const double y = drift_y(store, 1.0 + k / 100.0, height);
        // Only levels strictly between 1 twip and the height are kept.
        if (!(y > 1.0 && y < height)) continue;
        // For k = -20..20 the label is (k + 20) / 5 = 0..8, set only where k is a multiple of 5.
        levels.push_back({y, k == 0 ? kLongTick : kShortTick,
                          k % 5 == 0 ? std::optional<int>((k + 20) / 5) : std::nullopt});
    }
    return levels;
}

}  // namespace tarvik
