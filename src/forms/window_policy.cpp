#include "forms/window_policy.h"

#include <algorithm>
#include <utility>

#include "forms/screen_fit.h"

namespace tarvik {

namespace {
// What a desktop adds to a window whose frame it has not reported yet: a
// title bar of the usual height, and a border on every side.
constexpr Margins kUsualFrame{4, 26, 4, 4};

// A frame read from the window tree less what may be an invisible shadow.
Margins without_shadow(const Margins& tree) {
    return {std::min(tree.left, kUsualFrame.left), std::min(tree.top, kUsualFrame.top),
            std::min(tree.right, kUsualFrame.right), std::min(tree.bottom, kUsualFrame.bottom)};
}
WindowAnswer resized_hidden(Size inner) {
    WindowAnswer answer;
    answer.size = inner;
    answer.lay_out = true;
    return answer;
}

WindowAnswer relaid_and_reported() {
    WindowAnswer answer;
    answer.lay_out = true;
    answer.report_size = true;
    return answer;
}
}  // namespace

WindowPolicy::WindowPolicy(Rect client, WindowPlatform platform, std::vector<Rect> free_areas)
    : platform_(std::move(platform)),
      client_(client),
      asked_width_{client.width, false},
      asked_height_{client.height, false} {
    screens_changed(std::move(free_areas));
}

void WindowPolicy::screens_changed(std::vector<Rect> free_areas) {
    free_areas_ = std::move(free_areas);
    if (free_areas_.empty()) free_areas_.push_back({});
    if (home_screen_ >= free_areas_.size()) home_screen_ = 0;
}

// The screen that holds the most of `outer`; where none holds any, the
// screen the window was opened on.
std::size_t WindowPolicy::screen_of(const Rect& outer) const {
    std::size_t best = home_screen_;
    long long most = 0;
    for (std::size_t k = 0; k < free_areas_.size(); ++k) {
        const long long shared = free_areas_[k].shared_area(outer);
        if (shared > most) {
            most = shared;
            best = k;
        }
    }
    return best;
}

const Rect& WindowPolicy::free_area() const { return free_areas_[screen_of(outer_frame())]; }

Margins WindowPolicy::frame() const {
    Margins frame = kUsualFrame;
    if (frame_) frame = frame_->from_window_tree ? without_shadow(frame_->margins) : frame_->margins;
    if (platform_.draws_frames) return frame;
    // A maximised window is the desktop's to place.
    const bool whole_screen = state_ == WindowShowState::Maximised || state_ == WindowShowState::FullScreen;
    if (!whole_screen) frame.top = std::max(frame.top, platform_.title_bar);
    return frame;
}

WindowAnswer WindowPolicy::ask_inner_size(Size inner, ShownAt shown) {
    asked_width_ = {inner.width, false};
    asked_height_ = {inner.height, false};
    size_given_ = false;
    return fit_to_asked(frame(), shown);
}

// The length not asked for is the one the window has, where the desktop gave it.
WindowAnswer WindowPolicy::ask_outer_width(int pixels, ShownAt shown) {
    asked_width_ = {pixels, true};
    if (size_given_) asked_height_ = {client_.height, false};
    size_given_ = false;
    return fit_to_asked(frame(), shown);
}

WindowAnswer WindowPolicy::ask_outer_height(int pixels, ShownAt shown) {
    asked_height_ = {pixels, true};
    if (size_given_) asked_width_ = {client_.width, false};
    size_given_ = false;
    return fit_to_asked(frame(), shown);
}

// The inner size that the asked size gives on the free area with the frame
// as now known; the client keeps the asked size where the area cannot hold it.
Size WindowPolicy::take_asked_size(const Rect& free) {
    const Size decoration = frame().added();
    const auto inner = [](Length asked, int frame) {
        return std::max(0, asked.outer ? asked.pixels - frame : asked.pixels);
    };
    const Size asked{inner(asked_width_, decoration.width), inner(asked_height_, decoration.height)};
    const WindowFit fit = fit_window(asked, menu_bar_, decoration, free.size());
    client_minimum_ = fit.client_minimum;
    note_ask(fit.inner);
    return fit.inner;
}

// Sizes the window as asked, with the frame as now known, on the free area
// of its screen (`hidden_on` for a hidden one where given); a shown one keeps
// its client's place, moved the least onto the free area where it lay on it
// with `frame_before`, the frame it had until now. One that the user has put
// partly off the area stays where it is.
WindowAnswer WindowPolicy::fit_to_asked(const Margins& frame_before, ShownAt shown, std::optional<Rect> hidden_on) {
    if (!visible_) {
        const Size inner = take_asked_size(hidden_on.value_or(free_area()));
        size_for_placement_.reset();
        client_ = rect_at(client_.top_left(), inner);
        return resized_hidden(inner);
    }
    // The desktop sizes a maximised window: a size asked of the platform
    // would take the window out of its state, or leave Qt and the form's
    // layout apart from the window the desktop shows.
    if (desktop_places()) return {};
    // Where the desktop shows the window now: the platform's own place may be one it has left.
    const Rect before = rect_at(shown.value_or(client_.top_left()), client_.size()).grown_by(frame_before);
    const Rect free = free_areas_[screen_of(before)];
    const Size inner = take_asked_size(free);
    if (placement_to_check_ && !shown) {
        // The platform would ask for the size together with the place it
        // last knew, which the window manager, yet to place the window,
        // would take for a move: the size is given with the place the
        // window manager gives. The form lays itself out for it at once.
        size_for_placement_ = inner;
        return relaid_and_reported();
    }
    return place_shown(before.shrunk_by(frame_before).top_left(), inner, free, free.contains(before));
}

// The place is given together with the size, from where the desktop holds
// the window.
WindowAnswer WindowPolicy::place_shown(Point client_at, Size inner, const Rect& free, bool onto_free_area) {
    const Margins frame_now = frame();
    Rect outer = rect_at(client_at, inner).grown_by(frame_now);
    if (onto_free_area) outer = outer.moved_to(kept_on(free, outer));
    size_for_placement_.reset();
    client_ = outer.shrunk_by(frame_now);
    WindowAnswer answer;
    answer.geometry = client_;
    answer.lay_out = true;
    return answer;
}

// The client is placed where the frame leaves it: a window manager places a
// window at the position asked for its client (static gravity), whatever it
// frames it with.
WindowAnswer WindowPolicy::move_frame(Point top_left) {
    const Margins frame_now = frame();
    client_ = rect_at(top_left + Point{frame_now.left, frame_now.top}, inner_size());
    // The program places the window itself: a size held for the desktop's placement goes with it.
    size_for_placement_.reset();
    WindowAnswer answer;
    answer.geometry = client_;
    answer.push_position = visible_;
    return answer;
}

// A window the desktop is to place (maximised) is placed all the same: the
// desktop places it on the monitor it stands on, and gives back this place
// on a restore.
WindowAnswer WindowPolicy::open_centred(std::optional<Rect> origin) {
    home_screen_ = origin ? screen_of(*origin) : 0;
    const Rect free = free_areas_[home_screen_];
    WindowAnswer answer = fit_to_asked(frame(), std::nullopt, free);
    const WindowAnswer moved = move_frame(centred_on(free, outer_frame().size()));
    answer.geometry = moved.geometry;
    answer.push_position = moved.push_position;
    return answer;
}

WindowAnswer WindowPolicy::open_where(const WindowPlacement& before) {
    const Rect outer = before.client.grown_by(frame());
    if (before.state != WindowShowState::Normal) return open_centred(outer);
    home_screen_ = screen_of(outer);
    asked_width_ = {before.client.width, false};
    asked_height_ = {before.client.height, false};
    size_given_ = false;
    WindowAnswer answer = fit_to_asked(frame(), std::nullopt, free_areas_[home_screen_]);
    client_ = rect_at(before.client.top_left(), client_.size());
    answer.geometry = client_;
    return answer;
}

WindowAnswer WindowPolicy::follow_window_size() {
    if (client_minimum_.width <= 0 || client_minimum_.height <= 0) return {};
    client_minimum_ = {0, 0};
    WindowAnswer answer;
    answer.lay_out = true;
    return answer;
}

void WindowPolicy::shown(bool spontaneous) {
    visible_ = true;
    // Only the program places windows on a headless platform; a window the
    // desktop shows again stands where it stood.
    if (platform_.draws_frames && !spontaneous) placement_to_check_ = free_area().contains(outer_frame());
}

// A size held for the desktop's placement is the hidden window's own.
WindowAnswer WindowPolicy::hidden(bool spontaneous) {
    if (!spontaneous) visible_ = false;
    if (!size_for_placement_) return {};
    const Size held = *std::exchange(size_for_placement_, std::nullopt);
    client_ = rect_at(client_.top_left(), held);
    WindowAnswer answer;
    answer.size = held;
    return answer;
}

// The platform reports the sizes the desktop gives the window, and not those
// the program gives it; an answer to an ask that a later one has overtaken
// comes in as such a size too.
void WindowPolicy::desktop_sized(Size size) {
    resized(size);
    if (size == latest_ask_) {
        unanswered_asks_.clear();
        return;
    }
    if (std::find(unanswered_asks_.begin(), unanswered_asks_.end(), size) != unanswered_asks_.end()) return;
    // Until the frame is known the window manager may still be framing it;
    // a maximised window's size is the desktop's, not the user's.
    if (visible_ && frame_ && !desktop_places()) size_given_ = true;
}

// Nothing is asked of the platform for a size the window has already, nor
// for a hidden window, which it is given once, shown at its latest size.
void WindowPolicy::note_ask(Size inner) {
    if (!visible_ || inner == client_.size())
        unanswered_asks_.clear();
    else
        unanswered_asks_.push_back(inner);
    latest_ask_ = inner;
}

bool WindowPolicy::frame_reported(std::optional<FrameReport> frame) {
    if (frame == frame_) return false;
    frame_ = frame;
    return true;
}

WindowAnswer WindowPolicy::frame_checked(std::optional<FrameReport> frame, ShownAt shown) {
    const Margins frame_before = this->frame();
    const bool reframed = frame_reported(frame);
    WindowAnswer answer;
    if (placement_to_check_) {
        answer = check_placement(shown);
    } else if (reframed && visible_ && !desktop_places() && !size_given_) {
        // A frame that grows past the area's edge is the desktop's doing, not the user's.
        answer = fit_to_asked(frame_before, shown);
    }
    // The window's outer size is its client's with the frame: a frame that
    // comes after the size it goes with (as a restore's does) sizes the
    // window anew for its form.
    answer.report_size = answer.report_size || reframed;
    return answer;
}

// The desktop's first placement of a window shown at the program's request,
// once it is on the screen with its frame known. Until then the window
// manager may still be framing the window, and the place the platform
// reports may be one it passes through. A window the program asked to be
// shown off the area, where the user had put it before it was hidden, stays
// off it.
WindowAnswer WindowPolicy::check_placement(ShownAt shown) {
    if (!visible_ || desktop_places()) {
        placement_to_check_.reset();
        // A maximised window has the desktop's size.
        if (!std::exchange(size_for_placement_, std::nullopt)) return {};
        return relaid_and_reported();
    }
    if (!shown) return {};
    // A window manager that has not reported the frame yet has placed the window all the same.
    if (!frame_) {
        if (!size_for_placement_) return {};
        return place_shown(*shown, *size_for_placement_, {}, false);
    }
    const bool onto_free_area = *placement_to_check_;
    placement_to_check_.reset();
    const Rect free = free_areas_[screen_of(rect_at(*shown, inner_size()).grown_by(frame()))];
    const Size inner = size_given_ ? client_.size() : take_asked_size(free);
    return place_shown(*shown, inner, free, onto_free_area);
}

}  // namespace tarvik
