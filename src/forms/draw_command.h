#pragma once
// One drawing on a canvas, in the canvas's twips (origin top left, y down).
// The list of them is what the canvas shows, and what tests inspect.

#include <algorithm>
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
// stored one after the other (a curve with gaps is one polyline of several
// runs), and, when asked for, a vertical mark at every point of a run but
// its first, from `mark_above` twips above the point to `mark_below` below
// it; a mark always holds its point.
class Polyline {
public:
    // The next point starts a new run.
    void break_run() { open_ = false; }
    void add(double x, double y) {
        if (!open_) {
            runs_.push_back(0);
            open_ = true;
        }
        points_.push_back({x, y});
        ++runs_.back();
    }
    void set_marks(double above, double below) {
        mark_above_ = std::max(above, 0.0);
        mark_below_ = std::max(below, 0.0);
    }

    const std::vector<TwipPoint>& points() const { return points_; }
    // The number of points of each run, in order.
    const std::vector<int>& runs() const { return runs_; }
    bool has_marks() const { return mark_above_ != 0 || mark_below_ != 0; }
    double mark_above() const { return mark_above_; }
    double mark_below() const { return mark_below_; }
    bool empty() const { return points_.empty(); }
    // No points and no marks left; the storage stays for the next curve.
    void clear() {
        points_.clear();
        runs_.clear();
        open_ = false;
        mark_above_ = mark_below_ = 0;
    }

    friend bool operator==(const Polyline&, const Polyline&) = default;

private:
    std::vector<TwipPoint> points_;
    std::vector<int> runs_;
    bool open_ = false;
    double mark_above_ = 0, mark_below_ = 0;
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
// order (a polyline's segments run by run, then its marks from above to
// below): what a drawing of one line per segment would have recorded.
std::vector<DrawCommand> as_segments(const std::vector<DrawCommand>& commands);

}  // namespace tarvik
