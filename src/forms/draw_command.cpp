#include "forms/draw_command.h"

namespace tarvik {

void Polyline::add(double x, double y) {
    if (!open_) {
        runs_.push_back(0);
        open_ = true;
    }
    points_.push_back({x, y});
    ++runs_.back();
}

void Polyline::add_line(double x1, double y1, double x2, double y2) {
    break_run();
    add(x1, y1);
    add(x2, y2);
    break_run();
}

void Polyline::append(const Polyline& other) {
    points_.insert(points_.end(), other.points_.begin(), other.points_.end());
    runs_.insert(runs_.end(), other.runs_.begin(), other.runs_.end());
    open_ = false;
}

std::vector<DrawCommand> as_segments(const std::vector<DrawCommand>& commands) {
    std::vector<DrawCommand> segments;
    for (const DrawCommand& command : commands) {
        if (command.kind != DrawCommand::Kind::Polyline) {
            segments.push_back(command);
            continue;
        }
        DrawCommand line;
        line.colour = command.colour;
        line.width = command.width;
        line.style = command.style;
        const std::vector<TwipPoint>& points = command.polyline.points();
        std::size_t first = 0;
        for (const int run : command.polyline.runs()) {
            for (std::size_t k = first + 1; k < first + static_cast<std::size_t>(run); ++k) {
                line.x1 = points[k - 1].x;
                line.y1 = points[k - 1].y;
                line.x2 = points[k].x;
                line.y2 = points[k].y;
                segments.push_back(line);
            }
            first += static_cast<std::size_t>(run);
        }
    }
    return segments;
}

}  // namespace tarvik
