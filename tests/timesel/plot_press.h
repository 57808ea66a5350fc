#pragma once
// A mouse press on a control as the user makes it, through the window
// toolkit's events, at x twips of the control; and a double click.

#include <QApplication>
#include <QMouseEvent>
#include <cmath>

#include "forms/control.h"
#include "forms/picture_box.h"

namespace tarvik::testing {

// The press and, unless told otherwise, its release, at pixel column `column`.
inline void press_column(Control& control, int column, Qt::MouseButton button = Qt::LeftButton,
                         Qt::KeyboardModifiers modifiers = Qt::NoModifier, bool release = true) {
    QWidget* target = control.widget();
    const QPoint at(column, 10);
    QMouseEvent down(QEvent::MouseButtonPress, at, target->mapToGlobal(at), button, button, modifiers);
    QApplication::sendEvent(target, &down);
    if (!release) return;
    QMouseEvent up(QEvent::MouseButtonRelease, at, target->mapToGlobal(at), button, Qt::NoButton, modifiers);
    QApplication::sendEvent(target, &up);
}

// The press at the pixel nearest to x twips.
inline void press(Control& control, double x, Qt::MouseButton button = Qt::LeftButton,
                  Qt::KeyboardModifiers modifiers = Qt::NoModifier, bool release = true) {
    press_column(control, static_cast<int>(std::lround(x / 15)), button, modifiers, release);
}

// The press on a plot of `slices` slices where it draws `slice`, and the
// width it is read against (the upper plot's, for presses on either).
inline void press_slice(PictureBox& plot, int slice, int slices, Qt::MouseButton button = Qt::LeftButton,
                        Qt::KeyboardModifiers modifiers = Qt::NoModifier, bool release = true) {
    const double x = static_cast<double>(slice) * plot.width() / slices;
    press_column(plot, static_cast<int>(std::lround(plot.pixel_x_of(x))), button, modifiers, release);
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
inline void mark_on_plot(PictureBox& plot, int slices, int blank_start, int blank_end, int sel_start, int sel_end) {
    press_slice(plot, blank_start, slices, Qt::LeftButton, Qt::ShiftModifier);
    press_slice(plot, blank_end, slices, Qt::RightButton, Qt::ShiftModifier);
    press_slice(plot, sel_start, slices, Qt::LeftButton);
    press_slice(plot, sel_end, slices, Qt::RightButton);
}

}  // namespace tarvik::testing
