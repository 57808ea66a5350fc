#pragma once
// The settings dialogs opened as the program opens them: start-up from a
// private copy of the start kit, the kit's defaults file read where a test
// needs it, data loaded or not.

#include <QApplication>
#include <QMouseEvent>
#include <memory>
#include <string>
#include <vector>

#include "core/calc/post_load_windows.h"
#include "core/files/data_import.h"
#include "core/files/settings_file.h"
#include "core/files/settings_layout.h"
#include "core/settings/reference_standards.h"
#include "forms/mouse_press.h"
#include "setup/trace_fixture.h"

namespace tarvik::testing {

class SettingsDialogTest : public TraceStep1 {
protected:
    // Start-up in `method`, the kit's defaults file read as Step 1 reads it, no data.
    void start_with_defaults(int method) {
        start_up(method);
        const std::string path = (kit() / "Tarvik-default-UPb.def").string();
        ASSERT_TRUE(Load_Defaults_UP(*store, ui, path));
        store->Method = method;  // the kit's defaults are those of mode 1
        store->Settings_File = "Tarvik-default-UPb.def";
        store->Settings_File_Path = path;
        Clear_Loaded_Data(*store);
    }

    // Start-up in the trace-element mode on the kit's settings file, no data.
    void start_with_settings(int is_count = 1) {
        start_up(0, is_count);
        Clear_Loaded_Data(*store);
    }

    // A data file of these isotopes, loaded as Step 1 loads it.
    void load_data(const std::vector<std::string>& isotopes) {
        NoPostLoadWindows windows;
        ASSERT_TRUE(Load_Data_File(*store, ui, windows, data_file("run.csv", csv_export(isotopes))));
    }

    // U-Pb data with a U235 column: the U-Pb defaults dialog offers both
    // diagrams, as before any data are loaded, which it takes as
    // Tera-Wasserburg with data without one.
    void load_upb_data_with_u235() { load_data({"Hg202", "Pb204", "Pb206", "Pb207", "Pb208", "Th232", "U235", "U238"}); }

    // The settings of each file as the writers write them: a difference shows as a line.
    static std::string setting_file_text(const Settings& s) { return write_settings_lines(setting_file_lines(), s); }
    static std::string default_file_text(const Settings& s) {
        return write_settings_lines(default_file_lines(standard_count(s)), s);
    }
    static std::string settings_text(const Settings& s) { return setting_file_text(s) + default_file_text(s); }
    std::string settings_now() const { return settings_text(*store); }

    // A mouse button released over a control.
    static void release_mouse_over(Control& control) { send_mouse(control, QEvent::MouseButtonRelease); }

    // A click of the mouse, with what a press does to the focus.
    static void click_with_mouse(Control& control) {
        QWidget* widget = control.widget();
        if (widget->focusPolicy() & Qt::ClickFocus) widget->setFocus(Qt::MouseFocusReason);
        send_mouse(control, QEvent::MouseButtonPress);
        send_mouse(control, QEvent::MouseButtonRelease);
    }

    std::vector<std::string> messages() const { return ui.message_texts(); }

private:
    static void send_mouse(Control& control, QEvent::Type type) {
        QWidget* widget = control.widget();
        const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
        QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    }
};

}  // namespace tarvik::testing
