#pragma once
// Geometry of the Step 2 plots, in the twips of the picture box itself:
// origin at the top left corner, y growing downwards. The axis top lies one
// tenth of the height below the upper edge.

#include <cmath>

namespace tarvik {

// x of time slice s in a plot `width` wide.
inline double slice_x(double slice, double width, int num_slices) { return slice * width / num_slices; }

// y of a share of the axis (0 at the bottom edge, 1 at the axis top).
inline double axis_y(double share, double height) { return height - share * 0.9 * height; }

// The y of a value on a plot's axis: linear with the top T, or logarithmic
// with ln T, where 1 lies on the bottom edge.
class ValueAxis {
public:
    static ValueAxis linear(double top, double height) { return {false, top, height}; }
    static ValueAxis logarithmic(double ln_top, double height) { return {true, ln_top, height}; }

    // The mapping of the axis with its factor taken once: it runs for every
    // point of every curve.
    double y(double value) const { return height_ - (log_ ? std::log(value) : value) * per_unit_; }

private:
    ValueAxis(bool log, double top, double height) : log_(log), per_unit_(0.9 * height / top), height_(height) {}
    bool log_;
    double per_unit_;
    double height_;
};

}  // namespace tarvik
