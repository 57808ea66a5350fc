// The window policy fed with the events a desktop sends, in the orders real
// window managers send them: answers to size asks that come late, twice or
// never; a size refused; a maximise while a size waits for the window's
// placement; a window manager that places the window elsewhere, or holds it
// in a corner before it frames it; a frame read with an invisible shadow;
// two monitors; a move past an edge followed by a resize of the program's.
// A small desktop stands in for the X server: where it shows the client,
// moved there by the program's asks once it shows the window.

#include "forms/window_policy.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace tarvik {

void PrintTo(const Rect& r, std::ostream* out) { *out << r.x << "," << r.y << " " << r.width << "x" << r.height; }
void PrintTo(const Size& s, std::ostream* out) { *out << s.width << "x" << s.height; }

namespace {

// The events of a table's rows.
struct AskInner {
    int width, height;
};
struct AskOuterHeight {
    int pixels;
};
struct AskOuterWidth {
    int pixels;
};
// The program shows the window for the first time, opened from a window
// whose frame is `origin`.
struct Open {
    std::optional<Rect> origin;
};
// The first showing of a window that goes on with the work of one closed
// at `before`.
struct OpenWhere {
    WindowPlacement before;
};
// The program moves the frame's top left to `to`.
struct MoveFrame {
    Point to;
};
struct Hide {};
// The program shows the window again.
struct Show {};
// The user minimises the window and restores it: the desktop hides it and
// shows it again, without a showing of the program's.
struct Minimise {};
struct Restore {};
// The window manager shows the client at `at`, framed or not yet; the
// platform hears of it and the window's frame is checked.
struct Mapped {
    Point at;
    std::optional<FrameReport> frame;
};
// The window manager frames the window where the program last asked.
struct FramedWhereAsked {
    FrameReport frame;
};
// The desktop reports a new frame around the window where it stands.
struct Reframed {
    FrameReport frame;
};
// The desktop gives the window a size: an answer to an ask, or its own.
struct Sized {
    int width, height;
};
// The user or another program moves the client to `to`.
struct Moved {
    Point to;
};
struct Maximised {
    Rect client;
};
// The platform hears of the desktop's maximise, its state and size, before
// the window's frame is checked again, which may come late or not at all.
struct MaximisedUnchecked {
    Rect client;
};
// What the window is now, as the platform holds it.
struct ExpectClient {
    Rect client;
};
// The last event asked the platform for no place or size.
struct ExpectNothingAsked {};
// The size the form lays itself out for.
struct ExpectInner {
    Size inner;
};

using Event = std::variant<AskInner, AskOuterHeight, AskOuterWidth, Open, OpenWhere, MoveFrame, Hide, Show, Minimise,
                           Restore, Mapped, FramedWhereAsked, Reframed, Sized, Moved, Maximised, MaximisedUnchecked,
                           ExpectClient, ExpectNothingAsked, ExpectInner>;

// openbox's frame, as it reports it; one twice as high; weston's, read from
// the window tree with its shadow.
constexpr FrameReport kOpenbox{{1, 20, 1, 5}, false};
constexpr FrameReport kThick{{4, 44, 4, 8}, false};
constexpr FrameReport kShadowed{{38, 59, 38, 38}, true};

// The free area of a small screen, and the two monitors of a laptop beside
// a full-HD screen.
const std::vector<Rect> kScreen{{0, 0, 1000, 800}};
const std::vector<Rect> kTwoMonitors{{0, 0, 1366, 768}, {1366, 0, 1920, 1080}};

struct Row {
    const char* name;
    std::vector<Rect> screens;
    std::vector<Event> events;
};

// The desktop: where it shows the window's client, if it does, and the
// frame it reports; a window manager moves a shown window where the program
// asks, and holds a window it has not framed yet where it holds it.
class Desktop {
public:
    explicit Desktop(const std::vector<Rect>& screens)
        : policy_(Rect{0, 0, 640, 480}, WindowPlatform{true, 0}, screens) {}

    void run(const Row& row) {
        for (std::size_t k = 0; k < row.events.size(); ++k) {
            SCOPED_TRACE(std::string(row.name) + ", event " + std::to_string(k + 1));
            std::visit([this](const auto& event) { take(event); }, row.events[k]);
        }
    }

private:
    void answer(const WindowAnswer& answer) {
        last_ = answer;
        if (!answer.geometry) return;
        asked_place_ = answer.geometry->top_left();
        if (shown_ && framed_) shown_ = asked_place_;
    }
    void check_frame() { answer(policy_.frame_checked(frame_, shown_)); }

