#include "forms/picture_box.h"

#include <QImage>
#include <algorithm>

#include "forms/canvas_widget.h"

namespace tarvik {

PictureBox::PictureBox(ParentRef parent, TwipRect geometry)
    : Control(new CanvasWidget(parent.widget()), parent, geometry), canvas_(surface()) {
    set_border(true);
    keep_mouse_events();
}

CanvasWidget& PictureBox::surface() const { return static_cast<CanvasWidget&>(*widget()); }

bool PictureBox::load_picture(const std::string& path) {
    QImage picture;
    if (!picture.load(QString::fromStdString(path))) return false;
    surface().set_picture(picture);
    return true;
}

void PictureBox::clear_picture() { surface().set_picture(QImage()); }

void PictureBox::set_border(bool border) { surface().set_border(border); }

void PictureBox::spread_width_over_columns() {
    spreads_width_ = true;
    geometry_changed();
}

void PictureBox::geometry_changed() {
    if (spreads_width_) surface().spread_width(width());
}

double PictureBox::pixel_x_of(double twips) const { return surface().pixel_map().column(twips); }

// A press on the border beside the drawing counts as its nearest end.
double PictureBox::twips_x_of(double pixel_x) const {
    const double x = surface().pixel_map().x_of_pixel(pixel_x);
    return spreads_width_ ? std::clamp(x, 0.0, width()) : x;
}

void PictureBox::apply_colours() {
    if (explicit_fore()) canvas_.set_fore_colour(*explicit_fore());
    if (explicit_back()) canvas_.set_back_colour(*explicit_back());
}

void PictureBox::apply_font() {
    canvas_.set_font_size(font().pointSizeF());
    canvas_.set_font_bold(font().bold());
}

void PictureBox::clicked_by_mouse() {
    if (on_click) on_click();
}

}  // namespace tarvik
