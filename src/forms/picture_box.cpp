#include "forms/picture_box.h"

#include <QImage>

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
