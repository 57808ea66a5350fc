#pragma once
// Where a top-level window of the program goes and how large it is, apart
// from any window toolkit or desktop: fed with what the program asks and
// what the desktop does, it answers with the geometry to ask of the
// platform. The window layer (form_window.h) carries events to it and its
// answers out.
//
// A window opens on the free area of a screen with its frame and title bar:
// the program places it once, in the middle of the area of the screen that
// the window it comes from stands on, and a size asked for that the area
// cannot hold gives the whole area, the client keeping the asked size and
// scrolling where it needs to. A window that goes on with the work of one
// the program closed opens where that one was, at its size. Where the desktop
// shows a window, and its screens, come with the events that need them.
// A window manager places a window in its own
// time and may put it elsewhere: its first placement of a window the program
// asked to be shown on the area, once its frame is known, is moved the
// least back onto the area where it leaves it. Any later move, the user's
// or another program's, stands.
//
// A size is asked for the menu bar and client area, or for the whole window
// with its frame; the frame is the one the desktop reports, a usual frame
// until it has, and a window whose whole size was asked is sized again
// whenever the frame reported changes, so that the frame and title bar take
// their room from the client and not from the screen. A frame read from the
// window tree, where the window manager reports none, may hold an invisible
// shadow: no side of it counts for more than the usual frame's. A window the
// program resizes keeps its place, and stays on the free area where it lay
// on it; one shown that the window manager is yet to place takes the size
// with the place it gives. A size the desktop gives the window of its own,
// in its normal state the user's, stands: a frame changing, as on a restore
// from maximised, leaves it as it is. A maximised window keeps the size the
// desktop gives it, whatever the program asks meanwhile. A platform that
// draws no frame keeps the title bar a desktop would draw free above the
// client all the same.

#include <optional>
#include <vector>

#include "forms/window_geometry.h"

namespace tarvik {

enum class WindowShowState { Normal, Maximised, Minimised, FullScreen };

// The frame around a window as the desktop tells it.
struct FrameReport {
    Margins margins;
    // Read from the window tree where the window manager reports no frame.
    bool from_window_tree = false;
    friend bool operator==(const FrameReport&, const FrameReport&) = default;
};

// The platform's facts about the window.
struct WindowPlatform {
    // A headless platform draws no frame and places windows only as asked.
    bool draws_frames = true;
    // The title bar a desktop would draw, kept free where none is drawn.
    int title_bar = 0;
};

// Where the desktop shows the client's top left as an event comes, asked of
// it then; nothing while the window is not shown there.
using ShownAt = std::optional<Point>;

// A window's place to bring it back to: its client, and its state; of a
// window the desktop placed (maximised) only the monitor counts.
struct WindowPlacement {
    Rect client;
    WindowShowState state = WindowShowState::Normal;
    friend bool operator==(const WindowPlacement&, const WindowPlacement&) = default;
};

// What the window is to be given; each part only where it is set.
struct WindowAnswer {
    // A hidden window's new size, its place kept.
    std::optional<Size> size;
    // The client's place and size.
    std::optional<Rect> geometry;
    // The program moved the window: the platform's window goes there too,
    // where the platform holds it elsewhere.
    bool push_position = false;
    // The menu bar and client are laid out anew for the window's size.
    bool lay_out = false;
    // The form hears of a change of the window's size or state.
    bool report_size = false;
};

class WindowPolicy {
public:
    // A window whose client lies at `client`, not shown, on screens whose
    // free areas are `free_areas`, the first the primary one.
    WindowPolicy(Rect client, WindowPlatform platform, std::vector<Rect> free_areas);

    // What the program asks, with where the desktop shows the window then.
    WindowAnswer ask_inner_size(Size inner, ShownAt shown);
    // The whole window's width or height, frame included.
    WindowAnswer ask_outer_width(int pixels, ShownAt shown);
    WindowAnswer ask_outer_height(int pixels, ShownAt shown);
    // The first showing: in the middle of the free area of the screen that
    // `origin`, the outer frame of the window it comes from, stands on; of
    // the primary screen without one.
    WindowAnswer open_centred(std::optional<Rect> origin);
    // The first showing of a window that goes on with the work of one the
    // program closed: its client where that one's was and as large, or, for
    // one the desktop placed (maximised), in the middle of that monitor.
    WindowAnswer open_where(const WindowPlacement& before);
    // Moves the frame, title bar included, to `top_left`.
    WindowAnswer move_frame(Point top_left);
    // The client takes the window's size, however small.
    WindowAnswer follow_window_size();
    // The menu bar's height now: an asked inner size holds it.
    void set_menu_bar(int height) { menu_bar_ = height; }

