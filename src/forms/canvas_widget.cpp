#include "forms/canvas_widget.h"

#include <QBackingStore>
#include <QPaintEvent>
#include <QPainter>
#include <QPen>

#include "core/base/vector_state.h"
#include "forms/polyline_painter.h"
#include "forms/qt_colour.h"
#include "forms/raster_strips.h"
#include "forms/twips.h"

namespace tarvik {

namespace {

QRect pixel_box(const PixelMap& map, const DrawCommand& c) {
    return QRect(map.point(c.x1, c.y1).toPoint(), map.point(c.x2, c.y2).toPoint()).normalized();
}

void paint_command(QPainter& painter, const PixelTarget& target, const PixelMap& map, const DrawCommand& c,
                   const QFont& base_font) {
    const QColor colour = to_qcolor(c.colour);
    QPen pen(colour, c.width, c.style == LineStyle::Dot ? Qt::DotLine : Qt::SolidLine);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    switch (c.kind) {
        case DrawCommand::Kind::Line:
            painter.drawLine(map.point(c.x1, c.y1), map.point(c.x2, c.y2));
            break;
        case DrawCommand::Kind::Polyline:
            paint_polyline(painter, target, map, c);
            break;
        case DrawCommand::Kind::Box:
            painter.drawRect(pixel_box(map, c));
            break;
        case DrawCommand::Kind::FilledBox:
            painter.fillRect(pixel_box(map, c), colour);
            break;
        case DrawCommand::Kind::Circle: {
            const double r = c.radius / kTwipsPerPixel;
            painter.drawEllipse(map.point(c.x1, c.y1), r, r);
            break;
        }
        case DrawCommand::Kind::Text: {
            QFont font = base_font;
            if (c.font_size > 0) font.setPointSizeF(c.font_size);
            font.setBold(c.font_bold);
            painter.setFont(font);
            const QPointF origin = map.point(c.x1, c.y1);
            painter.drawText(QRectF(origin, QSizeF(1e5, 1e5)), Qt::AlignLeft | Qt::AlignTop,
                             QString::fromStdString(c.text));
            break;
        }
    }
}

// As Qt counts a widget that paints all its pixels, so that a canvas it lies
// under is not painted there.
bool paints_all_its_pixels(const QWidget& widget) {
    return widget.testAttribute(Qt::WA_OpaquePaintEvent) ||
           (widget.autoFillBackground() && widget.palette().brush(widget.backgroundRole()).isOpaque());
}

// Where shown widgets that paint all their pixels lie over `widget`, raised
// above it or above one of its parents, in its own coordinates.
QRegion covered_from_above(const QWidget& widget) {
    QRegion covered;
    for (const QWidget* level = &widget; !level->isWindow() && level->parentWidget(); level = level->parentWidget()) {
        const QWidget& parent = *level->parentWidget();
        const QPoint to_widget = widget.mapFrom(&parent, QPoint(0, 0));
        const QObjectList& children = parent.children();
        for (qsizetype i = children.indexOf(level) + 1; i < children.size(); ++i) {
            const auto* sibling = qobject_cast<const QWidget*>(children[i]);
            if (!sibling || sibling->isWindow() || !sibling->isVisible() || !paints_all_its_pixels(*sibling)) continue;
            const QRect over = sibling->geometry().intersected(level->geometry());
            if (!over.isEmpty()) covered += over.translated(to_widget);
        }
    }
    return covered;
}

}  // namespace

// Marked as painting all its pixels, so that repainting a plot paints the
// plot alone. Qt moves such a widget by copying its pixels and may then
// paint it whole as if nothing lay over it, though a panel raised above it
// has since been moved there, as the ratio panel beside the isotope list:
// the canvas leaves out what such a panel covers.
CanvasWidget::CanvasWidget(QWidget* parent) : QWidget(parent), background_(kButtonFace) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CanvasWidget::add(DrawCommand command) {
    commands_.push_back(std::move(command));
    update();
}

void CanvasWidget::clear() {
    for (DrawCommand& command : commands_) {
        if (command.kind != DrawCommand::Kind::Polyline) continue;
        command.polyline.clear();
        spare_polylines_.push_back(std::move(command.polyline));
    }
    commands_.clear();
    restart_rendering();
}

Polyline CanvasWidget::take_spare_polyline() {
    if (spare_polylines_.empty()) return {};
    Polyline spare = std::move(spare_polylines_.back());
    spare_polylines_.pop_back();
    return spare;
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
    if (spread_width_) restart_rendering();
    else update();
}

// A move leaves the drawing as it is; only another width redraws it.
void CanvasWidget::spread_width(double twips) {
    if (spread_width_ == twips) return;
    spread_width_ = twips;
    restart_rendering();
}

// A spread width runs from the first column inside the border to the last.
PixelMap CanvasWidget::pixel_map() const {
    const int first = border_ ? 1 : 0, last = width() - 1 - first;
    if (!spread_width_ || !(*spread_width_ > 0) || last <= first) return {};
    return {(last - first) / *spread_width_, static_cast<double>(first), 1.0 / kTwipsPerPixel};
}

// The backing image is kept for the next rendering: a redraw fills it anew
// rather than allocating another.
void CanvasWidget::restart_rendering() {
    backing_stale_ = true;
    rendered_ = 0;
    update();
}

void CanvasWidget::resizeEvent(QResizeEvent*) { restart_rendering(); }

void CanvasWidget::render_new_commands() {
    const qreal ratio = devicePixelRatioF();
    if (backing_.size() != size() * ratio || backing_.devicePixelRatio() != ratio) {
        backing_ = QImage(size() * ratio, QImage::Format_RGB32);
        backing_.setDevicePixelRatio(ratio);
        backing_stale_ = true;
    }
    if (backing_stale_) {
        backing_.fill(to_qcolor(background_));
        rendered_ = 0;
        backing_stale_ = false;
        if (!picture_.isNull()) {
            QPainter painter(&backing_);
            painter.drawImage(QPoint(0, 0), picture_);
        }
    }
    if (rendered_ == commands_.size()) return;
    const PixelTarget target = PixelTarget::of(backing_);
    const PixelMap map = pixel_map();
    QPainter painter(&backing_);
    clear_upper_vector_state();
    for (; rendered_ < commands_.size(); ++rendered_) paint_command(painter, target, map, commands_[rendered_], font());
}

void CanvasWidget::paintEvent(QPaintEvent* event) {
    if (width() <= 0 || height() <= 0) return;
    // Qt leaves such panels out of the region to paint, but not after moving
    // the canvas by a copy of its pixels.
    const QRegion covered = painting_into_window() ? covered_from_above(*this) : QRegion();
    const bool overlaid = event->region().intersects(covered);
    const QRegion region = overlaid ? event->region() - covered : event->region();
    if (region.isEmpty()) return;
    // A canvas with nothing on it, such as a panel of controls, is painted
    // without a backing image: a window's first showing then allocates none.
    const bool plain = commands_.empty() && picture_.isNull();
    if (!plain) render_new_commands();
    QPainter painter(this);
    if (overlaid) painter.setClipRegion(region);
    if (plain) painter.fillRect(rect(), to_qcolor(background_));
    else copy_backing(painter, region);
    if (border_) {
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

// A canvas rendered elsewhere, as into a picture, shows itself whole.
bool CanvasWidget::painting_into_window() const {
    QBackingStore* store = backingStore();
    return store != nullptr && redirected(nullptr) == store->paintDevice();
}

// Only what is to be repainted, rectangle by rectangle in strips: where
// controls lie over the canvas its region is no rectangle, and the whole
// image drawn through it went to Qt's thread pool.
void CanvasWidget::copy_backing(QPainter& painter, const QRegion& region) const {
    const qreal ratio = backing_.devicePixelRatio();
    for (const QRect& area : region) {
        for_each_strip(area, [&](const QRect& strip) {
            painter.drawImage(strip.topLeft(), backing_,
                              QRectF(QPointF(strip.topLeft()) * ratio, QSizeF(strip.size()) * ratio));
        });
    }
}

}  // namespace tarvik
