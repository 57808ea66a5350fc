#include "core/plots/label_strip.h"

#include <gtest/gtest.h>

#include <vector>

namespace tarvik {
namespace {

// A strip from 3000 to 11000 twips; labels 500 wide, a gap of 0 or 45 twips between them.
TEST(LabelStrip, ALabelTakesTheFreePlaceNearestToItsOwn) {
    const Span strip{3000, 11000};
    struct Case {
        const char* what;
        double preferred;
        std::vector<Span> taken;
        double left;
        double gap = 0;
    };
    const Case cases[] = {
        {"free where it wants to be", 6000, {}, 6000},
        {"touching a neighbour is no overlap", 6000, {{5500, 6000}, {6500, 7000}}, 6000},
        {"past the strip's right end", 10800, {}, 10500},
        {"before the strip's left end", 2800, {}, 3000},
        {"on a neighbour: beside it, on the nearer side", 6100, {{6000, 6480}}, 6480},
        {"on a neighbour, the other side nearer", 5800, {{6000, 6480}}, 5500},
        // The refined last slice right of the upper bound near the end of the plot.
        {"right of the last label there is no room", 10600, {{10120, 10600}}, 9620},
        {"both sides of a neighbour taken", 6100, {{5400, 6000}, {6000, 6480}, {6480, 7000}}, 7000},
        {"over one of two neighbours: beside it, clear of the other", 7900, {{8000, 8480}, {7000, 7400}}, 7500},
        {"no free place: its own, within the strip", 6000, {{3000, 11000}}, 6000},
        // "Concentration [ppm]" ending where "259" begins reads as one word.
        {"touching a neighbour: a gap from it", 6000, {{5500, 6000}}, 6045, 45},
        {"a gap from both neighbours stays", 6045, {{5500, 6000}, {6590, 7000}}, 6045, 45},
        {"less than a gap between two neighbours: beyond them", 6040, {{5500, 6000}, {6580, 7000}}, 7045, 45},
    };
    for (const Case& c : cases)
        EXPECT_EQ(place_clear_of(c.preferred, 500, strip, c.taken, c.gap), c.left) << c.what;
}

}  // namespace
}  // namespace tarvik
