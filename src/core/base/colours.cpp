/*
 * Maps palette numbers and &HBBGGRR words to exact RGB.
 */
#include "core/base/colours.h"

#include <array>

namespace tarvik {

namespace {
constexpr std::array<Rgb, 16> kPalette = {{
    {0, 0, 0},       {0, 0, 128},     {0, 128, 0},     {0, 128, 128},
    {128, 0, 0},     {128, 0, 128},   {128, 128, 0},   {192, 192, 192},
    {128, 128, 128}, {0, 0, 255},     {0, 255, 0},     {0, 255, 255},
    {255, 0, 0},     {255, 0, 255},   {255, 255, 0},   {255, 255, 255},
}};
}  // namespace

// The cast to unsigned makes negatives wrap as well: 17 gives entry 1, {0,0,128}, and -1 becomes
// the largest unsigned value, whose remainder by 16 is 15, white.
Rgb palette_colour(int number) {
    return kPalette[static_cast<unsigned>(number) % kPalette.size()];
}

// Each byte is masked out in turn, low byte first: 0x00FF8000 gives r 0, g 128, b 255.
Rgb colour_from_bgr(std::uint32_t bbggrr) {
    return {static_cast<std::uint8_t>(bbggrr & 0xFF), static_cast<std::uint8_t>((bbggrr >> 8) & 0xFF),
            static_cast<std::uint8_t>((bbggrr >> 16) & 0xFF)};
}

}  // namespace tarvik
