// A window manager for the window tests, small enough to read whole, that
// frames windows when and as a test tells it to.
//
// A test asks for frames by setting the property _TARVIK_TEST_FRAME on the
// root window: four cardinals, the frame's left, right, top and bottom. Each
// setting of it frames every window anew with those sizes, and reports them
// on the window in _NET_FRAME_EXTENTS as window managers do. A window shown
// while the property is not set, or with "--late" whatever it holds, is
// taken over without a frame until the next setting: into a frame window of
// 1 x 1 pixel that is not shown, the window itself mapped in it, and nothing
// reported; the state a busy window manager leaves a window in between
// taking it over and framing it. With "--late" that frame window waits in
// the screen's top left corner, where openbox makes its frames, until it
// frames the window where asked. Windows already shown when it starts are
// taken over and framed at once where the property is set.
//
// Windows keep the place asked for their client (static gravity), as Qt asks;
// with "--misplace", which frames windows as openbox does until a test asks
// for other frames, a window's first placement, when it is shown, puts its
// client half past the screen's right edge and its title bar partly above
// the screen, away from the corner and from the middle; later requests are
// granted. It maximises no window: one shown maximised keeps its place.
//
// It lists _NET_FRAME_EXTENTS among the hints it supports after 64 others,
// as window managers with many hints do, and 256 more of its own, so that a
// client reading the list 256 at a time must read on to find it.
//
// Usage: scripted_window_manager [--late|--misplace] READY_FILE
// READY_FILE is made once the window manager manages the screen. It ends with
// the X server or on SIGTERM.

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "window_manager/x_reply.h"

namespace {

// The hints it says it supports besides _NET_FRAME_EXTENTS, which comes after
// them and after kOwnHints more.
const char* const kOtherHints[] = {
    "_NET_SUPPORTING_WM_CHECK",
    "_NET_WM_FULL_PLACEMENT",
    "_NET_CURRENT_DESKTOP",
    "_NET_NUMBER_OF_DESKTOPS",
    "_NET_DESKTOP_GEOMETRY",
    "_NET_DESKTOP_VIEWPORT",
    "_NET_ACTIVE_WINDOW",
    "_NET_WORKAREA",
    "_NET_CLIENT_LIST",
    "_NET_CLIENT_LIST_STACKING",
    "_NET_DESKTOP_NAMES",
    "_NET_CLOSE_WINDOW",
    "_NET_DESKTOP_LAYOUT",
    "_NET_SHOWING_DESKTOP",
    "_NET_WM_NAME",
    "_NET_WM_VISIBLE_NAME",
    "_NET_WM_ICON_NAME",
    "_NET_WM_VISIBLE_ICON_NAME",
    "_NET_WM_DESKTOP",
    "_NET_WM_STRUT",
    "_NET_WM_STRUT_PARTIAL",
    "_NET_WM_ICON",
    "_NET_WM_ICON_GEOMETRY",
    "_NET_WM_WINDOW_TYPE",
    "_NET_WM_WINDOW_TYPE_DESKTOP",
    "_NET_WM_WINDOW_TYPE_DOCK",
    "_NET_WM_WINDOW_TYPE_TOOLBAR",
    "_NET_WM_WINDOW_TYPE_MENU",
    "_NET_WM_WINDOW_TYPE_UTILITY",
    "_NET_WM_WINDOW_TYPE_SPLASH",
    "_NET_WM_WINDOW_TYPE_DIALOG",
    "_NET_WM_WINDOW_TYPE_NORMAL",
    "_NET_WM_ALLOWED_ACTIONS",
    "_NET_WM_WINDOW_OPACITY",
    "_NET_WM_ACTION_MOVE",
    "_NET_WM_ACTION_RESIZE",
    "_NET_WM_ACTION_MINIMIZE",
    "_NET_WM_ACTION_SHADE",
    "_NET_WM_ACTION_MAXIMIZE_HORZ",
    "_NET_WM_ACTION_MAXIMIZE_VERT",
    "_NET_WM_ACTION_FULLSCREEN",
    "_NET_WM_ACTION_CHANGE_DESKTOP",
    "_NET_WM_ACTION_CLOSE",
    "_NET_WM_ACTION_ABOVE",
    "_NET_WM_ACTION_BELOW",
    "_NET_WM_STATE",
    "_NET_WM_STATE_MODAL",
    "_NET_WM_STATE_MAXIMIZED_VERT",
    "_NET_WM_STATE_MAXIMIZED_HORZ",
    "_NET_WM_STATE_SHADED",
    "_NET_WM_STATE_SKIP_TASKBAR",
    "_NET_WM_STATE_SKIP_PAGER",
    "_NET_WM_STATE_HIDDEN",
    "_NET_WM_STATE_FULLSCREEN",
    "_NET_WM_STATE_ABOVE",
    "_NET_WM_STATE_BELOW",
    "_NET_WM_STATE_DEMANDS_ATTENTION",
    "_NET_MOVERESIZE_WINDOW",
    "_NET_WM_MOVERESIZE",
    "_NET_WM_USER_TIME",
    "_NET_REQUEST_FRAME_EXTENTS",
    "_NET_RESTACK_WINDOW",
    "_NET_STARTUP_ID",
    "_NET_WM_SYNC_REQUEST",
    "_NET_WM_SYNC_REQUEST_COUNTER",
    "_NET_WM_PID",
    "_NET_WM_PING",
};

constexpr int kOwnHints = 256;

enum class Mode { Prompt, Late, Misplace };

struct Extents {
    std::uint32_t left, right, top, bottom;
};

using tarvik::testing::Reply;

class ScriptedWindowManager {
public:
    ScriptedWindowManager(xcb_connection_t* x, Mode mode)
        : x_(x), screen_(xcb_setup_roots_iterator(xcb_get_setup(x)).data), root_(screen_->root), mode_(mode) {
        frame_extents_ = atom("_NET_FRAME_EXTENTS");
        test_frame_ = atom("_TARVIK_TEST_FRAME");
    }

