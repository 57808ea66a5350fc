#pragma once
// Colours between the program's RGB values and Qt.

#include <QColor>

#include "core/base/colours.h"

namespace tarvik {

// The platform's "button face", the default background of forms, boxes and
// fixed grid cells.
inline constexpr Rgb kButtonFace{240, 240, 240};
inline constexpr Rgb kWindowBackground{255, 255, 255};
inline constexpr Rgb kWindowText{0, 0, 0};

inline QColor to_qcolor(Rgb colour) { return QColor(colour.r, colour.g, colour.b); }

}  // namespace tarvik
