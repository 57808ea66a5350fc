#pragma once
// Menus of a form's menu bar and their items. An item with the caption "-"
// is a separator.

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <functional>
#include <string>

namespace tarvik {

class Form;

class Menu {
public:
    Menu(Form& form, const std::string& caption);
    ~Menu();
    Menu(const Menu&) = delete;
    Menu& operator=(const Menu&) = delete;

    std::string caption() const;
    void set_caption(const std::string& caption);
    // A hidden menu leaves the menu bar with its header.
    bool visible() const;
    void set_visible(bool visible);
    bool enabled() const;
    void set_enabled(bool enabled);

    QMenu& qmenu() const { return *menu_; }

private:
    QPointer<QMenu> menu_;
};

class MenuItem {
public:
    MenuItem(Menu& menu, const std::string& caption);
    ~MenuItem();
    MenuItem(const MenuItem&) = delete;
    MenuItem& operator=(const MenuItem&) = delete;

    std::string caption() const;
    void set_caption(const std::string& caption);
    bool enabled() const;
    void set_enabled(bool enabled);
    bool checked() const;
    void set_checked(bool checked);
    bool visible() const;
    void set_visible(bool visible);

    // Chooses the item as the user would: nothing happens while it is disabled.
    void click();

    std::function<void()> on_click;

private:
    QPointer<QAction> action_;
};

}  // namespace tarvik
