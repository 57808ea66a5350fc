#pragma once
// Window geometry is written in twips, as the window designs give it:
// 15 twips to a logical pixel.

#include <cmath>

namespace tarvik {

inline constexpr double kTwipsPerPixel = 15.0;

inline int to_pixels(double twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }
inline double to_twips(double pixels) { return pixels * kTwipsPerPixel; }

// Left, top, width and height in twips, relative to the container.
struct TwipRect {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

}  // namespace tarvik