    void take(const AskInner& e) { answer(policy_.ask_inner_size({e.width, e.height}, shown_)); }
    void take(const AskOuterHeight& e) { answer(policy_.ask_outer_height(e.pixels, shown_)); }
    void take(const AskOuterWidth& e) { answer(policy_.ask_outer_width(e.pixels, shown_)); }
    void take(const Open& e) {
        answer(policy_.open_centred(e.origin));
        policy_.shown(false);
    }
    void take(const OpenWhere& e) {
        answer(policy_.open_where(e.before));
        policy_.shown(false);
    }
    void take(const MoveFrame& e) { answer(policy_.move_frame(e.to)); }
    void take(const Hide&) {
        answer(policy_.hidden(false));
        shown_.reset();
    }
    void take(const Show&) { policy_.shown(false); }
    void take(const Minimise&) {
        policy_.state_changed(WindowShowState::Minimised);
        answer(policy_.hidden(true));
        restore_at_ = std::exchange(shown_, std::nullopt);
    }
    // The desktop reports the window shown again only with its next move.
    void take(const Restore&) {
        policy_.state_changed(WindowShowState::Normal);
        policy_.shown(true);
        shown_ = restore_at_;
    }
    void take(const Mapped& e) {
        shown_ = e.at;
        frame_ = e.frame;
        framed_ = e.frame.has_value();
        check_frame();
    }
    void take(const FramedWhereAsked& e) {
        shown_ = asked_place_;
        frame_ = e.frame;
        framed_ = true;
        check_frame();
    }
    void take(const Reframed& e) {
        frame_ = e.frame;
        check_frame();
    }
    void take(const Sized& e) {
        policy_.desktop_sized({e.width, e.height});
        last_ = {};
    }
    void take(const Moved& e) {
        shown_ = e.to;
        policy_.moved(e.to);
        check_frame();
    }
    void take(const Maximised& e) {
        take(MaximisedUnchecked{e.client});
        check_frame();
    }
    void take(const MaximisedUnchecked& e) {
        policy_.state_changed(WindowShowState::Maximised);
        policy_.moved(e.client.top_left());
        policy_.desktop_sized(e.client.size());
        shown_ = e.client.top_left();
    }
    void take(const ExpectClient& e) { EXPECT_EQ(policy_.client(), e.client); }
    void take(const ExpectNothingAsked&) {
        EXPECT_FALSE(last_.geometry) << "asked for " << testing::PrintToString(*last_.geometry);
        EXPECT_FALSE(last_.size);
    }
    void take(const ExpectInner& e) { EXPECT_EQ(policy_.inner_size(), e.inner); }

