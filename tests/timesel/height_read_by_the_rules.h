#pragma once
// The height a Step 2 window's layout reads: its client's with the design's
// title bar, menu bar and frame (695 twips), whatever the desktop draws; a
// headless window draws none. The client is what the menu bar leaves, and
// the menu bar is as high as its font: a worked example's heights hold to
// the pixel only in the fonts the checks measure in (forms/host_fonts.h).

#include "forms/form.h"
#include "forms/host_fonts.h"

namespace tarvik::testing {

inline double height_read_by_the_rules(const Form& w) { return w.scale_height() + 695; }

}  // namespace tarvik::testing
