#include "forms/image.h"

#include <QLabel>
#include <QPixmap>

namespace tarvik {

Image::Image(ParentRef parent, TwipRect geometry) : Control(new QLabel(parent.widget()), parent, geometry) {
    label().setScaledContents(true);
    keep_mouse_events();
}

QLabel& Image::label() const { return static_cast<QLabel&>(*widget()); }

bool Image::load_picture(const std::string& path) {
    QPixmap picture;
    const bool loaded = picture.load(QString::fromStdString(path));
    label().setPixmap(picture);
    return loaded;
}

void Image::clear_picture() { label().setPixmap(QPixmap()); }

void Image::clicked_by_mouse() {
    if (on_click) on_click();
}

}  // namespace tarvik