    // Takes over the screen: no other window manager may run.
    bool take_screen() {
        const std::uint32_t events =
            XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE;
        if (xcb_generic_error_t* error =
                xcb_request_check(x_, xcb_change_window_attributes_checked(x_, root_, XCB_CW_EVENT_MASK, &events))) {
            std::free(error);
            return false;
        }
        announce();
        frame_ = asked_frame();
        if (!frame_ && mode_ == Mode::Misplace) frame_ = Extents{1, 1, 20, 5};
        adopt_shown_windows();
        xcb_flush(x_);
        return true;
    }

    void run() {
        while (xcb_generic_event_t* event = xcb_wait_for_event(x_)) {
            handle(event);
            std::free(event);
            xcb_flush(x_);
        }
    }

private:
    struct Client {
        xcb_window_t frame;
        // The client's place on the screen and its size.
        std::int16_t x, y;
        std::uint16_t width, height;
        bool framed;
    };

    xcb_atom_t atom(const char* name) { return tarvik::testing::atom(x_, name); }

    void set_cardinals(xcb_window_t window, xcb_atom_t property, xcb_atom_t type, const std::vector<std::uint32_t>& v) {
        xcb_change_property(x_, XCB_PROP_MODE_REPLACE, window, property, type, 32, static_cast<std::uint32_t>(v.size()),
                            v.data());
    }

    // What clients read to know that a window manager runs and reports frames.
    void announce() {
        const xcb_window_t check = xcb_generate_id(x_);
        xcb_create_window(x_, XCB_COPY_FROM_PARENT, check, root_, -1, -1, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                          XCB_COPY_FROM_PARENT, 0, nullptr);
        const xcb_atom_t supporting = atom("_NET_SUPPORTING_WM_CHECK");
        set_cardinals(check, supporting, XCB_ATOM_WINDOW, {check});
        set_cardinals(root_, supporting, XCB_ATOM_WINDOW, {check});
        std::vector<std::uint32_t> hints;
        for (const char* hint : kOtherHints) hints.push_back(atom(hint));
        for (int k = 1; k <= kOwnHints; ++k) hints.push_back(atom(("_TARVIK_TEST_HINT_" + std::to_string(k)).c_str()));
        hints.push_back(frame_extents_);
        set_cardinals(root_, atom("_NET_SUPPORTED"), XCB_ATOM_ATOM, hints);
        check_ = check;
    }

