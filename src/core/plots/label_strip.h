#pragma once
// The strip between the two plots of a Step 2 window holds the labels of the
// signal bounds, the refined bounds and the result plot's title. Where one
// of them would stand on another, closer to it than a gap, or past the
// strip's end, it moves to the nearest free place.

#include <vector>

namespace tarvik {

// A horizontal extent in twips: from left to right.
struct Span {
    double left, right;
};

// The left edge of a label `width` wide: `preferred` when the label lies
// there within the strip and at least `gap` clear of every taken span;
// otherwise the free place nearest to it, a gap beside a taken span or at an
// end of the strip. With no free place at all, `preferred` kept within the
// strip.
double place_clear_of(double preferred, double width, Span strip, const std::vector<Span>& taken, double gap = 0);

// The places of `strip` that no taken span covers, each at least `gap`
// clear of them, left to right.
std::vector<Span> free_places(Span strip, std::vector<Span> taken, double gap = 0);

}  // namespace tarvik
