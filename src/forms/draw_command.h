#pragma once
// One drawing on a canvas, in the canvas's twips (origin top left, y down).
// The list of them is what the canvas shows, and what tests inspect.

#include <string>

#include "core/base/colours.h"

namespace tarvik {

enum class LineStyle { Solid, Dot };

struct DrawCommand {
    enum class Kind { Line, Box, FilledBox, Circle, Text };

    Kind kind = Kind::Line;
    // Line: from (x1, y1) to (x2, y2). Boxes: two opposite corners.
    // Circle: centre (x1, y1) and radius. Text: top left corner (x1, y1).
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
    double radius = 0;
    Rgb colour;
    int width = 1;  // pixels
    LineStyle style = LineStyle::Solid;
    std::string text;
    double font_size = 0;  // points
    bool font_bold = false;

    friend bool operator==(const DrawCommand&, const DrawCommand&) = default;
};

}  // namespace tarvik
