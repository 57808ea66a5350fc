#pragma once
// A shape control: a rectangle, oval or circle filled with a colour or left
// open, such as the small coloured markers and legend boxes of the plots.

#include "forms/control.h"

namespace tarvik {

enum class ShapeKind { Rectangle, Oval, Circle };

class Shape : public Control {
public:
    Shape(ParentRef parent, TwipRect geometry, ShapeKind kind);

    Rgb fill_colour() const { return fill_colour_; }
    void set_fill_colour(Rgb colour);
    // An open shape shows only its border.
    bool filled() const { return filled_; }
    void set_filled(bool filled);
    Rgb border_colour() const { return border_colour_; }
    void set_border_colour(Rgb colour);

private:
    friend class ShapeWidget;

    ShapeKind kind_;
    Rgb fill_colour_;
    bool filled_ = true;
    Rgb border_colour_;
};

}  // namespace tarvik
