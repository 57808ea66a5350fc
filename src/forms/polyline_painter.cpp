#include "forms/polyline_painter.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "forms/qt_colour.h"

namespace tarvik {

namespace {

// Twip positions along one axis on the device pixels of an image. Most
// points of a dense curve fall into the column of the point before, so
// points are compared in twips and only a column's ends are turned into pixels.
class DeviceGrid {
public:
    DeviceGrid(qreal ratio, double per_twip, double offset) : per_twip_(ratio * per_twip), offset_(ratio * offset) {}

    // Far outside the image, still a number; a NaN lies far up.
    long pixel(double twips) const {
        double p = twips * per_twip_ + offset_;
        p = p > -1e9 ? (p < 1e9 ? p : 1e9) : -1e9;
        const long whole = static_cast<long>(p);
        return whole > p ? whole - 1 : whole;
    }
    // The twips where a column of pixels begins.
    double start(long column) const { return (column - offset_) / per_twip_; }

private:
    double per_twip_;
    double offset_;
};

// The twip columns of one pixel column.
struct Column {
    long pixel;
    double begin, end;

    Column(const DeviceGrid& grid, double x)
        : pixel(grid.pixel(x)), begin(grid.start(pixel)), end(grid.start(pixel + 1)) {}
    bool holds(double x) const { return x >= begin && x < end; }
};

class SpanWriter {
public:
    SpanWriter(const PixelTarget& target, QRgb colour, int width) : t_(target), colour_(colour), width_(width) {}

    // Columns x .. x + width - 1, rows top .. bottom + width - 1, clipped to the image.
    void column(long x, long top, long bottom) const {
        const long first_x = std::max(x, 0L), last_x = std::min(x + width_ - 1, static_cast<long>(t_.width) - 1);
        const long first_y = std::max(top, 0L),
                   last_y = std::min(bottom + width_ - 1, static_cast<long>(t_.height) - 1);
        for (long y = first_y; y <= last_y; ++y) {
            auto* row = reinterpret_cast<QRgb*>(t_.bits + y * t_.bytes_per_line);
            for (long c = first_x; c <= last_x; ++c) row[c] = colour_;
        }
    }

private:
    const PixelTarget& t_;
    QRgb colour_;
    long width_;
};

// A solid line wider than a pixel, drawn as one-pixel lines side by side,
// across and along: the raster engine strokes a wide pen as an outline,
// which for long curves takes far longer than its one-pixel lines.
void draw_line(QPainter& painter, QPointF from, QPointF to, int width) {
    painter.drawLine(from, to);
    for (int k = 1; k < width; ++k) {
        painter.drawLine(from + QPointF(k, 0), to + QPointF(k, 0));
        painter.drawLine(from + QPointF(0, k), to + QPointF(0, k));
    }
}

// A column's span covers its points and the step from the column before;
// the marks of its points reach above the highest and below the lowest of
// them, and since each mark holds its point, together they are one span too.
void paint_run(QPainter& painter, const PixelMap& map, const SpanWriter& spans, const Polyline& line, int width,
               const TwipPoint* run, int count, qreal ratio) {
    // Points take the nearest column, as the map puts every x; rows begin at their top.
    const DeviceGrid columns(ratio, map.x_per_twip, map.x_offset + 0.5 / ratio), rows(ratio, map.y_per_twip, 0);
    const double above = line.mark_above(), below = line.mark_below();
    const bool marks = line.has_marks();
    Column column(columns, run[0].x);
    double low = run[0].y, high = low;
    // The first point of a run has no mark.
    double marked_low = HUGE_VAL, marked_high = -HUGE_VAL;
    const auto flush = [&] {
        if (marks && marked_low <= marked_high) {
            low = std::min(low, marked_low - above);
            high = std::max(high, marked_high + below);
        }
        spans.column(column.pixel, rows.pixel(low), rows.pixel(high));
    };
    for (int k = 1; k < count; ++k) {
        const double x = run[k].x, y = run[k].y;
        if (column.holds(x)) {
            low = std::min(low, y);
            high = std::max(high, y);
            marked_low = std::min(marked_low, y);
            marked_high = std::max(marked_high, y);
            continue;
        }
        flush();
        const Column next(columns, x);
        if (next.pixel == column.pixel + 1) {
            // The step into the next column covers the rows from the point before.
            low = std::min(run[k - 1].y, y);
            high = std::max(run[k - 1].y, y);
        } else {
            draw_line(painter, map.point(run[k - 1].x, run[k - 1].y), map.point(x, y), width);
            low = high = y;
        }
        marked_low = marked_high = y;
        column = next;
    }
    flush();
}

}  // namespace

void paint_polyline(QPainter& painter, const PixelTarget& target, const PixelMap& map, const DrawCommand& c) {
    const Polyline& line = c.polyline;
    if (c.style != LineStyle::Solid) {
        // A dotted pattern runs along the whole line: the painter's own pen.
        const TwipPoint* run = line.points().data();
        for (const int count : line.runs()) {
            std::vector<QPointF> path;
            for (int k = 0; k < count; ++k) path.push_back(map.point(run[k].x, run[k].y));
            painter.drawPolyline(path.data(), count);
            run += count;
        }
        return;
    }
    const int width = std::max(1, static_cast<int>(std::lround(c.width * target.ratio)));
    const SpanWriter spans(target, to_qcolor(c.colour).rgb(), width);
    painter.setPen(QPen(to_qcolor(c.colour), 1));
    const TwipPoint* run = line.points().data();
    for (const int count : line.runs()) {
        paint_run(painter, map, spans, line, std::max(1, c.width), run, count, target.ratio);
        run += count;
    }
}

}  // namespace tarvik
