/*
 * Places labels in a horizontal strip so that each keeps a gap from the spans already taken.
 * place_clear_of builds a short list of candidate left edges and keeps the one nearest the
 * preferred edge that passes clear. free_places sweeps the taken spans in order of their left
 * edges and collects the stretches between them.
 */
#include "core/plots/label_strip.h"

#include <algorithm>
#include <cmath>

namespace tarvik {

namespace {

// The label must lie wholly inside the strip and must not overlap any taken span widened by the
// gap on both sides; with strict comparisons a label exactly one gap away still counts as clear.
bool clear(double left, double width, Span strip, const std::vector<Span>& taken, double gap) {
    if (left < strip.left || left + width > strip.right) return false;
    return std::none_of(taken.begin(), taken.end(),
                        [&](const Span& t) { return left < t.right + gap && t.left < left + width + gap; });
}

}  // namespace

double place_clear_of(double preferred, double width, Span strip, const std::vector<Span>& taken, double gap) {
    // A clear place nearest to preferred can only start at preferred, at an end of the strip or
    // exactly one gap beside a span: span {100, 200}, width 50 and gap 10 give candidates 210 and
    // 40.
    std::vector<double> candidates = {preferred, strip.left, strip.right - width};
    for (const Span& t : taken) {
        candidates.push_back(t.right + gap);
        candidates.push_back(t.left - width - gap);
    }
    // This is the fallback when no candidate is clear; the max keeps clamp's upper bound at or
    // above its lower one for a label wider than the strip, which then gets strip.left.
    double best = std::clamp(preferred, strip.left, std::max(strip.left, strip.right - width));
    double best_distance = INFINITY;
    for (double left : candidates) {
        const double distance = std::abs(left - preferred);
        // Because the comparison is strict, the earlier entry of the list wins among equally
        // distant candidates, so preferred wins over the rest.
        if (distance < best_distance && clear(left, width, strip, taken, gap)) {
            best = left;
            best_distance = distance;
        }
    }
    return best;
}

std::vector<Span> free_places(Span strip, std::vector<Span> taken, double gap) {
    // The sweep needs increasing left edges; `taken` is a by-value parameter, so sorting it leaves
    // the caller's vector as it is.
    std::sort(taken.begin(), taken.end(), [](const Span& a, const Span& b) { return a.left < b.left; });
    std::vector<Span> places;
    double from = strip.left;
    for (const Span& t : taken) {
        const double end = std::min(t.left - gap, strip.right);
        if (end > from) places.push_back({from, end});
        // The max keeps `from` from moving back when a span lies inside an earlier, wider one.
        from = std::max(from, t.right + gap);
    }
    if (strip.right > from) places.push_back({from, strip.right});
    return places;
}

}  // namespace tarvik
