#pragma once
// A picture box: a canvas to draw on, a container for controls, and the
// holder of a picture loaded from a file. Its fore colour is the drawing
// colour and its font the font of printed text.

#include "forms/canvas.h"
#include "forms/control.h"

namespace tarvik {

class CanvasWidget;

class PictureBox : public Control {
public:
    PictureBox(ParentRef parent, TwipRect geometry);

    Canvas& canvas() { return canvas_; }
    const Canvas& canvas() const { return canvas_; }

    // Shows the picture under the drawing; false when the file cannot be read.
    bool load_picture(const std::string& path);
    void clear_picture();
    void set_border(bool border);
    // A plot whose width stands for its whole time axis: the width is
    // spread over the columns it draws on, its last column inside the
    // border showing the axis's end, and a press there giving the end.
    void spread_width_over_columns();
    // The pixel column of the box where x twips are drawn, and back.
    double pixel_x_of(double twips) const;
    double twips_x_of(double pixel_x) const;
    // Where a control placed at x twips of the drawing goes: the column x is
    // drawn on, in the twips controls are placed in (15 to a pixel), from
    // the box's left edge. Add the box's left for a control beside it.
    double control_x_of(double twips) const { return to_twips(pixel_x_of(twips)); }

    std::function<void()> on_click;

protected:
    void clicked_by_mouse() override;
    void apply_colours() override;
    void apply_font() override;
    double x_in_twips(double pixel_x) const override { return twips_x_of(pixel_x); }
    void geometry_changed() override;

private:
    CanvasWidget& surface() const;

    Canvas canvas_;
    bool spreads_width_ = false;
};

}  // namespace tarvik
