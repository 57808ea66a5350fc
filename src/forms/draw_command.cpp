#include "forms/draw_command.h"

namespace tarvik {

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
        const auto add = [&](const TwipPoint& from, const TwipPoint& to) {
            line.x1 = from.x;
            line.y1 = from.y;
            line.x2 = to.x;
            line.y2 = to.y;
            segments.push_back(line);
        };
        const Polyline& polyline = command.polyline;
        const std::vector<TwipPoint>& points = polyline.points();
        std::size_t first = 0;
        for (const int run : polyline.runs()) {
            for (std::size_t k = first + 1; k < first + static_cast<std::size_t>(run); ++k)
                add(points[k - 1], points[k]);
            first += static_cast<std::size_t>(run);
        }
        if (!polyline.has_marks()) continue;
        first = 0;
        for (const int run : polyline.runs()) {
            for (std::size_t k = first + 1; k < first + static_cast<std::size_t>(run); ++k) {
                add({points[k].x, points[k].y - polyline.mark_above()},
                    {points[k].x, points[k].y + polyline.mark_below()});
            }
            first += static_cast<std::size_t>(run);
        }
    }
    return segments;
}

}  // namespace tarvik
