/*
 * Wraps a QCheckBox as a 0/1 control whose on_click runs on every toggle.
 */
#include "forms/check_box.h"

#include <QCheckBox>

#include "forms/wrapping_button.h"

namespace tarvik {

CheckBox::CheckBox(ParentRef parent, const std::string& caption, TwipRect geometry)
    : Control(new WrappingButton<QCheckBox>(parent.widget()), parent, geometry) {
    set_caption(caption);
    release_after_widget();
    // Connected to toggled rather than clicked, so a change made by set_value also runs on_click.
    // Setting the value it already has emits nothing.
    QObject::connect(&box(), &QCheckBox::toggled, &box(), [this] {
        if (on_click) on_click();
    });
}

QCheckBox& CheckBox::box() const { return static_cast<QCheckBox&>(*widget()); }

std::string CheckBox::caption() const { return box().text().toStdString(); }

void CheckBox::set_caption(const std::string& caption) { box().setText(QString::fromStdString(caption)); }

int CheckBox::value() const { return box().isChecked() ? 1 : 0; }

// Any nonzero value ticks the box.
void CheckBox::set_value(int value) { box().setChecked(value != 0); }

}  // namespace tarvik
