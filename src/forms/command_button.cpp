#include "forms/command_button.h"

#include <QPushButton>

namespace tarvik {

CommandButton::CommandButton(ParentRef parent, const std::string& caption, TwipRect geometry)
    : Control(new QPushButton(parent.widget()), parent, geometry) {
    set_caption(caption);
    QObject::connect(&button(), &QPushButton::clicked, &button(), [this] {
        if (on_click) on_click();
    });
}

QPushButton& CommandButton::button() const { return static_cast<QPushButton&>(*widget()); }

std::string CommandButton::caption() const { return button().text().toStdString(); }

void CommandButton::set_caption(const std::string& caption) { button().setText(QString::fromStdString(caption)); }

void CommandButton::click() { button().click(); }

}  // namespace tarvik
