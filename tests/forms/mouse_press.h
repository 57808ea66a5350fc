#pragma once
// The left button of the mouse as the user presses it, through the window
// toolkit's events.

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QMouseEvent>
#include <QWidget>

#include "forms/combo_box.h"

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

// An entry chosen with the mouse in the list opened, even the entry shown.
inline void choose_with_mouse(ComboBox& list, int entry) {
    auto& combo = static_cast<QComboBox&>(*list.widget());
    combo.showPopup();
    QCoreApplication::processEvents();
    QAbstractItemView& view = *combo.view();
    const QPoint at = view.visualRect(view.model()->index(entry, 0)).center();
    press_and_release(view.viewport(), at, at);
    QCoreApplication::processEvents();
}

}  // namespace tarvik::testing
