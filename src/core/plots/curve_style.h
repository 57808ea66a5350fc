#pragma once
// The line style of each data column in the trace-element plots, the same
// for its curves, the text of its isotope box and its legend lines; and the
// colours of the ratio pairs.

#include "core/base/colours.h"

namespace tarvik {

// A vertical mark at every point of a curve, 60 twips long each way it points.
enum class TickKind { None, Up, Down, Both };

struct CurveStyle {
    Rgb colour;
    int width = 1;  // pixels
    TickKind tick = TickKind::None;
};

inline constexpr double kTickLength = 60;  // twips

// Columns 1..50: no two share colour, width and tick.
CurveStyle curve_style(int column);

// Ratio pairs 1..6.
Rgb pair_colour(int pair);

}  // namespace tarvik
