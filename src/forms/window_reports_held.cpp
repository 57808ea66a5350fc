/*
 * Counts the living holders in one counter shared by all of them. When the last one is destroyed,
 * every form window reports the size it held back, and the active window reports its activation if
 * one was noted meanwhile.
 */
#include "forms/window_reports_held.h"

#include <QApplication>
#include <QWidget>

#include "forms/form_window.h"

namespace tarvik {

namespace {
int holders = 0;
bool activation_held = false;
}  // namespace

WindowReportsHeld::WindowReportsHeld() { ++holders; }

WindowReportsHeld::~WindowReportsHeld() {
    // Only the last holder to go releases the reports; nested holders leave them held.
    if (--holders > 0) return;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* form_window = dynamic_cast<FormWindow*>(window)) form_window->report_held_size();
    }
    if (!activation_held) return;
    activation_held = false;
    if (auto* active = dynamic_cast<FormWindow*>(QApplication::activeWindow())) active->report_activation();
}

bool WindowReportsHeld::holding() { return holders > 0; }

void WindowReportsHeld::note_activation() { activation_held = true; }

}  // namespace tarvik
