#pragma once
// The left button of the mouse as the user presses it, through the window
// toolkit's events.

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

namespace tarvik::testing {

// Pressed over `widget` at `press` and released at `release` (its own
// pixels): a click where both are one point, else the end of a drag.
inline void press_and_release(QWidget* widget, QPoint press, QPoint release) {
    QMouseEvent down(QEvent::MouseButtonPress, press, widget->mapToGlobal(press), Qt::LeftButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(widget, &down);
    QMouseEvent up(QEvent::MouseButtonRelease, release, widget->mapToGlobal(release), Qt::LeftButton, Qt::NoButton,
                   Qt::NoModifier);
    QApplication::sendEvent(widget, &up);
}

}  // namespace tarvik::testing
