#pragma once
// Where a window goes on its screen's free area (the screen without the
// desktop's panels), its frame and title bar included: the size asked for
// where the area holds it, else the whole area, with the client keeping the
// asked size to scroll in; in the middle of the area on its first showing,
// and moved back onto it when a new size would leave it.

#include "forms/window_geometry.h"

namespace tarvik {

struct WindowFit {
    Size inner;           // menu bar and client area shown
    Size client_minimum;  // the client's size where it scrolls; 0 x 0 where it fits
};

// `asked`: menu bar and client area; `decoration`: what frame and title bar add.
WindowFit fit_window(Size asked, int menu_bar, Size decoration, Size free);

// The frame's top left: in the middle of the free area, or at its top left
// where the window is as large as the area.
Point centred_on(const Rect& free, Size outer);
// The frame's top left moved the least that brings the window onto the area.
Point kept_on(const Rect& free, const Rect& outer);

}  // namespace tarvik
