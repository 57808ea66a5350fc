#include "core/plots/curve_style.h"

#include <algorithm>
#include <array>

#include "core/store/store_types.h"

namespace tarvik {

namespace {

constexpr Rgb kGrey{192, 192, 192};
constexpr Rgb kOrange{255, 128, 0};
constexpr Rgb kOlive{128, 128, 0};

// The colours repeat every 17 columns: the seven palette colours twice,
// then three colours of their own.
const std::array<Rgb, 17>& colour_cycle() {
    static const std::array<Rgb, 17> cycle = [] {
        std::array<Rgb, 17> colours{};
        constexpr int kPalette[] = {0, 12, 9, 10, 11, 13, 14};
        for (int k = 0; k < 14; ++k) colours[static_cast<std::size_t>(k)] = palette_colour(kPalette[k % 7]);
        colours[14] = kGrey;
        colours[15] = kOrange;
        colours[16] = kOlive;
        return colours;
    }();
    return cycle;
}

// Width and tick by ranges of columns, up to the last column of each range.
struct StyleRange {
    int last_column;
    int width;
    TickKind tick;
};
constexpr StyleRange kRanges[] = {
    {7, 1, TickKind::None},  {17, 2, TickKind::None}, {24, 1, TickKind::Up},
    {34, 2, TickKind::Down}, {41, 1, TickKind::Both}, {50, 2, TickKind::Both},
};

}  // namespace

CurveStyle curve_style(int column) {
    column = std::clamp(column, 1, kMaxShownIso);
    CurveStyle style;
    style.colour = colour_cycle()[static_cast<std::size_t>((column - 1) % 17)];
    for (const StyleRange& range : kRanges) {
        if (column <= range.last_column) {
            style.width = range.width;
            style.tick = range.tick;
            break;
        }
    }
    return style;
}

Rgb pair_colour(int pair) {
    constexpr int kPairPalette[] = {0, 12, 10, 9, 13, 11};
    return palette_colour(kPairPalette[std::clamp(pair, 1, 6) - 1]);
}

}  // namespace tarvik
