#pragma once
// A frame: a captioned border around a group of controls. Controls placed in
// it take their position from its top left corner, and its option buttons form
// one group. Its font and colours are the caption's only.

#include "forms/control.h"

class QLabel;

namespace tarvik {

class Frame : public Control {
public:
    Frame(ParentRef parent, const std::string& caption, TwipRect geometry);

    std::string caption() const;
    void set_caption(const std::string& caption);

    std::function<void()> on_click;

protected:
    void clicked_by_mouse() override;
    void apply_colours() override;
    void apply_font() override;

private:
    QLabel& title() const { return *title_; }

    QLabel* title_;
};

}  // namespace tarvik
