#pragma once
// A mouse press on a control as the user makes it, through the window
// toolkit's events, at x twips of the control; and a double click.

#include <QApplication>
#include <QMouseEvent>
#include <cmath>

#include "forms/control.h"

namespace tarvik::testing {

// The press and, unless told otherwise, its release, at the nearest pixel.
inline void press(Control& control, double x, Qt::MouseButton button = Qt::LeftButton,
                  Qt::KeyboardModifiers modifiers = Qt::NoModifier, bool release = true) {
    QWidget* target = control.widget();
    const QPoint at(static_cast<int>(std::lround(x / 15)), 10);
    QMouseEvent down(QEvent::MouseButtonPress, at, target->mapToGlobal(at), button, button, modifiers);
    QApplication::sendEvent(target, &down);
    if (!release) return;
    QMouseEvent up(QEvent::MouseButtonRelease, at, target->mapToGlobal(at), button, Qt::NoButton, modifiers);
    QApplication::sendEvent(target, &up);
}

// A double click of the left button near the control's top left corner.
inline void double_click(Control& control) {
    QWidget* target = control.widget();
    const QPoint at(2, 2);
    QMouseEvent dbl(QEvent::MouseButtonDblClick, at, target->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
    QApplication::sendEvent(target, &dbl);
}

// The blank (with Shift) and the selection marked by presses on a plot of
// `slices` slices, at the slices given.
inline void mark_on_plot(Control& plot, int slices, int blank_start, int blank_end, int sel_start, int sel_end) {
    const double per_slice = plot.width() / slices;
    press(plot, blank_start * per_slice, Qt::LeftButton, Qt::ShiftModifier);
    press(plot, blank_end * per_slice, Qt::RightButton, Qt::ShiftModifier);
    press(plot, sel_start * per_slice, Qt::LeftButton);
    press(plot, sel_end * per_slice, Qt::RightButton);
}

}  // namespace tarvik::testing
