#pragma once
// Qt's raster engine hands a fill, blend or image copy that it cannot do as
// one block copy to its GUI thread pool, in pieces of 64 spans, once one
// call holds 96 spans (runs of pixels on a row) or more, and the painting
// thread sleeps until the pool is done. For the plots, scroll bars and
// grids of a window that hand-off costs more than the work: a trace redraw
// took 9.0 ms on one core and 16-19 ms on two or eight. Painting such work in
// strips of 64 rows, a span per row, keeps it on the painting thread, with
// the same pixels.

#include <QRect>
#include <algorithm>

namespace tarvik {

inline constexpr int kRowsPerStrip = 64;

// Calls paint(strip) for the strips of `area`, top to bottom.
template <class Paint>
void for_each_strip(const QRect& area, Paint&& paint) {
    for (int top = area.top(); top <= area.bottom(); top += kRowsPerStrip)
        paint(QRect(area.left(), top, area.width(), std::min(kRowsPerStrip, area.bottom() - top + 1)));
}

}  // namespace tarvik
