#pragma once
// Where a canvas's twips fall on its logical pixels. Most canvases take 15
// twips to a pixel. A plot whose width in twips stands for its whole time
// axis spreads that width over the columns it draws on, first to last, so
// that its last column shows, and a press on it gives, the axis's end.
//
// An x is drawn on one whole column, the nearest to its place: a press on a
// column gives an x that comes back to that column, however the division
// rounds, and lines, boxes and the controls placed at an x all take it.

#include <QPointF>
#include <cmath>

#include "forms/twips.h"

namespace tarvik {

struct PixelMap {
    double x_per_twip = 1.0 / kTwipsPerPixel;
    double x_offset = 0;  // logical pixels
    double y_per_twip = 1.0 / kTwipsPerPixel;

    // The column where x is drawn, as a whole number of logical pixels.
    double column(double x) const { return std::floor(x * x_per_twip + x_offset + 0.5); }
    QPointF point(double x, double y) const { return {column(x), y * y_per_twip}; }
    // The twips of a position on the pixels, the inverse of the mapping onto them.
    double x_of_pixel(double pixel_x) const { return (pixel_x - x_offset) / x_per_twip; }
};

}  // namespace tarvik
