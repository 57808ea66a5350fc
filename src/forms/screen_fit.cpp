#include "forms/screen_fit.h"

#include <algorithm>

namespace tarvik {

WindowFit fit_window(Size asked, int menu_bar, Size decoration, Size free) {
    const Size room{free.width - decoration.width, free.height - decoration.height};
    if (asked.width <= room.width && asked.height <= room.height) return {asked, Size{0, 0}};
    return {room, Size{asked.width, asked.height - menu_bar}};
}

Point centred_on(const Rect& free, Size outer) {
    return {free.x + std::max(0, (free.width - outer.width) / 2),
            free.y + std::max(0, (free.height - outer.height) / 2)};
}

Point kept_on(const Rect& free, const Rect& outer) {
    const auto within = [](int at, int start, int room, int size) {
        return std::clamp(at, start, std::max(start, start + room - size));
    };
    return {within(outer.x, free.x, free.width, outer.width), within(outer.y, free.y, free.height, outer.height)};
}

}  // namespace tarvik
