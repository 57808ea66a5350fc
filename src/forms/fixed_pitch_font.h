#pragma once
// The fixed-pitch font of windows whose texts are padded with blanks to line up.

#include <string>

namespace tarvik {

// Courier New where the desktop has it, else the desktop's own fixed-pitch font.
std::string fixed_pitch_family();

}  // namespace tarvik
