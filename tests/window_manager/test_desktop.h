#pragma once
// The display a window test runs on: the one UnderAWindowManager starts for
// it, named with its window manager, and the expected values for it.

#include <QGuiApplication>
#include <QScreen>
#include <cstddef>
#include <cstdlib>
#include <string>

namespace tarvik::testing {

constexpr const char* kWindowManagerDesktop = "window-manager";
// Which window manager the display has: the names of UnderAWindowManager's desktops.
constexpr const char* kWindowManagerVariable = "TARVIK_TEST_WINDOW_MANAGER";

inline bool on_a_window_manager() {
    const char* desktop = std::getenv("TARVIK_TEST_DESKTOP");
    return desktop != nullptr && std::string(desktop) == kWindowManagerDesktop;
}

inline std::string window_manager() {
    const char* name = std::getenv(kWindowManagerVariable);
    return name ? name : "";
}

// Of a table of `cases`, each for a screen's width and, where it names one, a
// window manager, the one for the display the test runs on; none where none is.
template <class Case, std::size_t N>
const Case* case_for_this_display(const Case (&cases)[N]) {
    const int width = QGuiApplication::primaryScreen()->geometry().width();
    for (const Case& c : cases) {
        bool here = c.screen_width == width;
        if constexpr (requires { c.desktop; }) here = here && c.desktop == window_manager();
        if (here) return &c;
    }
    return nullptr;
}

}  // namespace tarvik::testing
