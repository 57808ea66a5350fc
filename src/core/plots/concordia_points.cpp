/*
 * Maps the selected slices onto the concordia box: projection_of picks the value functions and the
 * axis ends of the chosen projection, concordia_points averages bins of slices through them, and
 * share_of_axis places each mean along its axis.
 */
#include "core/plots/concordia_points.h"

#include <algorithm>
#include <cmath>

namespace tarvik {

namespace {

// Where a value lies between the two ends of its axis: 0 at the low end, 1
// at the high end, one half when the ends are equal or not finite.
double share_of_axis(double value, double low, double high) {
    if (!std::isfinite(low) || !std::isfinite(high) || low == high) return 0.5;
    return (value - low) / (high - low);
}

struct Projection {
    double (*x_of)(const DataStore&, int);
    double (*y_of)(const DataStore&, int);
    double x_low, x_high, y_low, y_high;
};

Projection projection_of(const DataStore& store) {
    if (tera_wasserburg(store)) {
        // Taking 1 / Ratio_68 reverses the order of the extremes, so the low end of the axis is 1
        // / Max_68.
        return {[](const DataStore& s, int t) { return 1.0 / s.Ratio_68[t]; },
                [](const DataStore& s, int t) { return s.Ratio_76[t]; },
                1.0 / *store.Max_68,
                1.0 / *store.Min_68,
                store.Min_76.value_or(0.0),
                store.Max_76.value_or(0.0)};
    }
    return {[](const DataStore& s, int t) { return s.Ratio_75[t]; },
            [](const DataStore& s, int t) { return s.Ratio_68[t]; },
            store.Min_75.value_or(0.0),
            store.Max_75.value_or(0.0),
            *store.Min_68,
            *store.Max_68};
}

}  // namespace

bool tera_wasserburg(const DataStore& store) { return store.setConcordia.num() == 1.0; }

std::vector<ConcordiaPoint> concordia_points(const DataStore& store, int bin_width, double width, double height) {
    std::vector<ConcordiaPoint> points;
    if (!store.Min_68 || !store.Max_68 || !store.Sel_Start || !store.Sel_End || bin_width < 1) return points;
    const Projection p = projection_of(store);
    const int last = std::min(*store.Sel_End, kMaxSlices);
    // A bin is taken only if it ends by last: a selection of 1..10 with a bin width of 3 gives
    // bins 1-3, 4-6 and 7-9, and slice 10 is left out.
    for (int i = std::max(*store.Sel_Start, 0); i <= last - (bin_width - 1); i += bin_width) {
        double x = 0.0, y = 0.0;
        for (int t = i; t < i + bin_width; ++t) {
            x += p.x_of(store, t);
            y += p.y_of(store, t);
        }
        x /= bin_width;
        y /= bin_width;
        if (!std::isfinite(x) || !std::isfinite(y)) continue;
        // The box keeps a 10 % margin on each side; y is subtracted from 0.9 height because twips
        // grow downward, so a share of 1 lands at 0.1 height.
        points.push_back({0.1 * width + 0.8 * width * share_of_axis(x, p.x_low, p.x_high),
                          0.9 * height - 0.8 * height * share_of_axis(y, p.y_low, p.y_high),
                          bin_width == 1 && store.Outlier_Flag[i] > 0});
    }
    return points;
}

}  // namespace tarvik
