#include "forms/line_control.h"

#include <QPainter>
#include <QWidget>
#include <algorithm>

#include "forms/qt_colour.h"

namespace tarvik {

namespace {

// The widget covers the line's bounding box, widened by this margin for the pen.
constexpr double kMarginTwips = 4 * kTwipsPerPixel;

TwipRect bounds(double x1, double y1, double x2, double y2) {
    const double left = std::min(x1, x2) - kMarginTwips;
    const double top = std::min(y1, y2) - kMarginTwips;
    return {left, top, std::abs(x2 - x1) + 2 * kMarginTwips, std::abs(y2 - y1) + 2 * kMarginTwips};
}

}  // namespace

class LineWidget : public QWidget {
public:
    explicit LineWidget(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }
    void attach(const LineControl* line) { line_ = line; }

protected:
    void paintEvent(QPaintEvent*) override {
        if (line_ == nullptr) return;
        const LineControl& l = *line_;
        const TwipRect box = l.geometry();
        QPainter painter(this);
        painter.setPen(QPen(to_qcolor(l.border_colour_), l.border_width_,
                            l.border_style_ == LineStyle::Dot ? Qt::DotLine : Qt::SolidLine));
        painter.drawLine(QPointF((l.x1_ - box.left) / kTwipsPerPixel, (l.y1_ - box.top) / kTwipsPerPixel),
                         QPointF((l.x2_ - box.left) / kTwipsPerPixel, (l.y2_ - box.top) / kTwipsPerPixel));
    }

private:
    const LineControl* line_ = nullptr;
};

LineControl::LineControl(ParentRef parent, double x1, double y1, double x2, double y2)
    : Control(new LineWidget(parent.widget()), parent, bounds(x1, y1, x2, y2)), x1_(x1), y1_(y1), x2_(x2), y2_(y2) {
    static_cast<LineWidget&>(*widget()).attach(this);
}

void LineControl::set_points(double x1, double y1, double x2, double y2) {
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    set_geometry(bounds(x1, y1, x2, y2));
    widget()->update();
}

void LineControl::set_border_colour(Rgb colour) {
    border_colour_ = colour;
    widget()->update();
}

void LineControl::set_border_width(int pixels) {
    border_width_ = pixels;
    widget()->update();
}

void LineControl::set_border_style(LineStyle style) {
    border_style_ = style;
    widget()->update();
}

}  // namespace tarvik
