#pragma once
// Points, sizes, margins and rectangles of the screen in pixels, for the
// window policy, which knows no window toolkit.

#include <algorithm>

namespace tarvik {

struct Point {
    int x = 0, y = 0;
    friend bool operator==(const Point&, const Point&) = default;
    friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
};

struct Size {
    int width = 0, height = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

// What lies around a client on each side: a frame and its title bar.
struct Margins {
    int left = 0, top = 0, right = 0, bottom = 0;
    friend bool operator==(const Margins&, const Margins&) = default;
    Size added() const { return {left + right, top + bottom}; }
};

struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(const Rect&, const Rect&) = default;

    Point top_left() const { return {x, y}; }
    Size size() const { return {width, height}; }
    Rect moved_to(Point p) const { return {p.x, p.y, width, height}; }
    Rect grown_by(const Margins& m) const {
        return {x - m.left, y - m.top, width + m.left + m.right, height + m.top + m.bottom};
    }
    Rect shrunk_by(const Margins& m) const {
        return {x + m.left, y + m.top, width - m.left - m.right, height - m.top - m.bottom};
    }
    bool contains(const Rect& r) const {
        return r.x >= x && r.y >= y && r.x + r.width <= x + width && r.y + r.height <= y + height;
    }
    // The pixels `r` shares with this rectangle.
    long long shared_area(const Rect& r) const {
        const int w = std::min(x + width, r.x + r.width) - std::max(x, r.x);
        const int h = std::min(y + height, r.y + r.height) - std::max(y, r.y);
        return w > 0 && h > 0 ? static_cast<long long>(w) * h : 0;
    }
};

inline Rect rect_at(Point p, Size s) { return {p.x, p.y, s.width, s.height}; }

}  // namespace tarvik