    // What the platform and the desktop report.
    // `spontaneous`: by the desktop, as on a restore from minimised, which
    // is no showing of the program's to be placed.
    void shown(bool spontaneous);
    // `spontaneous`: by the desktop, as on minimising; the window stays shown.
    WindowAnswer hidden(bool spontaneous);
    void desktop_sized(Size size);
    // The platform's window was given `size` or moved to `client`, by the
    // desktop or by the program.
    void resized(Size size) { client_ = rect_at(client_.top_left(), size); }
    void moved(Point client) { client_ = rect_at(client, client_.size()); }
    void state_changed(WindowShowState state) { state_ = state; }
    void screens_changed(std::vector<Rect> free_areas);
    // The frame as the desktop reports it now; whether it changed.
    bool frame_reported(std::optional<FrameReport> frame);
    // The desktop may have framed, placed or moved the window: `frame` is
    // its frame now, `shown` where it shows the client.
    WindowAnswer frame_checked(std::optional<FrameReport> frame, ShownAt shown);

    // The menu bar and client area the window has, or is to have once the
    // desktop has placed it; a maximised window has the desktop's size,
    // whatever waits for its placement.
    Size inner_size() const { return desktop_places() ? client_.size() : size_for_placement_.value_or(client_.size()); }
    // The frame and title bar around the client, side by side.
    Margins frame() const;
    // The desktop has reported the frame it draws, none at all where no
    // window manager runs; until then, and on a platform that draws no
    // frame, the window is counted in a usual one.
    bool frame_known() const { return platform_.draws_frames && frame_.has_value(); }
    // The frame, title bar included, on the screen.
    Rect outer_frame() const { return rect_at(client_.top_left(), inner_size()).grown_by(frame()); }
    // The menu bar and client area the program last asked for, as the screen holds it.
    Size asked_inner() const { return latest_ask_.value_or(client_.size()); }
    // The client's size where it scrolls; 0 x 0 where it fits.
    Size client_minimum() const { return client_minimum_; }
    // Qt's idea of the client's place and size.
    const Rect& client() const { return client_; }
    // The free area of the screen the window stands on: the one that holds
    // the most of it.
    const Rect& free_area() const;
    // Where the window is to be brought back to.
    WindowPlacement placement() const { return {client_, state_}; }

private:
    // A width or height asked for: of the menu bar and client area, or of
    // the whole window with its frame.
    struct Length {
        int pixels;
        bool outer;
    };

    bool desktop_places() const { return state_ != WindowShowState::Normal; }
    WindowAnswer fit_to_asked(const Margins& frame_before, ShownAt shown, std::optional<Rect> hidden_on = std::nullopt);
    Size take_asked_size(const Rect& free);
    WindowAnswer place_shown(Point client_at, Size inner, const Rect& free, bool onto_free_area);
    WindowAnswer check_placement(ShownAt shown);
    void note_ask(Size inner);
    std::size_t screen_of(const Rect& outer) const;

    WindowPlatform platform_;
    std::vector<Rect> free_areas_;
    // The screen of a window that lies on none.
    std::size_t home_screen_ = 0;
    Rect client_;
    bool visible_ = false;
    WindowShowState state_ = WindowShowState::Normal;
    int menu_bar_ = 0;
    Length asked_width_, asked_height_;
    Size client_minimum_;
    // The inner size the program last asked for, and those asked whose
    // answers may still come in; none once it is answered.
    std::optional<Size> latest_ask_;
    std::vector<Size> unanswered_asks_;
    // The desktop has given the window a size of its own since the program
    // last asked for one.
    bool size_given_ = false;
    // A showing that the desktop is yet to place: whether the place the
    // program asked for lay on the free area.
    std::optional<bool> placement_to_check_;
    // A size asked for the shown window before the desktop placed it.
    std::optional<Size> size_for_placement_;
    // The frame last reported; nothing while the running window manager has not reported one.
    std::optional<FrameReport> frame_;
};

}  // namespace tarvik
