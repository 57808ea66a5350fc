#pragma once
// Drawing on a picture box or on a window's surface, in the twips of that
// canvas: origin at the top left corner, y growing downwards. Drawing adds to
// what the canvas shows until it is cleared. The canvas keeps the state the
// drawing calls use: line width, line style, drawing colour and font.

#include <optional>
#include <string>
#include <vector>

#include "core/base/colours.h"
#include "forms/draw_command.h"

namespace tarvik {

class CanvasWidget;

class Canvas {
public:
    explicit Canvas(CanvasWidget& widget);

    // Removes every drawing; the canvas shows its back colour (and picture).
    void cls();
    // Without a colour the drawing colour is used.
    void line(double x1, double y1, double x2, double y2, std::optional<Rgb> colour = {});
    void box(double x1, double y1, double x2, double y2, std::optional<Rgb> colour = {});
    void filled_box(double x1, double y1, double x2, double y2, std::optional<Rgb> colour = {});
    void circle(double x, double y, double radius, std::optional<Rgb> colour = {});
    // Lines through the points of each run, with one pen: a whole curve in one drawing.
    void polyline(Polyline polyline, std::optional<Rgb> colour = {});
    // An empty polyline to fill, with the storage of one the canvas drew
    // before it was last cleared: redrawing long curves allocates nothing.
    Polyline spare_polyline();
    // Text in the drawing colour and the canvas font, its top left corner at (x, y).
    void print(double x, double y, const std::string& text);

    int draw_width() const { return draw_width_; }
    void set_draw_width(int pixels) { draw_width_ = pixels; }
    LineStyle draw_style() const { return draw_style_; }
    void set_draw_style(LineStyle style) { draw_style_ = style; }
    Rgb fore_colour() const { return fore_colour_; }
    void set_fore_colour(Rgb colour) { fore_colour_ = colour; }
    Rgb back_colour() const;
    void set_back_colour(Rgb colour);
    double font_size() const { return font_size_; }
    void set_font_size(double points) { font_size_ = points; }
    bool font_bold() const { return font_bold_; }
    void set_font_bold(bool bold) { font_bold_ = bold; }

    const std::vector<DrawCommand>& commands() const;
    // What the canvas shows, controls placed on it included.
    bool save_png(const std::string& path) const;

private:
    DrawCommand styled(DrawCommand::Kind kind, std::optional<Rgb> colour) const;
    void add_between(DrawCommand::Kind kind, double x1, double y1, double x2, double y2, std::optional<Rgb> colour);

    CanvasWidget& widget_;
    int draw_width_ = 1;
    LineStyle draw_style_ = LineStyle::Solid;
    Rgb fore_colour_;
    double font_size_;
    bool font_bold_ = false;
};

}  // namespace tarvik
