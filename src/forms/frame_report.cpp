#include "forms/frame_report.h"

#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace tarvik {

namespace {

xcb_connection_t* x_connection() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <class T>
using Reply = std::unique_ptr<T, FreeReply>;

struct Atoms {
    xcb_atom_t frame_extents, supporting_wm_check, supported;
};

// Asked of the X server once: the program has one connection.
const Atoms& atoms(xcb_connection_t* x) {
    static const Atoms known = [x] {
        const std::array<const char*, 3> names = {"_NET_FRAME_EXTENTS", "_NET_SUPPORTING_WM_CHECK", "_NET_SUPPORTED"};
        std::array<xcb_intern_atom_cookie_t, 3> asked{};
        for (std::size_t k = 0; k < names.size(); ++k)
            asked[k] = xcb_intern_atom(x, 0, static_cast<std::uint16_t>(std::strlen(names[k])), names[k]);
        std::array<xcb_atom_t, 3> found{};
        for (std::size_t k = 0; k < names.size(); ++k) {
            const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(x, asked[k], nullptr));
            found[k] = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
        }
        return Atoms{found[0], found[1], found[2]};
    }();
    return known;
}

// The 32-bit values of a property of `window`, all of them; none where the
// window or the property is not there.
std::vector<std::uint32_t> values(xcb_connection_t* x, xcb_window_t window, xcb_atom_t property, xcb_atom_t type) {
    constexpr std::uint32_t kPart = 256;  // values asked for at a time
    std::vector<std::uint32_t> read;
    for (;;) {
        xcb_generic_error_t* error = nullptr;
        const auto offset = static_cast<std::uint32_t>(read.size());
        const Reply<xcb_get_property_reply_t> reply(
            xcb_get_property_reply(x, xcb_get_property(x, 0, window, property, type, offset, kPart), &error));
        std::free(error);
        if (!reply || reply->type != type || reply->format != 32) return {};
        const auto* data = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
        read.insert(read.end(), data, data + xcb_get_property_value_length(reply.get()) / 4);
        if (reply->bytes_after == 0) return read;
    }
}

xcb_window_t root_of(xcb_connection_t* x, xcb_window_t window) {
    const Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(x, xcb_query_tree(x, window), nullptr));
    return tree ? tree->root : xcb_window_t{XCB_WINDOW_NONE};
}

// The check window of the window manager that runs; none where none does.
xcb_window_t running_manager(xcb_connection_t* x, xcb_window_t root) {
    const xcb_atom_t check = atoms(x).supporting_wm_check;
    const std::vector<std::uint32_t> manager = values(x, root, check, XCB_ATOM_WINDOW);
    // Its check window names itself while the window manager lives; one that
    // has ended may have left the root's properties behind.
    if (manager.size() != 1 || values(x, manager[0], check, XCB_ATOM_WINDOW) != manager) return XCB_WINDOW_NONE;
    return manager[0];
}

// The window manager that runs says that it reports the frames it draws.
bool frames_are_reported(xcb_connection_t* x, xcb_window_t root) {
    const std::vector<std::uint32_t> supported = values(x, root, atoms(x).supported, XCB_ATOM_ATOM);
    return std::find(supported.begin(), supported.end(), atoms(x).frame_extents) != supported.end();
}

FrameReport margins(const QMargins& m, bool from_window_tree = false) {
    return {{m.left(), m.top(), m.right(), m.bottom()}, from_window_tree};
}

}  // namespace

FrameWatch::FrameWatch(const QWidget& window, std::function<void()> changed)
    : window_(window), changed_(std::move(changed)) {
    if (x_connection() == nullptr) return;
    QCoreApplication::instance()->installNativeEventFilter(this);
}

std::optional<FrameReport> FrameWatch::frame() {
    xcb_connection_t* x = x_connection();
    if (x == nullptr) return margins(window_.windowHandle()->frameMargins());
    const auto id = static_cast<xcb_window_t>(window_.internalWinId());
    const xcb_window_t root = root_of(x, id);
    const xcb_window_t manager = running_manager(x, root);
    if (manager == XCB_WINDOW_NONE) return FrameReport{};
    // A window manager that does not report its frames: the window tree.
    if (!frames_are_reported(x, root)) return margins(window_.windowHandle()->frameMargins(), true);
    // A report left by a window manager that has ended or given way counts for nothing.
    if (reporter_ != manager) return std::nullopt;
    // Left, right, top, bottom; while the window manager rebuilds a frame
    // that it has reported, its last report stands.
    const std::vector<std::uint32_t> extents = values(x, id, atoms(x).frame_extents, XCB_ATOM_CARDINAL);
    if (extents.size() == 4)
        reported_ = QMargins(static_cast<int>(extents[0]), static_cast<int>(extents[2]), static_cast<int>(extents[1]),
                             static_cast<int>(extents[3]));
    if (!reported_) return std::nullopt;
    return margins(*reported_);
}

std::optional<Point> FrameWatch::shown_at() const {
    const QWindow& handle = *window_.windowHandle();
    xcb_connection_t* x = x_connection();
    if (x == nullptr) return handle.isExposed() ? std::optional<Point>(Point{handle.x(), handle.y()}) : std::nullopt;
    const auto id = static_cast<xcb_window_t>(window_.internalWinId());
    const Reply<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(x, xcb_get_window_attributes(x, id), nullptr));
    if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE) return std::nullopt;
    const Reply<xcb_translate_coordinates_reply_t> place(
        xcb_translate_coordinates_reply(x, xcb_translate_coordinates(x, id, root_of(x, id), 0, 0), nullptr));
    if (!place) return std::nullopt;
    return Point{place->dst_x, place->dst_y};
}

bool FrameWatch::nativeEventFilter(const QByteArray& type, void* message, qintptr*) {
    if (type != "xcb_generic_event_t") return false;
    xcb_connection_t* x = x_connection();
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    const auto id = static_cast<xcb_window_t>(window_.internalWinId());
    switch (event->response_type & 0x7f) {
        case XCB_PROPERTY_NOTIFY: {
            const auto* property = reinterpret_cast<const xcb_property_notify_event_t*>(event);
            if (property->window == id && property->atom == atoms(x).frame_extents) {
                reporter_ = running_manager(x, root_of(x, id));
                changed_();
            } else if (property->atom == atoms(x).supporting_wm_check && property->window == root_of(x, id)) {
                // A window manager starts: the window's report is not its own.
                reporter_ = XCB_WINDOW_NONE;
                reported_.reset();
                changed_();
            }
            break;
        }
        case XCB_REPARENT_NOTIFY:
            if (reinterpret_cast<const xcb_reparent_notify_event_t*>(event)->window == id) changed_();
            break;
        case XCB_CONFIGURE_NOTIFY:
            if (reinterpret_cast<const xcb_configure_notify_event_t*>(event)->window == id) changed_();
            break;
        default:
            break;
    }
    return false;
}

}  // namespace tarvik
