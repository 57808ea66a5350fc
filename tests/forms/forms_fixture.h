#pragma once
// A headless application, a data store, a scripted Ui and the program's
// windows, built as the program builds them, whose end of the program is
// only recorded.

#include <gtest/gtest.h>

#include <QApplication>
#include <QPixmap>
#include <QScreen>
#include <QThread>
#include <QWindow>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/store/data_store.h"
#include "forms/form.h"
#include "forms/window_layout_check.h"
#include "forms/form_manager.h"
#include "forms/scripted_ui.h"
#include "forms/text_box.h"
#include "app/navigation/program_windows.h"

namespace tarvik::testing {

// One application for all tests of the process; it outlives them, as Qt's
// own static objects need it to. Headless, on a desktop of one 1920 x 1080
// screen (the platform's own headless screen is smaller than the windows,
// which would shrink them to fit it), or of the screen that
// TARVIK_TEST_DESKTOP names, "laptop": 1366 x 768; "window-manager": the X
// display in DISPLAY, which a test starts with a window manager on it. Its
// fonts are DejaVu alone, through the build's fontconfig file, so that every
// host with DejaVu measures the same text whatever else it has; a fontconfig
// file named in the environment is used instead.
inline QApplication& qt_application() {
    setenv("FONTCONFIG_FILE", TARVIK_TEST_FONTS_CONF, 0);
    static char name[] = "tests_forms";
    static char option[] = "-platform";
    static const std::string desktop = std::getenv("TARVIK_TEST_DESKTOP") ? std::getenv("TARVIK_TEST_DESKTOP") : "desktop";
    static std::string platform = desktop == "window-manager"
                                      ? std::string("xcb")
                                      : "offscreen:configfile=" TARVIK_SOURCE_DIR "/tests/offscreen-" + desktop + ".json";
    static int argc = 3;
    static char* argv[] = {name, option, platform.data(), nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

class FormsTest : public ::testing::Test {
protected:
    FormsTest() { qt_application(); }

    // What the event loop does once a handler has returned: queued calls run
    // and unloaded forms are destroyed.
    static void settle() {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    static bool has_focus(const Control& control) {
        return control.widget()->window()->focusWidget() == control.widget();
    }

    // The user leaves a box: its focus moves on.
    static void leave(TextBox& box) {
        if (box.on_lost_focus) box.on_lost_focus();
    }

    // A key typed into a box, as the box's key handlers see it.
    static void type_key(TextBox& box, int key_ascii) {
        int key_code = key_ascii;
        if (box.on_key_down) box.on_key_down(key_code, 0);
        if (box.on_key_press) box.on_key_press(key_ascii);
    }

    // Saves a window as a picture to be looked at, in the build's picture
    // folder (a folder of its own for another desktop): never a shared
    // temporary folder, where other runs write too.
    static void save_picture(const Form& form, const std::string& name) {
        EXPECT_TRUE(form.save_png(picture_path(name))) << name;
    }
    // The window as the user sees it: checked whole, and saved as a picture.
    static void look_at(const Form& window, const std::string& name, const LayoutRules& rules = {}) {
        settle();
        expect_whole_layout(window, name, rules);
        save_picture(window, name);
    }
    // Lets events pass until `window` is shown on its screen, at most 20 s by
    // the clock: processEvents returns at once where no event is pending,
    // and a busy window manager shows the window later.
    static void wait_until_exposed(const QWidget& window) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!(window.windowHandle() && window.windowHandle()->isExposed()) &&
               std::chrono::steady_clock::now() < until) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            QThread::msleep(10);
        }
    }
    // Saves the whole screen as the user sees it once `window` is shown and
    // painted, the program's other windows under it.
    static void save_screen_with(QWidget& window, const std::string& name) {
        wait_until_exposed(window);
        window.repaint();
        QCoreApplication::processEvents();
        EXPECT_TRUE(window.screen()->grabWindow(0).save(QString::fromStdString(picture_path(name)))) << name;
    }
    static std::string picture_path(const std::string& name) {
        const char* desktop = std::getenv("TARVIK_TEST_DESKTOP");
        const std::filesystem::path folder = std::filesystem::path(TARVIK_PICTURE_DIR) / (desktop ? desktop : "");
        std::filesystem::create_directories(folder);
        return (folder / (name + ".png")).string();
    }

    std::unique_ptr<DataStore> store = std::make_unique<DataStore>();
    ScriptedUi ui;
    bool quit = false;
    ProgramWindows windows{*store, ui, [this] { quit = true; }};
    FormManager& forms = windows.forms();
};

}  // namespace tarvik::testing
