#pragma once
// What the layout check allows in both Step 2 windows at their design
// places: the zoom bars cover the last pixel column of their plots, and the
// right-hand panel runs past the window's right edge until the window is
// first laid out, with all it holds in sight.

#include "forms/window_layout_check.h"

namespace tarvik::testing {

template <class Step2Window>
LayoutRules step2_rules(const Step2Window& w) {
    return {.may_overlap = {{w.VScroll1.widget(), w.pict1.widget()}, {w.VScroll3.widget(), w.pict2.widget()}},
            .may_run_past = {w.pictRightSide.widget()}};
}

}  // namespace tarvik::testing
