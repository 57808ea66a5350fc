#pragma once
// Two groups of the trace-element settings that no single control shows:
// the six outlier-test options, one option group over six settings, and the
// two blank-correction boxes of each preferred ratio, one setting.

#include <optional>

#include "core/store/store_settings.h"

namespace tarvik {

// The outlier option (0..5, in the order of outlier_option_settings)
// selected on opening: the last one whose setting is not 0.
std::optional<int> shown_outlier_option(const Settings& settings);
// All six := 0, then the selected one := 1; with none selected all stay.
void take_outlier_option(Settings& settings, std::optional<int> selected);

// setRatBLK(k): 0 both members blank-corrected, 1 the first not, 2 the
// second not, 3 neither. The boxes are ticked for "corrected".
struct BlankBoxes {
    int first = 1, second = 1;
};
BlankBoxes shown_ratio_blank(const Value& setRatBLK);
Value taken_ratio_blank(const BlankBoxes& boxes);

}  // namespace tarvik
