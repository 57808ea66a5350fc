#pragma once
// Colours as the plots and grids name them: the 16 palette numbers and the
// platform's &HBBGGRR values, both mapped to exact RGB.

#include <cstdint>

namespace tarvik {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// Palette colour 0..15; other numbers wrap modulo 16 rather than fail.
Rgb palette_colour(int number);

// A colour written as &HBBGGRR: blue in the high byte, red in the low byte.
Rgb colour_from_bgr(std::uint32_t bbggrr);

}  // namespace tarvik
