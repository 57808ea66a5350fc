/*
 * Turns drawing calls into DrawCommand records and hands each to the CanvasWidget, which stores
 * and renders them. Each record is stamped with the canvas's current pen width, style, colour and
 * font. The widget owns the command list, while the canvas keeps only the drawing state, so a
 * state change affects later commands only. Clearing goes through the widget, which keeps polyline
 * storage for spare_polyline to hand back.
 */
#include "forms/canvas.h"

#include <QPixmap>

#include "forms/canvas_widget.h"

namespace tarvik {

// The font size starts from the widget's font, so text prints at that size until set_font_size
// changes it.
Canvas::Canvas(CanvasWidget& widget) : widget_(widget), font_size_(widget.font().pointSizeF()) {}

void Canvas::cls() { widget_.clear(); }

DrawCommand Canvas::styled(DrawCommand::Kind kind, std::optional<Rgb> colour) const {
    DrawCommand command;
    command.kind = kind;
    // An explicit colour applies to this one command and leaves fore_colour_ unchanged.
    command.colour = colour.value_or(fore_colour_);
    command.width = draw_width_;
    command.style = draw_style_;
    return command;
}

void Canvas::add_between(DrawCommand::Kind kind, double x1, double y1, double x2, double y2,
                         std::optional<Rgb> colour) {
    DrawCommand command = styled(kind, colour);
    command.x1 = x1;
    command.y1 = y1;
    command.x2 = x2;
    command.y2 = y2;
    widget_.add(std::move(command));
}

void Canvas::line(double x1, double y1, double x2, double y2, std::optional<Rgb> colour) {
    add_between(DrawCommand::Kind::Line, x1, y1, x2, y2, colour);
}

void Canvas::box(double x1, double y1, double x2, double y2, std::optional<Rgb> colour) {
    add_between(DrawCommand::Kind::Box, x1, y1, x2, y2, colour);
}

void Canvas::filled_box(double x1, double y1, double x2, double y2, std::optional<Rgb> colour) {
    add_between(DrawCommand::Kind::FilledBox, x1, y1, x2, y2, colour);
}

void Canvas::circle(double x, double y, double radius, std::optional<Rgb> colour) {
    DrawCommand command = styled(DrawCommand::Kind::Circle, colour);
    command.x1 = x;
    command.y1 = y;
    command.radius = radius;
    widget_.add(std::move(command));
}

void Canvas::polyline(Polyline polyline, std::optional<Rgb> colour) {
    DrawCommand command = styled(DrawCommand::Kind::Polyline, colour);
    command.polyline = std::move(polyline);
    widget_.add(std::move(command));
}

Polyline Canvas::spare_polyline() { return widget_.take_spare_polyline(); }

void Canvas::print(double x, double y, const std::string& text) {
    // Text takes no colour argument, so print always uses the drawing colour.
    DrawCommand command = styled(DrawCommand::Kind::Text, {});
    command.x1 = x;
    command.y1 = y;
    command.text = text;
    command.font_size = font_size_;
    command.font_bold = font_bold_;
    widget_.add(std::move(command));
}

Rgb Canvas::back_colour() const { return widget_.background(); }

void Canvas::set_back_colour(Rgb colour) { widget_.set_background(colour); }

const std::vector<DrawCommand>& Canvas::commands() const { return widget_.commands(); }

// grab renders the widget, including its child controls, into a pixmap. The result is whether Qt
// could write the PNG file.
bool Canvas::save_png(const std::string& path) const {
    return widget_.grab().save(QString::fromStdString(path), "PNG");
}

}  // namespace tarvik
