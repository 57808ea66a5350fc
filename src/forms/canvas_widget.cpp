#include "forms/canvas_widget.h"

#include <QPainter>
#include <QPen>
#include <cmath>

#include "forms/qt_colour.h"
#include "forms/twips.h"

namespace tarvik {

namespace {

QPointF pixel_point(double x_twips, double y_twips) { return {x_twips / kTwipsPerPixel, y_twips / kTwipsPerPixel}; }

QRect pixel_box(const DrawCommand& c) {
    return QRect(pixel_point(c.x1, c.y1).toPoint(), pixel_point(c.x2, c.y2).toPoint()).normalized();
}

// The points of a run that cover the same pixels as the whole run: the
// first, lowest, highest and last point of every pixel column, in their
// order. A curve of thousands of slices across a few hundred pixels is
// drawn with a few points per pixel.
void thin_to_pixel_columns(const TwipPoint* run, int count, std::vector<QPointF>& path) {
    path.clear();
    int column_first = 0;
    int lowest = 0, highest = 0;
    const auto flush = [&](int last) {
        int picked[] = {column_first, std::min(lowest, highest), std::max(lowest, highest), last};
        for (int k : picked) {
            const QPointF p = pixel_point(run[k].x, run[k].y);
            if (path.empty() || path.back() != p) path.push_back(p);
        }
    };
    for (int k = 0; k < count; ++k) {
        if (k > 0 && std::floor(run[k].x / kTwipsPerPixel) == std::floor(run[column_first].x / kTwipsPerPixel)) {
            if (run[k].y < run[lowest].y) lowest = k;
            if (run[k].y > run[highest].y) highest = k;
            continue;
        }
        if (k > 0) flush(k - 1);
        column_first = lowest = highest = k;
    }
    if (count > 0) flush(count - 1);
}

// Short vertical lines one after the other (the tick marks of a curve) that
// fall on one pixel column and overlap are drawn as one.
class VerticalLineMerger {
public:
    explicit VerticalLineMerger(QPainter& painter) : painter_(painter) {}
    ~VerticalLineMerger() { flush(); }

    static bool is_vertical(const TwipPoint* run, int count) { return count == 2 && run[0].x == run[1].x; }

    void add(const TwipPoint* line) {
        const double x = line[0].x / kTwipsPerPixel;
        const double top = std::min(line[0].y, line[1].y) / kTwipsPerPixel;
        const double bottom = std::max(line[0].y, line[1].y) / kTwipsPerPixel;
        if (pending_ && std::lround(x) == std::lround(x_) && top <= bottom_ + 1 && bottom >= top_ - 1) {
            top_ = std::min(top_, top);
            bottom_ = std::max(bottom_, bottom);
            return;
        }
        flush();
        pending_ = true;
        x_ = x;
        top_ = top;
        bottom_ = bottom;
    }

    void flush() {
        if (pending_) painter_.drawLine(QPointF(x_, top_), QPointF(x_, bottom_));
        pending_ = false;
    }

private:
    QPainter& painter_;
    bool pending_ = false;
    double x_ = 0, top_ = 0, bottom_ = 0;
};

void paint_polyline(QPainter& painter, const Polyline& polyline) {
    std::vector<QPointF> path;
    VerticalLineMerger verticals(painter);
    const TwipPoint* run = polyline.points().data();
    for (const int count : polyline.runs()) {
        if (VerticalLineMerger::is_vertical(run, count)) {
            verticals.add(run);
        } else {
            verticals.flush();
            thin_to_pixel_columns(run, count, path);
            painter.drawPolyline(path.data(), static_cast<int>(path.size()));
        }
        run += count;
    }
}

void paint_command(QPainter& painter, const DrawCommand& c, const QFont& base_font) {
    const QColor colour = to_qcolor(c.colour);
    QPen pen(colour, c.width, c.style == LineStyle::Dot ? Qt::DotLine : Qt::SolidLine);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    switch (c.kind) {
        case DrawCommand::Kind::Line: painter.drawLine(pixel_point(c.x1, c.y1), pixel_point(c.x2, c.y2)); break;
        case DrawCommand::Kind::Polyline: paint_polyline(painter, c.polyline); break;
        case DrawCommand::Kind::Box: painter.drawRect(pixel_box(c)); break;
        case DrawCommand::Kind::FilledBox: painter.fillRect(pixel_box(c), colour); break;
        case DrawCommand::Kind::Circle: {
            const double r = c.radius / kTwipsPerPixel;
            painter.drawEllipse(pixel_point(c.x1, c.y1), r, r);
            break;
        }
        case DrawCommand::Kind::Text: {
            QFont font = base_font;
            if (c.font_size > 0) font.setPointSizeF(c.font_size);
            font.setBold(c.font_bold);
            painter.setFont(font);
            const QPointF origin = pixel_point(c.x1, c.y1);
            painter.drawText(QRectF(origin, QSizeF(1e5, 1e5)), Qt::AlignLeft | Qt::AlignTop,
                             QString::fromStdString(c.text));
            break;
        }
    }
}

}  // namespace

CanvasWidget::CanvasWidget(QWidget* parent) : QWidget(parent), background_(kButtonFace) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CanvasWidget::add(DrawCommand command) {
    commands_.push_back(std::move(command));
    update();
}

void CanvasWidget::clear() {
    commands_.clear();
    restart_rendering();
}

void CanvasWidget::set_background(Rgb colour) {
    background_ = colour;
    restart_rendering();
}

void CanvasWidget::set_picture(const QImage& picture) {
    picture_ = picture;
    restart_rendering();
}

void CanvasWidget::set_border(bool border) {
    border_ = border;
    update();
}

void CanvasWidget::restart_rendering() {
    backing_ = QImage();
    rendered_ = 0;
    update();
}

void CanvasWidget::resizeEvent(QResizeEvent*) { restart_rendering(); }

void CanvasWidget::render_new_commands() {
    const qreal ratio = devicePixelRatioF();
    if (backing_.isNull()) {
        backing_ = QImage(size() * ratio, QImage::Format_RGB32);
        backing_.setDevicePixelRatio(ratio);
        backing_.fill(to_qcolor(background_));
        rendered_ = 0;
        if (!picture_.isNull()) {
            QPainter painter(&backing_);
            painter.drawImage(QPoint(0, 0), picture_);
        }
    }
    if (rendered_ == commands_.size()) return;
    QPainter painter(&backing_);
    for (; rendered_ < commands_.size(); ++rendered_) paint_command(painter, commands_[rendered_], font());
}

void CanvasWidget::paintEvent(QPaintEvent*) {
    if (width() <= 0 || height() <= 0) return;
    render_new_commands();
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), backing_);
    if (border_) {
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

}  // namespace tarvik
