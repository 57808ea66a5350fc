#pragma once
// An image control: a picture from a file, stretched to the control's size.

#include "forms/control.h"

class QLabel;

namespace tarvik {

class Image : public Control {
public:
    Image(ParentRef parent, TwipRect geometry);

    // False when the file cannot be read; the control then shows nothing.
    bool load_picture(const std::string& path);
    void clear_picture();

    std::function<void()> on_click;

protected:
    void clicked_by_mouse() override;

private:
    QLabel& label() const;
};

}  // namespace tarvik
