#include "settings/import_example.h"

#include <array>
#include <string>

#include "forms/picture_box.h"

namespace tarvik {
namespace {

using Line = std::array<const char*, 5>;

constexpr std::array<Line, 8> kExample = {{
    {"Zircon 91500, spot 9", "", "", "", ""},
    {"Sample", "Time", "Si29", "Zr90", "U238"},
    {"", "[s]", "[cps]", "[cps]", "[cps]"},
    {"laser 30 um, 5 Hz", "", "", "", ""},
    {"He 0.8 l/min", "", "", "", ""},
    {"91500-9", "0.31", "1520", "88310", "2415"},
    {"91500-9", "0.62", "1480", "90102", "2390"},
    {"91500-9", "0.93", "1511", "89544", "2402"},
}};

constexpr double kNumberLeft = 60, kTableLeft = 300, kTop = 120, kLinePitch = 300;
constexpr double kFirstColumnWidth = 780, kColumnPitch = 600;
constexpr double kFontPoints = 7.5;

constexpr Rgb kRed{255, 0, 0}, kBlue{128, 128, 255}, kGreen{0, 128, 0}, kGrey{128, 128, 128}, kBlack{0, 0, 0};

double column_left(std::size_t c) {
    return c == 0 ? kTableLeft : kTableLeft + kFirstColumnWidth + static_cast<double>(c - 1) * kColumnPitch;
}

double line_middle(int line) { return kTop + (line - 1) * kLinePitch + kLinePitch / 2; }

// An arrow from (x1, y1) to its head at (x2, y2), pointing left or up.
void arrow(Canvas& canvas, double x1, double y1, double x2, double y2, Rgb colour) {
    canvas.line(x1, y1, x2, y2, colour);
    if (y1 == y2) {
        canvas.line(x2, y2, x2 + 90, y2 - 60, colour);
        canvas.line(x2, y2, x2 + 90, y2 + 60, colour);
    } else {
        canvas.line(x2, y2, x2 - 60, y2 + 90, colour);
        canvas.line(x2, y2, x2 + 60, y2 + 90, colour);
    }
}

}  // namespace

void draw_import_example(PictureBox& picture) {
    picture.set_back_colour({255, 255, 255});
    picture.set_border(true);
    Canvas& canvas = picture.canvas();
    canvas.cls();
    canvas.set_font_size(kFontPoints);
    for (std::size_t k = 0; k < kExample.size(); ++k) {
        const double top = kTop + static_cast<double>(k) * kLinePitch;
        canvas.set_fore_colour(kGrey);
        canvas.print(kNumberLeft, top, std::to_string(k + 1));
        canvas.set_fore_colour(kBlack);
        for (std::size_t c = 0; c < kExample[k].size(); ++c) canvas.print(column_left(c), top, kExample[k][c]);
    }
    // The isotope names and the first time slice, marked from the right and
    // named in the free part of the line above.
    const double right = column_left(5);
    arrow(canvas, right + 540, line_middle(2), right + 60, line_middle(2), kRed);
    arrow(canvas, right + 540, line_middle(6), right + 60, line_middle(6), kBlue);
    canvas.set_fore_colour(kRed);
    canvas.print(column_left(3), kTop, "name of isotopes");
    canvas.set_fore_colour(kBlue);
    canvas.print(column_left(3), kTop + 4 * kLinePitch, "first time slice");
    // The first isotope column, marked from below.
    const double column3 = column_left(2) + 180;
    const double below = kTop + static_cast<double>(kExample.size()) * kLinePitch;
    arrow(canvas, column3, below + 450, column3, below + 30, kGreen);
    canvas.set_fore_colour(kGreen);
    canvas.print(column3 + 150, below + 180, "first isotope");
}

}  // namespace tarvik
