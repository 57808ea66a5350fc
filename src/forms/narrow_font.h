#pragma once
// The family of captions that stand in narrow places of the window designs
// (axis values beside the plots, isotope lists): condensed DejaVu Sans, so
// that a top of eight digits fits where the design leaves 40 pixels.

namespace tarvik {

inline constexpr const char* kNarrowFontFamily = "DejaVu Sans Condensed";

}  // namespace tarvik
