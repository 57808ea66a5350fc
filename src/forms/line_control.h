#pragma once
// A line control: a straight line between two points of its container, in
// twips, such as the legend lines and separators of the windows.

#include "forms/control.h"
#include "forms/draw_command.h"

namespace tarvik {

class LineControl : public Control {
public:
    LineControl(ParentRef parent, double x1, double y1, double x2, double y2);

    double x1() const { return x1_; }
    double y1() const { return y1_; }
    double x2() const { return x2_; }
    double y2() const { return y2_; }
    void set_points(double x1, double y1, double x2, double y2);

    Rgb border_colour() const { return border_colour_; }
    void set_border_colour(Rgb colour);
    int border_width() const { return border_width_; }
    void set_border_width(int pixels);
    void set_border_style(LineStyle style);

private:
    friend class LineWidget;

    double x1_, y1_, x2_, y2_;
    Rgb border_colour_;
    int border_width_ = 1;
    LineStyle border_style_ = LineStyle::Solid;
};

}  // namespace tarvik
