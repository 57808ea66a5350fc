#pragma once
// What the window tests and their scripted window manager ask the X server:
// a reply freed with its owner, and an atom by its name.

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace tarvik::testing {

template <class T>
struct Reply {
    explicit Reply(T* reply) : get(reply) {}
    ~Reply() { std::free(get); }
    Reply(const Reply&) = delete;
    Reply& operator=(const Reply&) = delete;
    T* const get;
};

inline xcb_atom_t atom(xcb_connection_t* x, const char* name) {
    const Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(x, xcb_intern_atom(x, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr));
    return reply.get ? reply.get->atom : xcb_atom_t{XCB_ATOM_NONE};
}

}  // namespace tarvik::testing
