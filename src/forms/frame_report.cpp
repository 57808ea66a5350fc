#include "forms/frame_report.h"

#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <algorithm>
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

xcb_atom_t atom(xcb_connection_t* x, const char* name) {
    const Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(x, xcb_intern_atom(x, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The 32-bit values of a property of `window`; none where the window or the
// property is not there.
std::vector<std::uint32_t> values(xcb_connection_t* x, xcb_window_t window, xcb_atom_t property, xcb_atom_t type) {
    xcb_generic_error_t* error = nullptr;
    const Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(x, xcb_get_property(x, 0, window, property, type, 0, 64), &error));
    std::free(error);
    if (!reply || reply->type != type || reply->format != 32) return {};
    const auto* data = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    return {data, data + xcb_get_property_value_length(reply.get()) / 4};
}

xcb_window_t root_of(xcb_connection_t* x, xcb_window_t window) {
    const Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(x, xcb_query_tree(x, window), nullptr));
    return tree ? tree->root : xcb_window_t{XCB_WINDOW_NONE};
}

// A window manager runs and says that it reports the frames it draws.
bool frames_are_reported(xcb_connection_t* x, xcb_window_t root, xcb_atom_t frame_extents) {
    const xcb_atom_t check = atom(x, "_NET_SUPPORTING_WM_CHECK");
    const std::vector<std::uint32_t> manager = values(x, root, check, XCB_ATOM_WINDOW);
    // Its check window names itself while the window manager lives; one that
    // has ended may have left the root's properties behind.
    if (manager.size() != 1 || values(x, manager[0], check, XCB_ATOM_WINDOW) != manager) return false;
    const std::vector<std::uint32_t> supported = values(x, root, atom(x, "_NET_SUPPORTED"), XCB_ATOM_ATOM);
    return std::find(supported.begin(), supported.end(), frame_extents) != supported.end();
}

}  // namespace

std::optional<QMargins> reported_frame(const QWidget& window) {
    xcb_connection_t* x = x_connection();
    if (x == nullptr) return window.windowHandle()->frameMargins();
    const auto id = static_cast<xcb_window_t>(window.internalWinId());
    const xcb_atom_t frame_extents = atom(x, "_NET_FRAME_EXTENTS");
    // A report left on the window by a window manager that has ended counts for nothing.
    if (!frames_are_reported(x, root_of(x, id), frame_extents)) return window.windowHandle()->frameMargins();
    // Left, right, top, bottom.
    const std::vector<std::uint32_t> extents = values(x, id, frame_extents, XCB_ATOM_CARDINAL);
    if (extents.size() != 4) return std::nullopt;
    return QMargins(static_cast<int>(extents[0]), static_cast<int>(extents[2]), static_cast<int>(extents[1]),
                    static_cast<int>(extents[3]));
}

FrameWatch::FrameWatch(const QWidget& window, std::function<void()> changed)
    : window_(window), changed_(std::move(changed)) {
    xcb_connection_t* x = x_connection();
    if (x == nullptr) return;
    frame_atom_ = atom(x, "_NET_FRAME_EXTENTS");
    QCoreApplication::instance()->installNativeEventFilter(this);
}

bool FrameWatch::nativeEventFilter(const QByteArray& type, void* message, qintptr*) {
    if (type != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    const auto id = static_cast<xcb_window_t>(window_.internalWinId());
    switch (event->response_type & 0x7f) {
        case XCB_PROPERTY_NOTIFY: {
            const auto* property = reinterpret_cast<const xcb_property_notify_event_t*>(event);
            if (property->window == id && property->atom == frame_atom_) changed_();
            break;
        }
        case XCB_REPARENT_NOTIFY:
            if (reinterpret_cast<const xcb_reparent_notify_event_t*>(event)->window == id) changed_();
            break;
        default: break;
    }
    return false;
}

}  // namespace tarvik
