#include "forms/menu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "forms/form.h"

namespace tarvik {

Menu::Menu(Form& form, const std::string& caption) : menu_(form.menu_bar().addMenu(QString::fromStdString(caption))) {}

Menu::~Menu() { delete menu_.data(); }

std::string Menu::caption() const { return menu_->title().toStdString(); }

void Menu::set_caption(const std::string& caption) { menu_->setTitle(QString::fromStdString(caption)); }

bool Menu::visible() const { return menu_->menuAction()->isVisible(); }

void Menu::set_visible(bool visible) { menu_->menuAction()->setVisible(visible); }

bool Menu::enabled() const { return menu_->menuAction()->isEnabled(); }

void Menu::set_enabled(bool enabled) { menu_->menuAction()->setEnabled(enabled); }

MenuItem::MenuItem(Menu& menu, const std::string& caption) : action_(menu.qmenu().addAction(QString())) {
    set_caption(caption);
    QObject::connect(action_, &QAction::triggered, action_, [this] {
        if (on_click) on_click();
    });
}

MenuItem::~MenuItem() { delete action_.data(); }

std::string MenuItem::caption() const { return action_->isSeparator() ? "-" : action_->text().toStdString(); }

void MenuItem::set_caption(const std::string& caption) {
    // A separator with a text is drawn by some styles as a heading: "-" before the line.
    const bool separator = caption == "-";
    action_->setSeparator(separator);
    action_->setText(separator ? QString() : QString::fromStdString(caption));
}

bool MenuItem::enabled() const { return action_->isEnabled(); }

void MenuItem::set_enabled(bool enabled) { action_->setEnabled(enabled); }

bool MenuItem::checked() const { return action_->isChecked(); }

void MenuItem::set_checked(bool checked) {
    action_->setCheckable(true);
    action_->setChecked(checked);
}

bool MenuItem::visible() const { return action_->isVisible(); }

void MenuItem::set_visible(bool visible) { action_->setVisible(visible); }

void MenuItem::click() {
    if (action_->isEnabled()) action_->trigger();
}

}  // namespace tarvik
