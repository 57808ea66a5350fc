#pragma once
// What a Step 2 plot shows, read from its pixels: where its full-height
// lines stand, found without the plot's own mapping of twips to pixels.

#include <QImage>
#include <QWidget>
#include <vector>

#include "core/base/colours.h"
#include "forms/picture_box.h"

namespace tarvik::testing {

// The band of a plot above its axis top, where no curve nor grid line
// goes, as it is painted, without the controls on it.
inline QImage top_band_of(const PictureBox& plot) {
    QWidget* widget = plot.widget();
    QImage image(widget->width(), widget->height() / 10 - 2, QImage::Format_RGB32);
    widget->render(&image, QPoint(), QRegion(image.rect()), QWidget::DrawWindowBackground);
    return image;
}

// The columns where a line of `colour` runs through the top band of a plot,
// below its border: three rows of four in that colour (the tick of a
// curve's highest point may reach into the band).
inline std::vector<int> line_columns(const QImage& band, Rgb colour) {
    const QRgb wanted = qRgb(colour.r, colour.g, colour.b);
    const int first_row = 2, last_row = band.height() - 1;
    std::vector<int> columns;
    for (int x = 0; x < band.width(); ++x) {
        int in_colour = 0;
        for (int y = first_row; y <= last_row; ++y) in_colour += band.pixel(x, y) == wanted;
        if (4 * in_colour >= 3 * (last_row - first_row + 1)) columns.push_back(x);
    }
    return columns;
}

}  // namespace tarvik::testing
