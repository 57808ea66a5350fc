#pragma once
// Windows as the X server holds them, read over the test's own connection:
// where a window manager framed a window and where it put it, the window a
// process shows, and its frame once nothing moves it any more.

#include <sys/types.h>
#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QRect>
#include <QThread>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "window_manager/x_reply.h"

namespace tarvik::testing {

inline xcb_connection_t* connection() {
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

inline xcb_window_t root() { return xcb_setup_roots_iterator(xcb_get_setup(connection())).data->root; }

inline bool viewable(xcb_window_t window) {
    const Reply<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(connection(), xcb_get_window_attributes(connection(), window), nullptr));
    return attributes.get && attributes.get->map_state == XCB_MAP_STATE_VIEWABLE;
}

// The window's own client area on the screen.
inline QRect client_on_server(xcb_window_t window) {
    const Reply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(connection(), xcb_get_geometry(connection(), window), nullptr));
    const Reply<xcb_translate_coordinates_reply_t> place(xcb_translate_coordinates_reply(
        connection(), xcb_translate_coordinates(connection(), window, root(), 0, 0), nullptr));
    if (!geometry.get || !place.get) return {};
    return {place.get->dst_x, place.get->dst_y, geometry.get->width, geometry.get->height};
}

// The frame window that the window manager has put around `window`, or the
// window itself where no window manager framed it; nothing while it is not
// shown on the screen.
inline std::optional<QRect> frame_on_server(xcb_window_t window) {
    xcb_window_t framed = window;
    for (;;) {
        const Reply<xcb_query_tree_reply_t> tree(
            xcb_query_tree_reply(connection(), xcb_query_tree(connection(), framed), nullptr));
        if (!tree.get) return std::nullopt;
        if (tree.get->parent == tree.get->root) break;
        framed = tree.get->parent;
    }
    if (!viewable(framed)) return std::nullopt;
    if (framed == window) return client_on_server(window);
    const Reply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(connection(), xcb_get_geometry(connection(), framed), nullptr));
    if (!geometry.get) return std::nullopt;
    const int border = geometry.get->border_width;
    return QRect(geometry.get->x, geometry.get->y, geometry.get->width + 2 * border, geometry.get->height + 2 * border);
}

// The window that the process `pid` shows on the screen, by the process
// that Qt names on each of its windows; none while it shows none.
inline std::optional<xcb_window_t> shown_window_of(pid_t pid, xcb_window_t under = XCB_WINDOW_NONE) {
    if (under == XCB_WINDOW_NONE) under = root();
    const Reply<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(connection(), xcb_query_tree(connection(), under), nullptr));
    if (!tree.get) return std::nullopt;
    const xcb_window_t* children = xcb_query_tree_children(tree.get);
    const xcb_atom_t process = atom(connection(), "_NET_WM_PID");
    for (int k = 0; k < xcb_query_tree_children_length(tree.get); ++k) {
        if (!viewable(children[k])) continue;
        const Reply<xcb_get_property_reply_t> named(xcb_get_property_reply(
            connection(), xcb_get_property(connection(), 0, children[k], process, XCB_ATOM_CARDINAL, 0, 1), nullptr));
        if (named.get && xcb_get_property_value_length(named.get) == 4 &&
            *static_cast<const std::uint32_t*>(xcb_get_property_value(named.get)) == static_cast<std::uint32_t>(pid))
            return children[k];
        // A window manager's frame holds the window it frames.
        if (const std::optional<xcb_window_t> inside = shown_window_of(pid, children[k])) return inside;
    }
    return std::nullopt;
}

// Runs the test's own events for a while, as the program would.
inline void let_events_run(std::chrono::milliseconds time) {
    const auto until = std::chrono::steady_clock::now() + time;
    while (std::chrono::steady_clock::now() < until) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
}

// Runs the test's own events until `reached` holds, within `limit`; whether
// it holds. A test waits so for exactly what it then reads: a wait for one
// event and a read of another that comes later fails on a busy machine.
inline bool wait_until(const std::function<bool()>& reached,
                       std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (!reached()) {
        if (std::chrono::steady_clock::now() >= until) return false;
        let_events_run(std::chrono::milliseconds(20));
    }
    return true;
}

// The frame of `window` once it is shown and neither the window manager nor
// the program moves it any more (the same for half a second), within 20 s.
inline std::optional<QRect> settled_frame_on_server(xcb_window_t window) {
    using namespace std::chrono;
    const auto until = steady_clock::now() + seconds(20);
    std::optional<QRect> last;
    auto since = steady_clock::now();
    while (steady_clock::now() < until) {
        let_events_run(milliseconds(20));
        const std::optional<QRect> now = frame_on_server(window);
        if (now != last) {
            last = now;
            since = steady_clock::now();
        } else if (last && steady_clock::now() - since > milliseconds(500)) {
            return last;
        }
    }
    return std::nullopt;
}

// The frame of `window` once it has settled and is `expected`; where it
// does not come there within 20 s, the frame last seen. A window that has
// stood still for half a second may still be moved by a busy window manager.
inline std::optional<QRect> frame_settled_at(xcb_window_t window, const QRect& expected) {
    std::optional<QRect> frame = settled_frame_on_server(window);
    wait_until([&] { return (frame = frame_on_server(window)) == expected; }, std::chrono::seconds(20));
    return frame;
}

inline std::string describe(const QRect& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
}

}  // namespace tarvik::testing
