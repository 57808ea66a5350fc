#pragma once
// The width a window's title bar needs to show its caption whole.

#include <string>

namespace tarvik {

// Twips of the outer window whose title bar, as desktops draw it, shows
// `caption` without cutting it: the text in the bold title font, the window
// icon and three buttons, each about as wide as the bar is high, and a
// margin at either end. A window manager's own font may differ a little.
double caption_width(const std::string& caption);

}  // namespace tarvik
