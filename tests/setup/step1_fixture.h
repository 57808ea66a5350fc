#pragma once
// Step 1 started as the program starts: a program folder whose start_path
// names a private copy of the start kit, the kit's settings file put into the
// mode a test asks for, and no configuration of the user's own. Data files
// are written into the test's folder.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <array>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/base/file_io.h"
#include "core/calc/post_load_windows.h"
#include "core/files/settings_file.h"
#include "core/startup/start_up.h"
#include "core/support/temp_folder_test.h"
#include "forms/forms_fixture.h"
#include "setup/frm1_settings.h"

namespace tarvik::testing {

// An environment variable set for the life of the object.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        ::setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

class Step1Test : public FormsTest {
protected:
    Step1Test()
        : home_("HOME", (folder_ / "home").string()), config_("XDG_CONFIG_HOME", (folder_ / "config").string()) {
        namespace fs = std::filesystem;
        for (const char* dir : {"prog", "home", "config", "data"}) fs::create_directories(folder_ / dir);
        fs::copy(TARVIK_STARTKIT_DIR, kit(), fs::copy_options::recursive);
        for (const char* table : {"grubbs.dat", "student.dat"})
            fs::copy_file(std::filesystem::path(TARVIK_PROGRAM_DIR) / table, folder_ / "prog" / table);
        write_file_atomically(folder_ / "prog" / kStartPathName, "\"" + kit().string() + "\"\r\n");
    }

    std::filesystem::path kit() const { return folder_ / "kit"; }

    // Start-up with the kit's settings in `method` and `is_count` internal
    // standards, as the program starts.
    void start_up(int method, int is_count = 1) {
        std::string settings = read_file(kit() / kDefaultSettingsName).value_or("");
        replace_line_start(settings, ",\"Method\"", std::to_string(method));
        replace_line_start(settings, ",\"setISnum\"", std::to_string(is_count));
        write_file_atomically(kit() / kDefaultSettingsName, settings);
        NoPostLoadWindows no_windows;  // as the program starts: no window before Step 1
        Main(*store, ui, no_windows, folder_ / "prog");
        EXPECT_TRUE(ui.messages().empty()) << ui.message_texts().front();
    }

    // The kit's Default File of mode 1 or 3 read, as the user reads it
    // before Step 2 of these modes; it sets its mode.
    void read_kit_defaults(int method) {
        const char* name = method == 3 ? "Tarvik-default-DROM.def" : "Tarvik-default-UPb.def";
        EXPECT_TRUE(Load_Defaults_UP(*store, ui, (kit() / name).string()));
    }

    // Start-up, then Step 1 shown as the program shows it.
    frm1_Settings& start(int method, int is_count = 1) {
        start_up(method, is_count);
        return show_new_step1();
    }

    // A Step 1 window created anew, as every return to Step 1 creates it.
    frm1_Settings& show_new_step1() {
        if (forms.is_loaded<frm1_Settings>()) forms.get<frm1_Settings>().unload();
        frm1_Settings& step1 = forms.get<frm1_Settings>();
        step1.show();
        settle();
        return step1;
    }

    // A data file in the test's data folder; returns its path.
    std::string data_file(const std::string& name, const std::string& content) {
        const std::filesystem::path path = folder_ / "data" / name;
        EXPECT_TRUE(write_file_atomically(path, content));
        return path.string();
    }

    // A number as the instruments write it, with a point whatever the locale.
    static std::string decimal(double value) {
        std::array<char, 32> text{};
        return {text.data(), std::to_chars(text.data(), text.data() + text.size(), value).ptr};
    }

    // An instrument export in the kit's CSV layout (names on line 4, data
    // from line 5, isotopes from column 2), six slices, each isotope its own level.
    static std::string csv_export(const std::vector<std::string>& isotopes) {
        std::string text = "D:\\Data\\run.d\r\nIntensity Vs Time,CPS\r\nAcquired : test\r\nTime [Sec]";
        for (const std::string& isotope : isotopes) text += "," + isotope;
        text += "\r\n";
        for (int slice = 1; slice <= 6; ++slice) {
            text += decimal(slice * 0.5);
            for (std::size_t i = 0; i < isotopes.size(); ++i) text += "," + std::to_string(100 * (i + 1) + slice);
            text += "\r\n";
        }
        return text;
    }

    // The same table as the clipboard holds it after a copy from a spreadsheet.
    static std::string pasted_table(const std::vector<std::string>& isotopes) {
        std::string text;
        for (std::size_t i = 0; i < isotopes.size(); ++i) text += (i ? "\t" : "") + isotopes[i];
        text += "\r\n";
        for (int slice = 1; slice <= 5; ++slice) {
            for (std::size_t i = 0; i < isotopes.size(); ++i)
                text += (i ? "\t" : "") + std::to_string(100 * (i + 1) + slice);
            text += "\r\n";
        }
        return text;
    }

    frm1_Settings& step1() { return forms.get<frm1_Settings>(); }

    // A menu item chosen with the mouse: a press on the menu's title in the
    // window's menu bar, then on the item in the menu that opens.
    static void press_menu_item(Form& window, Menu& menu, const std::string& item) {
        QMenuBar& bar = window.menu_bar();
        const QRect title = bar.actionGeometry(menu.qmenu().menuAction());
        ASSERT_TRUE(title.isValid() && !title.isEmpty()) << "menu " << menu.caption() << " not in the menu bar";
        click_at(&bar, title.center());
        settle();
        QMenu& opened = menu.qmenu();
        ASSERT_TRUE(opened.isVisible()) << "menu " << menu.caption() << " did not open";
        QAction* chosen = nullptr;
        for (QAction* action : opened.actions()) {
            if (action->isVisible() && action->text().toStdString() == item) chosen = action;
        }
        ASSERT_NE(chosen, nullptr) << item << " is not shown in menu " << menu.caption();
        click_at(&opened, opened.actionGeometry(chosen).center());
        settle();
    }

    // Text typed into a box as the user types it: all of its text selected
    // with Ctrl+A, then one key per character. A disabled box takes none.
    static void type_into(TextBox& box, const std::string& text) {
        QWidget* edit = box.widget();
        QKeyEvent select_all(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier);
        QApplication::sendEvent(edit, &select_all);
        for (const char c : text) {
            const QString typed(QChar::fromLatin1(c));
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, typed);
            QApplication::sendEvent(edit, &press);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, typed);
            QApplication::sendEvent(edit, &release);
        }
        settle();
    }

    // The kit's settings or defaults file `name` with `value` in front of
    // `key` on the line that holds it.
    void set_in_kit_file(const char* name, const std::string& key, const std::string& value) {
        std::string text = read_file(kit() / name).value_or("");
        replace_line_start(text, ",\"" + key + "\"", value);
        EXPECT_TRUE(write_file_atomically(kit() / name, text));
    }

    TempFolder temp_;
    const std::filesystem::path folder_ = temp_.path();

private:
    static void click_at(QWidget* widget, QPoint at) {
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
            QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
            QApplication::sendEvent(widget, &event);
        }
    }

    // Replaces the value in front of `key` on the line that holds it.
    static void replace_line_start(std::string& text, const std::string& key, const std::string& value) {
        const std::size_t at = text.find(key);
        ASSERT_NE(at, std::string::npos) << key;
        const std::size_t line = text.rfind('\n', at);
        const std::size_t start = line == std::string::npos ? 0 : line + 1;
        text.replace(start, at - start, value);
    }

    ScopedEnv home_, config_;
};

}  // namespace tarvik::testing