    std::optional<Point> shown_;
    // Where a minimised window was shown.
    std::optional<Point> restore_at_;
    std::optional<FrameReport> frame_;
    bool framed_ = false;
    Point asked_place_;
    WindowAnswer last_;
    WindowPolicy policy_;
};

// On the screen of 1000 x 800 a window asked 400 x 300 inside opens with the
// usual frame (4, 26, 4, 4) in the middle: its client at (300, 261).
void run(const std::vector<Row>& rows) {
    for (const Row& row : rows) Desktop(row.screens).run(row);
}

// The first placement, where and when the window manager gives it.
TEST(WindowPolicy, AWindowIsPlacedOnTheAreaOnceItsWindowManagerHasFramedAndPlacedIt) {
    run({
        {"a window manager that holds the window in its corner until it frames it",
         kScreen,
         {AskInner{400, 300}, Open{}, ExpectClient{{300, 261, 400, 300}}, Mapped{{0, 0}, std::nullopt},
          ExpectClient{{300, 261, 400, 300}}, FramedWhereAsked{kOpenbox}, ExpectClient{{300, 261, 400, 300}}}},
        {"a window manager that shows the window half past the right edge, its title bar above the screen",
         kScreen,
         {AskInner{400, 300}, Open{}, Mapped{{800, 10}, kOpenbox}, ExpectClient{{599, 20, 400, 300}}}},
        {"a size asked before the window manager placed the window waits for its place",
         kScreen,
         {AskInner{400, 300}, Open{}, AskInner{500, 400}, ExpectNothingAsked{}, ExpectInner{{500, 400}},
          Mapped{{280, 240}, kOpenbox}, ExpectClient{{280, 240, 500, 400}}}},
        {"a maximise while a size waits for the placement gives the desktop's size",
         kScreen,
         {AskInner{400, 300}, Open{}, AskInner{500, 400}, Maximised{{0, 20, 1000, 780}}, ExpectInner{{1000, 780}}}},
        {"a maximise while a size waits for the placement gives the desktop's size before the frame is checked",
         kScreen,
         {AskInner{400, 300}, Open{}, AskInner{500, 400}, MaximisedUnchecked{{0, 20, 1000, 780}},
          ExpectInner{{1000, 780}}, Mapped{{0, 20}, kOpenbox}, ExpectInner{{1000, 780}}}},
        {"a size asked of a window shown maximised before the desktop has placed it leaves the desktop's size",
         kScreen,
         {AskInner{400, 300}, Open{}, MaximisedUnchecked{{0, 20, 1000, 780}}, AskOuterHeight{560}, ExpectNothingAsked{},
          ExpectInner{{1000, 780}}, Mapped{{0, 20}, kOpenbox}, ExpectInner{{1000, 780}}}},
        {"a window hidden off the area and shown again stays off it",
         kScreen,
         {AskInner{400, 300}, Open{}, Mapped{{300, 261}, kOpenbox}, Moved{{-200, 100}}, Hide{}, Show{},
          Mapped{{-200, 100}, kOpenbox}, ExpectClient{{-200, 100, 400, 300}}}},
    });
}

// The sizes the program asks, the desktop's answers and a move of the user's.
TEST(WindowPolicy, TheSizesAskedStandUntilTheDesktopGivesOneOfItsOwnAndTheUsersMovesStand) {
    run({
        {"a late answer to an overtaken ask is not the user's size: a thicker frame takes its room from the client",
         kScreen,
         {AskInner{400, 300}, Open{}, Mapped{{300, 261}, kOpenbox}, AskOuterHeight{400}, AskOuterHeight{450},
          Sized{400, 375}, Sized{400, 425}, Reframed{kThick}, ExpectClient{{300, 261, 400, 398}}}},
        {"an answer that comes twice is the program's own",
         kScreen,
         {AskInner{400, 300}, Open{}, Mapped{{300, 261}, kOpenbox}, AskOuterHeight{450}, Sized{400, 425},
          Sized{400, 425}, Reframed{kThick}, ExpectClient{{300, 261, 400, 398}}}},
        {"an answer that never comes leaves the asked size to the next frame",
         kScreen,
         {AskInner{400, 300}, Open{}, Mapped{{300, 261}, kOpenbox}, AskOuterHeight{450}, Reframed{kThick},
          ExpectClient{{300, 261, 400, 398}}}},
        {"a size refused stands: the next frame leaves it, the next ask keeps its height",
         kScreen,
         {AskInner{400, 300}, Open{}, Mapped{{300, 261}, kOpenbox}, AskInner{500, 400}, Sized{480, 390},
          Reframed{kThick}, ExpectClient{{300, 261, 480, 390}}, AskOuterWidth{600},
          ExpectClient{{300, 261, 592, 390}}}},
        {"a move past the left edge followed by a program resize stays where it was put",
         kScreen,
         {AskInner{400, 300}, Open{}, Mapped{{300, 261}, kOpenbox}, Moved{{-200, 100}}, AskOuterHeight{500},
          ExpectClient{{-200, 100, 400, 475}}}},
        {"a window resized past the bottom edge is moved the least back onto the area",
         kScreen,
         {AskInner{400, 300}, Open{}, Mapped{{300, 261}, kOpenbox}, Moved{{300, 400}}, AskInner{400, 500},
          ExpectClient{{300, 295, 400, 500}}}},
    });
}

TEST(WindowPolicy, AnInvisibleShadowAroundTheFrameTakesNoRoom) {
    run({
        {"a frame read from the window tree with an invisible shadow does not shrink the window",
         {{0, 32, 1366, 736}},
         {AskInner{586, 678}, Open{}, ExpectClient{{390, 72, 586, 678}}, Mapped{{390, 72}, kShadowed},
          ExpectClient{{390, 72, 586, 678}}, AskOuterHeight{703}, ExpectClient{{390, 72, 586, 673}}}},
    });
}

TEST(WindowPolicy, AWindowComesOnTheMonitorItComesFromAndStaysOnTheMonitorItIsOn) {
    run({
        {"a window opened from one on the second monitor comes in the middle of the second monitor",
         kTwoMonitors,
         {AskInner{400, 300}, Open{Rect{2000, 200, 588, 703}}, ExpectClient{{2126, 401, 400, 300}},
          Mapped{{2126, 401}, kOpenbox}, ExpectClient{{2126, 401, 400, 300}}}},
        {"a window without a window it comes from opens on the primary monitor",
         kTwoMonitors,
         {AskInner{400, 300}, Open{}, ExpectClient{{483, 245, 400, 300}}}},
        {"a window on the second monitor resized past its bottom is moved back onto the second monitor",
         kTwoMonitors,
         {AskInner{400, 300}, Open{Rect{2000, 200, 588, 703}}, Mapped{{2126, 401}, kOpenbox}, Moved{{2500, 700}},
          AskInner{400, 500}, ExpectClient{{2500, 575, 400, 500}}}},
        {"a window dragged across the monitors' seam and resized stays across it",
         kTwoMonitors,
         {AskInner{400, 300}, Open{}, Mapped{{483, 245}, kOpenbox}, Moved{{1200, 100}}, AskInner{400, 500},
          ExpectClient{{1200, 100, 400, 500}}}},
    });
}

// What the desktop gave the window and what waits for its placement are
// kept until the desktop places it.
TEST(WindowPolicy, WhatTheDesktopGaveAndWhatWaitsForThePlacementStandUntilTheDesktopHasPlacedTheWindow) {
    run({
        {"a size the user gave stands when the window is shown again",
         kScreen,
         {AskInner{400, 300}, Open{}, Mapped{{300, 261}, kOpenbox}, Sized{500, 350}, Hide{}, Show{},
          Mapped{{300, 261}, kOpenbox}, ExpectClient{{300, 261, 500, 350}}}},
        {"a size asked while the window waits for its placement is the hidden window's own",
         kScreen,
         {AskInner{400, 300}, Open{}, AskInner{500, 400}, Hide{}, ExpectClient{{300, 261, 500, 400}}}},
        {"a placement without a frame reported gives the window the size that waited for it",
         kScreen,
         {AskInner{400, 300}, Open{}, AskInner{500, 400}, Mapped{{280, 240}, std::nullopt},
          ExpectClient{{280, 240, 500, 400}}}},
        {"a size the window manager gives while it frames the window is not the user's",
         kScreen,
         {AskInner{400, 300}, Open{}, Mapped{{0, 0}, std::nullopt}, Sized{300, 200}, FramedWhereAsked{kOpenbox},
          ExpectClient{{300, 261, 400, 300}}}},
        {"a restore from minimised is no placement: the user's next move past the edge stands",
         kScreen,
         {AskInner{400, 300}, Open{}, Mapped{{300, 261}, kOpenbox}, Minimise{}, Restore{}, Moved{{800, 10}},
          ExpectClient{{800, 10, 400, 300}}}},
    });
}

// Of two monitors the primary one too small for the window.
TEST(WindowPolicy, AHiddenWindowIsSizedForTheMonitorItOpensOn) {
    run({
        {"a window asked a size the second monitor holds, opened on the primary one, takes the primary's area",
         kTwoMonitors,
         {MoveFrame{{1500, 50}}, AskInner{1600, 900}, ExpectClient{{1504, 76, 1600, 900}},
          Open{Rect{100, 30, 588, 703}}, ExpectClient{{4, 26, 1358, 738}}}},
    });
}

// A window that goes on with the work of one the program closed.
TEST(WindowPolicy, AWindowBroughtBackOpensWhereTheOneClosedWas) {
    run({
        {"on the second monitor, at its size",
         kTwoMonitors,
         {AskInner{400, 300}, OpenWhere{{{2100, 300, 900, 600}, WindowShowState::Normal}},
          ExpectClient{{2100, 300, 900, 600}}, Mapped{{2100, 300}, kOpenbox}, ExpectClient{{2100, 300, 900, 600}}}},
        {"where the user dragged it on the one monitor",
         kScreen,
         {AskInner{400, 300}, OpenWhere{{{70, 160, 500, 350}, WindowShowState::Normal}}, Mapped{{70, 160}, kOpenbox},
          ExpectClient{{70, 160, 500, 350}}}},
        {"partly off the monitor, where the user had put it",
         kScreen,
         {AskInner{400, 300}, OpenWhere{{{-200, 100, 400, 300}, WindowShowState::Normal}},
          Mapped{{-200, 100}, kOpenbox}, ExpectClient{{-200, 100, 400, 300}}}},
        {"maximised on the second monitor: in the middle of that monitor, for the desktop to maximise there",
         kTwoMonitors,
         {AskInner{400, 300}, OpenWhere{{{1366, 20, 1920, 1055}, WindowShowState::Maximised}},
          ExpectClient{{2126, 401, 400, 300}}}},
    });
}

}  // namespace
}  // namespace tarvik
