#pragma once
// Monitors side by side on one X screen, as a desktop of two screens shows
// them to programs: RandR monitors made on Xvfb's one screen through a
// connection of the test's own, which the X server keeps only while that
// connection lives. The last monitor takes Xvfb's one output, so that the
// screen's own monitor, over the whole screen, goes. Qt takes each monitor
// for a screen; openbox places windows on each.

#include <sys/uio.h>
#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace tarvik::testing {

struct Monitor {
    int x, y, width, height;
};

class RandrMonitors {
public:
    // On `display` (":N"), the first of `monitors` the primary one.
    RandrMonitors(const std::string& display, const std::vector<Monitor>& monitors) {
        x_ = xcb_connect(display.c_str(), nullptr);
        if (xcb_connection_has_error(x_)) {
            failure_ = "no connection to " + display + " for its monitors";
            return;
        }
        const xcb_query_extension_reply_t* randr = xcb_get_extension_data(x_, &xcb_randr_id_);
        if (randr == nullptr || !randr->present) {
            failure_ = "the X server has no RandR";
            return;
        }
        opcode_ = randr->major_opcode;
        root_ = xcb_setup_roots_iterator(xcb_get_setup(x_)).data->root;
        // RandR 1.5, which has monitors, for this connection.
        std::uint32_t version[] = {0, 1, 5};
        std::free(reply(kQueryVersion, version, sizeof version));
        const std::uint32_t output = first_output();
        for (std::size_t k = 0; k < monitors.size() && failure_.empty(); ++k)
            add(monitors[k], "TARVIK-" + std::to_string(k + 1), k == 0, k + 1 == monitors.size() ? output : 0);
    }
    ~RandrMonitors() {
        if (x_) xcb_disconnect(x_);
    }
    RandrMonitors(const RandrMonitors&) = delete;
    RandrMonitors& operator=(const RandrMonitors&) = delete;

    // Why the monitors are not there; empty when they are.
    const std::string& failure() const { return failure_; }

private:
    static constexpr std::uint8_t kQueryVersion = 0, kGetScreenResourcesCurrent = 25, kSetMonitor = 43;

    // A request of RandR whose `body` (its first 4 bytes left for the
    // header) is sent whole; `minor` names it.
    unsigned int send(std::uint8_t minor, void* body, std::size_t bytes, bool has_reply) {
        static_cast<std::uint8_t*>(body)[1] = minor;
        iovec parts[3];
        parts[2].iov_base = body;
        parts[2].iov_len = bytes;
        xcb_protocol_request_t request{1, nullptr, opcode_, !has_reply};
        return xcb_send_request(x_, XCB_REQUEST_CHECKED, parts + 2, &request);
    }
    void* reply(std::uint8_t minor, void* body, std::size_t bytes) {
        return xcb_wait_for_reply(x_, send(minor, body, bytes, true), nullptr);
    }

    // The screen's first output; none where it has none.
    std::uint32_t first_output() {
        std::uint32_t asked[] = {0, root_};
        auto* resources = static_cast<std::uint8_t*>(reply(kGetScreenResourcesCurrent, asked, sizeof asked));
        if (resources == nullptr) return 0;
        std::uint16_t crtcs = 0, outputs = 0;
        std::memcpy(&crtcs, resources + 16, 2);
        std::memcpy(&outputs, resources + 18, 2);
        std::uint32_t output = 0;
        if (outputs > 0) std::memcpy(&output, resources + 32 + 4 * crtcs, 4);
        std::free(resources);
        return output;
    }

    void add(const Monitor& m, const std::string& name, bool primary, std::uint32_t output) {
        const xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
            x_, xcb_intern_atom(x_, 0, static_cast<std::uint16_t>(name.size()), name.c_str()), nullptr);
        if (atom == nullptr) {
            failure_ = "no atom for the monitor " + name;
            return;
        }
        struct __attribute__((packed)) {
            std::uint32_t header, window, name;
            std::uint8_t primary, automatic;
            std::uint16_t outputs;
            std::int16_t x, y;
            std::uint16_t width, height;
            std::uint32_t width_mm, height_mm, output;
        } body{0,
               root_,
               atom->atom,
               primary,
               0,
               static_cast<std::uint16_t>(output ? 1 : 0),
               static_cast<std::int16_t>(m.x),
               static_cast<std::int16_t>(m.y),
               static_cast<std::uint16_t>(m.width),
               static_cast<std::uint16_t>(m.height),
               static_cast<std::uint32_t>(m.width / 4),
               static_cast<std::uint32_t>(m.height / 4),
               output};
        std::free(const_cast<xcb_intern_atom_reply_t*>(atom));
        const xcb_void_cookie_t sent{send(kSetMonitor, &body, sizeof body - (output ? 0 : 4), false)};
        if (xcb_generic_error_t* error = xcb_request_check(x_, sent)) {
            failure_ =
                "the X server refused the monitor " + name + " (error " + std::to_string(error->error_code) + ")";
            std::free(error);
        }
    }

    xcb_connection_t* x_ = nullptr;
    std::uint8_t opcode_ = 0;
    xcb_window_t root_ = XCB_WINDOW_NONE;
    std::string failure_;
    // The extension's name as xcb looks it up.
    xcb_extension_t xcb_randr_id_{"RANDR", 0};
};

}  // namespace tarvik::testing
