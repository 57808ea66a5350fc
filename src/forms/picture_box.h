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

    std::function<void()> on_click;

protected:
    void clicked_by_mouse() override;
    void apply_colours() override;
    void apply_font() override;

private:
    CanvasWidget& surface() const;

    Canvas canvas_;
};

}  // namespace tarvik
