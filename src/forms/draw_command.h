#pragma once
// One drawing on a canvas, in the canvas's twips (origin top left, y down).
// The list of them is what the canvas shows, and what tests inspect.

#include <string>
#include <vector>

#include "core/base/colours.h"

namespace tarvik {

enum class LineStyle { Solid, Dot };

struct TwipPoint {
    double x = 0;
    double y = 0;
    friend bool operator==(const TwipPoint&, const TwipPoint&) = default;
};

// Lines through points in one colour and width: runs of connected points,
// stored one after the other. A curve with gaps is one polyline of several runs.
class Polyline {
public:
    // The next point starts a new run.
    void break_run() { open_ = false; }
    void add(double x, double y);
    // One line of its own.
    void add_line(double x1, double y1, double x2, double y2);
    // The runs of `other` after those of this one.
    void append(const Polyline& other);

    const std::vector<TwipPoint>& points() const { return points_; }
    // The number of points of each run, in order.
    const std::vector<int>& runs() const { return runs_; }
    bool empty() const { return points_.empty(); }
    void reserve(std::size_t points) { points_.reserve(points); }

    friend bool operator==(const Polyline&, const Polyline&) = default;

private:
    std::vector<TwipPoint> points_;
    std::vector<int> runs_;
    bool open_ = false;
};

struct DrawCommand {
    enum class Kind { Line, Box, FilledBox, Circle, Text, Polyline };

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
    Polyline polyline;

    friend bool operator==(const DrawCommand&, const DrawCommand&) = default;
};

// The drawings with every polyline taken apart into its lines, in their
// order: what a drawing of one line per segment would have recorded.
std::vector<DrawCommand> as_segments(const std::vector<DrawCommand>& commands);

}  // namespace tarvik
