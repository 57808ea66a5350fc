#include "forms/screen_fit.h"

#include <algorithm>

namespace tarvik {

WindowFit fit_window(QSize asked, int menu_bar, QSize decoration, QSize free) {
    const QSize room = free - decoration;
    if (asked.boundedTo(room) == asked) return {asked, QSize(0, 0)};
    return {room, QSize(asked.width(), asked.height() - menu_bar)};
}

QPoint centred_on(const QRect& free, QSize outer) {
    return {free.left() + std::max(0, (free.width() - outer.width()) / 2),
            free.top() + std::max(0, (free.height() - outer.height()) / 2)};
}

QPoint kept_on(const QRect& free, const QRect& outer) {
    const auto within = [](int at, int start, int room, int size) {
        return std::clamp(at, start, std::max(start, start + room - size));
    };
    return {within(outer.left(), free.left(), free.width(), outer.width()),
            within(outer.top(), free.top(), free.height(), outer.height())};
}

}  // namespace tarvik