    std::optional<Extents> asked_frame() {
        const Reply<xcb_get_property_reply_t> reply(
            xcb_get_property_reply(x_, xcb_get_property(x_, 0, root_, test_frame_, XCB_ATOM_CARDINAL, 0, 4), nullptr));
        if (!reply.get || reply.get->format != 32 || xcb_get_property_value_length(reply.get) != 16)
            return std::nullopt;
        const auto* v = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get));
        return Extents{v[0], v[1], v[2], v[3]};
    }

    void adopt_shown_windows() {
        const Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(x_, xcb_query_tree(x_, root_), nullptr));
        if (!tree.get) return;
        const xcb_window_t* children = xcb_query_tree_children(tree.get);
        const std::vector<xcb_window_t> windows(children, children + xcb_query_tree_children_length(tree.get));
        for (const xcb_window_t window : windows) {
            const Reply<xcb_get_window_attributes_reply_t> attributes(
                xcb_get_window_attributes_reply(x_, xcb_get_window_attributes(x_, window), nullptr));
            if (window != check_ && attributes.get && !attributes.get->override_redirect &&
                attributes.get->map_state == XCB_MAP_STATE_VIEWABLE)
                manage(window, true);
        }
    }

    // A window shown maximised, which this window manager does not maximise,
    // keeps the place asked for it.
    bool asks_to_be_maximised(xcb_window_t window) {
        const Reply<xcb_get_property_reply_t> state(xcb_get_property_reply(
            x_, xcb_get_property(x_, 0, window, atom("_NET_WM_STATE"), XCB_ATOM_ATOM, 0, 16), nullptr));
        if (!state.get || state.get->format != 32) return false;
        const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(state.get));
        const xcb_atom_t maximised = atom("_NET_WM_STATE_MAXIMIZED_VERT");
        return std::find(atoms, atoms + xcb_get_property_value_length(state.get) / 4, maximised) !=
               atoms + xcb_get_property_value_length(state.get) / 4;
    }

    void manage(xcb_window_t window, bool shown) {
        const Reply<xcb_get_geometry_reply_t> geometry(
            xcb_get_geometry_reply(x_, xcb_get_geometry(x_, window), nullptr));
        if (!geometry.get || clients_.count(window)) return;
        Client client{xcb_generate_id(x_), geometry.get->x,      geometry.get->y,
                      geometry.get->width, geometry.get->height, false};
        if (mode_ == Mode::Misplace && !shown && !asks_to_be_maximised(window)) {
            client.x = static_cast<std::int16_t>(screen_->width_in_pixels - client.width / 2);
            client.y = 10;
        }
        // The window's own requests to move or resize come to the window manager.
        const std::uint32_t frame_values[] = {
            0x3465a4, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT};
        const bool waits_in_the_corner = mode_ == Mode::Late && !shown;
        xcb_create_window(x_, XCB_COPY_FROM_PARENT, client.frame, root_, waits_in_the_corner ? 0 : client.x,
                          waits_in_the_corner ? 0 : client.y, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          XCB_COPY_FROM_PARENT, XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK, frame_values);
        xcb_change_save_set(x_, XCB_SET_MODE_INSERT, window);
        xcb_reparent_window(x_, window, client.frame, 0, 0);
        xcb_map_window(x_, window);
        clients_[window] = client;
        if (frame_ && !(mode_ == Mode::Late && !shown)) give_frame(window);
    }

    void give_frame(xcb_window_t window) {
        Client& c = clients_.at(window);
        const Extents& f = *frame_;
        const std::uint32_t frame_geometry[] = {static_cast<std::uint32_t>(c.x - static_cast<int>(f.left)),
                                                static_cast<std::uint32_t>(c.y - static_cast<int>(f.top)),
                                                c.width + f.left + f.right, c.height + f.top + f.bottom};
        xcb_configure_window(
            x_, c.frame, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT,
            frame_geometry);
        const std::uint32_t client_place[] = {f.left, f.top};
        xcb_configure_window(x_, window, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, client_place);
        set_cardinals(window, frame_extents_, XCB_ATOM_CARDINAL, {f.left, f.right, f.top, f.bottom});
        xcb_map_window(x_, c.frame);
        c.framed = true;
        tell_place(window);
    }

    // What a window manager tells a client it has moved or framed: its place on the screen.
    void tell_place(xcb_window_t window) {
        const Client& c = clients_.at(window);
        xcb_configure_notify_event_t event{};
        event.response_type = XCB_CONFIGURE_NOTIFY;
        event.event = window;
        event.window = window;
        event.x = c.x;
        event.y = c.y;
        event.width = c.width;
        event.height = c.height;
        xcb_send_event(x_, 0, window, XCB_EVENT_MASK_STRUCTURE_NOTIFY, reinterpret_cast<const char*>(&event));
    }

    void configure(const xcb_configure_request_event_t& request) {
        const auto client = clients_.find(request.window);
        if (client == clients_.end()) {
            forward(request);
            return;
        }
        Client& c = client->second;
        if (request.value_mask & XCB_CONFIG_WINDOW_X) c.x = request.x;
        if (request.value_mask & XCB_CONFIG_WINDOW_Y) c.y = request.y;
        if (request.value_mask & XCB_CONFIG_WINDOW_WIDTH) c.width = request.width;
        if (request.value_mask & XCB_CONFIG_WINDOW_HEIGHT) c.height = request.height;
        const std::uint32_t size[] = {c.width, c.height};
        xcb_configure_window(x_, request.window, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, size);
        if (c.framed) {
            give_frame(request.window);
            return;
        }
        // The place is taken when the window is framed.
        if (mode_ != Mode::Late) {
            const std::uint32_t place[] = {static_cast<std::uint32_t>(c.x), static_cast<std::uint32_t>(c.y)};
            xcb_configure_window(x_, c.frame, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, place);
        }
        tell_place(request.window);
    }

    // A window not managed gets what it asked for.
    void forward(const xcb_configure_request_event_t& request) {
        std::vector<std::uint32_t> values;
        const std::pair<std::uint16_t, std::uint32_t> fields[] = {
            {XCB_CONFIG_WINDOW_X, static_cast<std::uint32_t>(request.x)},
            {XCB_CONFIG_WINDOW_Y, static_cast<std::uint32_t>(request.y)},
            {XCB_CONFIG_WINDOW_WIDTH, request.width},
            {XCB_CONFIG_WINDOW_HEIGHT, request.height},
            {XCB_CONFIG_WINDOW_BORDER_WIDTH, request.border_width},
            {XCB_CONFIG_WINDOW_SIBLING, request.sibling},
            {XCB_CONFIG_WINDOW_STACK_MODE, request.stack_mode}};
        for (const auto& [bit, value] : fields)
            if (request.value_mask & bit) values.push_back(value);
        xcb_configure_window(x_, request.window, request.value_mask, values.data());
    }

    void unmanage(xcb_window_t window, bool destroyed) {
        const auto client = clients_.find(window);
        if (client == clients_.end()) return;
        if (!destroyed) {
            xcb_reparent_window(x_, window, root_, client->second.x, client->second.y);
            xcb_change_save_set(x_, XCB_SET_MODE_DELETE, window);
            xcb_delete_property(x_, window, frame_extents_);
        }
        xcb_destroy_window(x_, client->second.frame);
        clients_.erase(client);
    }

    void handle(const xcb_generic_event_t* event) {
        switch (event->response_type & 0x7f) {
            case XCB_MAP_REQUEST:
                manage(reinterpret_cast<const xcb_map_request_event_t*>(event)->window, false);
                break;
            case XCB_CONFIGURE_REQUEST:
                configure(*reinterpret_cast<const xcb_configure_request_event_t*>(event));
                break;
            case XCB_UNMAP_NOTIFY: {
                const auto* unmap = reinterpret_cast<const xcb_unmap_notify_event_t*>(event);
                // A window withdrawn is heard from its frame; the root hears
                // Qt's own notice of it, and the unmap that taking a shown
                // window into a frame causes.
                if (unmap->event != root_) unmanage(unmap->window, false);
                break;
            }
            case XCB_DESTROY_NOTIFY:
                unmanage(reinterpret_cast<const xcb_destroy_notify_event_t*>(event)->window, true);
                break;
            case XCB_PROPERTY_NOTIFY: {
                const auto* property = reinterpret_cast<const xcb_property_notify_event_t*>(event);
                if (property->window != root_ || property->atom != test_frame_) break;
                frame_ = asked_frame();
                if (!frame_) break;
                for (auto& [window, client] : clients_) give_frame(window);
                break;
            }
            default:
                break;
        }
    }

    xcb_connection_t* x_;
    xcb_screen_t* screen_;
    xcb_window_t root_;
    Mode mode_;
    xcb_window_t check_ = XCB_WINDOW_NONE;
    xcb_atom_t frame_extents_, test_frame_;
    std::optional<Extents> frame_;
    std::map<xcb_window_t, Client> clients_;
};

}  // namespace

int main(int argc, char** argv) {
    const std::string option = argc == 3 ? argv[1] : "";
    const Mode mode = option == "--late" ? Mode::Late : option == "--misplace" ? Mode::Misplace : Mode::Prompt;
    if (argc != 2 + (mode != Mode::Prompt ? 1 : 0)) {
        std::cerr << "usage: scripted_window_manager [--late|--misplace] READY_FILE\n";
        return 2;
    }
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::cerr << "no X display\n";
        return 1;
    }
    ScriptedWindowManager manager(x, mode);
    if (!manager.take_screen()) {
        std::cerr << "another window manager runs\n";
        return 1;
    }
    std::ofstream(argv[argc - 1]) << "ready\n";
    manager.run();
    xcb_disconnect(x);
    return 0;
}
