#pragma once
// Draws a polyline onto a canvas's backing image. A run with a point in
// every pixel column it crosses (a curve of thousands of slices across a
// few hundred pixels) is written as one span of pixels per column, from the
// lowest to the highest point of the column and the last point of the
// column before: the pixels a line through all the points covers. Longer
// steps are drawn as lines. A wider line is as many pixels wide and as
// many deeper; the marks of a column's points join its span.

#include <QImage>

#include "forms/draw_command.h"
#include "forms/pixel_map.h"

class QPainter;

namespace tarvik {

// The backing image's pixels, fetched before a painter works on it.
struct PixelTarget {
    uchar* bits;
    qsizetype bytes_per_line;
    int width, height;  // device pixels
    qreal ratio;        // device pixels per logical pixel

    static PixelTarget of(QImage& image) {
        return {image.bits(), image.bytesPerLine(), image.width(), image.height(), image.devicePixelRatio()};
    }
};

// `painter` works on the same image, in logical pixels, where `map` puts the twips.
void paint_polyline(QPainter& painter, const PixelTarget& target, const PixelMap& map, const DrawCommand& command);

}  // namespace tarvik
