#pragma once
// What a user does to a window on the display, through the X server as a
// user's mouse does it: presses, moves and releases of the pointer made by
// xdotool through the XTEST extension, and what the window manager's title
// bar and other programs ask of it, each from a connection of its own.

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <QPoint>
#include <QSize>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/support/temp_folder_test.h"
#include "window_manager/server_windows.h"
#include "window_manager/virtual_display.h"
#include "window_manager/x_reply.h"

namespace tarvik::testing {

// xdotool's commands, one after the other, the test's events running
// meanwhile; what went wrong, empty when all went right.
inline std::string run_xdotool(const std::vector<std::string>& commands) {
    const std::optional<std::filesystem::path> xdotool = find_program("xdotool");
    if (!xdotool) return "xdotool is not installed (Debian 12: apt-get install xdotool)";
    const TempFolder folder;
    const std::filesystem::path log = folder.path() / "xdotool.log";
    std::vector<std::string> arguments{xdotool->string()};
    arguments.insert(arguments.end(), commands.begin(), commands.end());
    const pid_t process = start_process(arguments, {}, log);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    std::optional<int> status;
    while (!(status = wait_for_exit(process, std::chrono::milliseconds(0))) && std::chrono::steady_clock::now() < until)
        let_events_run(std::chrono::milliseconds(20));
    if (!status) {
        end_process(process);
        return "xdotool did not end within 30 s";
    }
    return *status == 0 ? "" : "xdotool failed with status " + std::to_string(*status);
}

// The pointer pressed at `from`, moved to `to` in ten steps, and released
// there, as a hand drags; with the key `held` (xdotool's name) held down
// meanwhile, where one is named.
inline std::string drag(QPoint from, QPoint to, const std::string& held = "") {
    const auto at = [](QPoint p) {
        return std::vector<std::string>{"mousemove", std::to_string(p.x()), std::to_string(p.y())};
    };
    std::vector<std::string> commands = at(from);
    if (!held.empty()) commands.insert(commands.end(), {"keydown", held});
    commands.insert(commands.end(), {"sleep", "0.2", "mousedown", "1"});
    constexpr int kSteps = 10;
    for (int step = 1; step <= kSteps; ++step) {
        const std::vector<std::string> move = at(from + (to - from) * step / kSteps);
        commands.insert(commands.end(), move.begin(), move.end());
        commands.insert(commands.end(), {"sleep", "0.05"});
    }
    commands.insert(commands.end(), {"sleep", "0.2", "mouseup", "1"});
    if (!held.empty()) commands.insert(commands.end(), {"keyup", held});
    return run_xdotool(commands);
}

// Another program moves the client of `window` to `client`, or sizes it, as
// xdotool's windowmove and windowsize do.
inline std::string move_from_another_program(xcb_window_t window, QPoint client) {
    return run_xdotool({"windowmove", std::to_string(window), std::to_string(client.x()), std::to_string(client.y())});
}
inline std::string size_from_another_program(xcb_window_t window, QSize client) {
    return run_xdotool(
        {"windowsize", std::to_string(window), std::to_string(client.width()), std::to_string(client.height())});
}

// Asks the window manager, from a connection of its own as the window
// manager's title bar would, to maximise or restore `window`.
inline void ask_window_manager_to_maximise(xcb_window_t window, bool maximised) {
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    ASSERT_EQ(xcb_connection_has_error(x), 0) << "no connection to the display";
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    constexpr std::uint32_t kRemove = 0, kAdd = 1, kFromTheUser = 2;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = atom(x, "_NET_WM_STATE");
    message.data.data32[0] = maximised ? kAdd : kRemove;
    message.data.data32[1] = atom(x, "_NET_WM_STATE_MAXIMIZED_VERT");
    message.data.data32[2] = atom(x, "_NET_WM_STATE_MAXIMIZED_HORZ");
    message.data.data32[3] = kFromTheUser;
    xcb_send_event(x, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    // The server has taken the request before the connection ends.
    std::free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));
    xcb_disconnect(x);
}

}  // namespace tarvik::testing
