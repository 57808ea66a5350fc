#pragma once
// Where a canvas's twips fall on its logical pixels. Most canvases take 15
// twips to a pixel. A plot whose width in twips stands for its whole time
// axis spreads that width over the columns it draws on, first to last, so
// that its last column shows, and a press on it gives, the axis's end.

#include <QPointF>

#include "forms/twips.h"

namespace tarvik {

struct PixelMap {
    double x_per_twip = 1.0 / kTwipsPerPixel;
    double x_offset = 0;  // logical pixels
    double y_per_twip = 1.0 / kTwipsPerPixel;

    QPointF point(double x, double y) const { return {x * x_per_twip + x_offset, y * y_per_twip}; }
    // The twips of a position on the pixels, the inverse of point's x.
    double x_of_pixel(double pixel_x) const { return (pixel_x - x_offset) / x_per_twip; }
};

}  // namespace tarvik
