#pragma once
// The display a window test runs on: the one UnderAWindowManager starts for
// it, named with its window manager.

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

}  // namespace tarvik::testing
