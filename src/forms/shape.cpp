#include "forms/shape.h"

#include <QPainter>
#include <QWidget>
#include <algorithm>

#include "forms/qt_colour.h"

namespace tarvik {

class ShapeWidget : public QWidget {
public:
    explicit ShapeWidget(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }
    // The control is built around the widget; it is known only afterwards.
    void attach(const Shape* shape) { shape_ = shape; }

protected:
    void paintEvent(QPaintEvent*) override {
        if (shape_ == nullptr) return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(to_qcolor(shape_->border_colour_));
        painter.setBrush(shape_->filled_ ? QBrush(to_qcolor(shape_->fill_colour_)) : Qt::NoBrush);
        QRectF area = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        if (shape_->kind_ == ShapeKind::Rectangle) {
            painter.drawRect(area);
            return;
        }
        if (shape_->kind_ == ShapeKind::Circle) {
            const double side = std::min(area.width(), area.height());
            area = QRectF(area.center() - QPointF(side / 2, side / 2), QSizeF(side, side));
        }
        painter.drawEllipse(area);
    }

private:
    const Shape* shape_ = nullptr;
};

Shape::Shape(ParentRef parent, TwipRect geometry, ShapeKind kind)
    : Control(new ShapeWidget(parent.widget()), parent, geometry), kind_(kind) {
    static_cast<ShapeWidget&>(*widget()).attach(this);
}

void Shape::set_fill_colour(Rgb colour) {
    fill_colour_ = colour;
    widget()->update();
}

void Shape::set_filled(bool filled) {
    filled_ = filled;
    widget()->update();
}

void Shape::set_border_colour(Rgb colour) {
    border_colour_ = colour;
    widget()->update();
}

}  // namespace tarvik
