#pragma once
// The height a Step 2 window's layout reads: its client's with the design's
// title bar, menu bar and frame (695 twips), whatever the desktop draws; a
// headless window draws none.

#include "forms/form.h"

namespace tarvik::testing {

inline double height_read_by_the_rules(const Form& w) { return w.scale_height() + 695; }

}  // namespace tarvik::testing
