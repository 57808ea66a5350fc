#pragma once
// Where a window goes on its screen's free area (the screen without the
// desktop's panels), its frame and title bar included: the size asked for
// where the area holds it, else the whole area, with the client keeping the
// asked size to scroll in; in the middle of the area on its first showing,
// and moved back onto it when a new size would leave it.

#include <QPoint>
#include <QRect>
#include <QSize>

namespace tarvik {

struct WindowFit {
    QSize inner;           // menu bar and client area shown
    QSize client_minimum;  // the client's size where it scrolls; 0 x 0 where it fits
};

// `asked`: menu bar and client area; `decoration`: what frame and title bar add.
WindowFit fit_window(QSize asked, int menu_bar, QSize decoration, QSize free);

// The frame's top left: in the middle of the free area, or at its top left
// where the window is as large as the area.
QPoint centred_on(const QRect& free, QSize outer);
// The frame's top left moved the least that brings the window onto the area.
QPoint kept_on(const QRect& free, const QRect& outer);

}  // namespace tarvik
