/*
 * Checks how each of the 50 plotted columns and 6 ratio pairs look: colour, line width and tick
 * kind from curve_style, and pair colours from pair_colour, both measured against palette_colour
 * entries.
 */
#include "core/plots/curve_style.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

namespace tarvik {
namespace {

TEST(CurveStyle, ColumnsRepeatTheirColoursWithOtherWidthsAndTicks) {
    struct Case {
        int column;
        Rgb colour;
        int width;
        TickKind tick;
    };
    // Columns 1, 8, 18, 25, 35 and 42 all take palette entry 0 and differ only in width or tick,
    // so colour alone never tells columns apart.
    const Case cases[] = {
        {1, palette_colour(0), 1, TickKind::None},  {2, palette_colour(12), 1, TickKind::None},
        {8, palette_colour(0), 2, TickKind::None},  {15, Rgb{192, 192, 192}, 2, TickKind::None},
        {16, Rgb{255, 128, 0}, 2, TickKind::None},  {17, Rgb{128, 128, 0}, 2, TickKind::None},
        {18, palette_colour(0), 1, TickKind::Up},   {25, palette_colour(0), 2, TickKind::Down},
        {34, Rgb{128, 128, 0}, 2, TickKind::Down},  {35, palette_colour(0), 1, TickKind::Both},
        {42, palette_colour(0), 2, TickKind::Both}, {50, Rgb{255, 128, 0}, 2, TickKind::Both},
    };
    for (const Case& c : cases) {
        const CurveStyle style = curve_style(c.column);
        EXPECT_EQ(style.colour, c.colour) << c.column;
        EXPECT_EQ(style.width, c.width) << c.column;
        EXPECT_EQ(style.tick, c.tick) << c.column;
    }
}

TEST(CurveStyle, NoTwoColumnsLookAlike) {
    // The whole look is kept as one tuple; insert returns false on a repeat, which names the
    // column k.
    std::set<std::tuple<int, int, int, int, TickKind>> seen;
    for (int k = 1; k <= 50; ++k) {
        const CurveStyle s = curve_style(k);
        EXPECT_TRUE(seen.insert({s.colour.r, s.colour.g, s.colour.b, s.width, s.tick}).second) << k;
    }
}

TEST(CurveStyle, PairsHaveTheirOwnColours) {
    const int palette[] = {0, 12, 10, 9, 13, 11};
    for (int p = 1; p <= 6; ++p) EXPECT_EQ(pair_colour(p), palette_colour(palette[p - 1])) << p;
}

}  // namespace
}  // namespace tarvik
