#pragma once
// The six outlier-test options of the trace-element settings: one option
// group over six settings, in the order of the Setting File and of the
// group's options.

#include <array>

#include "core/store/store_settings.h"

namespace tarvik {

const std::array<Value Settings::*, 6>& outlier_option_settings();

// A file read with more than one of the six not 0: the group holds one
// option, and the first of them stays.
void keep_first_outlier_option(Settings& settings);

}  // namespace tarvik
