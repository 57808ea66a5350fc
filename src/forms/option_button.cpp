#include "forms/option_button.h"

#include <QRadioButton>

#include "forms/wrapping_button.h"

namespace tarvik {

OptionButton::OptionButton(ParentRef parent, const std::string& caption, TwipRect geometry)
    : Control(new WrappingButton<QRadioButton>(parent.widget()), parent, geometry) {
    set_caption(caption);
    release_after_widget();
    QObject::connect(&option(), &QRadioButton::toggled, &option(), [this](bool selected) {
        if (selected && on_click) on_click();
    });
}

QRadioButton& OptionButton::option() const { return static_cast<QRadioButton&>(*widget()); }

std::string OptionButton::caption() const { return option().text().toStdString(); }

void OptionButton::set_caption(const std::string& caption) { option().setText(QString::fromStdString(caption)); }

bool OptionButton::value() const { return option().isChecked(); }

void OptionButton::set_value(bool selected) {
    if (selected) {
        option().setChecked(true);
        return;
    }
    // A group never lets its selected option go by itself; a program may.
    option().setAutoExclusive(false);
    option().setChecked(false);
    option().setAutoExclusive(true);
}

}  // namespace tarvik
