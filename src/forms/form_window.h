#pragma once
// The top-level Qt window of a form: an optional menu bar above a client
// canvas that holds the controls. It reports activation, size changes, the
// close box and double clicks on the bare surface to its form.
//
// A window opens on its screen's free area with its frame and title bar: the
// program places it once, in the middle of the area, and a size asked for
// that the area cannot hold gives the whole area, the client keeping the
// asked size and scrolling where it needs to. A window manager places a
// window in its own time and may put it elsewhere: its first placement of
// a window the program asked to be shown on the area, once its frame is
// known, is moved the least back onto the area where it leaves it. Any
// later move, the user's or another program's, stands.
//
// A size is asked for the menu bar and client area, or for the whole window
// with its frame; the frame is the one the desktop reports, a usual frame
// until it has, and a window whose whole size was asked is sized again
// whenever the frame reported changes, so that the frame and title bar take
// their room from the client and not from the screen. A window the program
// resizes keeps its place, and stays on the free area where it lay on it; one
// shown that the window manager is yet to place takes the size with the
// place it gives, the form laid out for the size meanwhile. A
// size the desktop gives the window of its own, in its normal state the
// user's, stands: a frame changing, as on a restore from maximised, leaves it
// as it is. A headless platform draws no frame; the title bar a desktop
// would draw is kept free above the client all the same.
//
// While a write or load waits for a held file, the form hears nothing of its
// window's activation, size and state (window_reports_held.h).

#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

#include "forms/frame_report.h"

class QMenuBar;
class QScrollArea;

namespace tarvik {

class Form;
class CanvasWidget;

class FormWindow : public QWidget {
public:
    explicit FormWindow(Form& form);

    // The form is being destroyed; no more reports.
    void detach() { form_ = nullptr; }

    CanvasWidget& client() const { return *client_; }
    // Places the menu bar and the client area; a hidden window gets no resize events.
    void lay_out();
    // Asks for a menu bar and client area of `inner` pixels.
    void ask_inner_size(QSize inner);
    // Asks for the whole window's width or height in pixels, frame included.
    void ask_outer_width(int pixels);
    void ask_outer_height(int pixels);
    // The first showing: in the middle of the screen's free area.
    void place_on_screen();
    // The frame, title bar included, on the screen.
    QRect outer_frame() const;
    // Moves the frame, title bar included, to `top_left`.
    void move_frame(QPoint top_left);
    // The client follows the window's size: its form lays its controls out to it.
    void follow_window_size();
    int menu_bar_height() const;
    QMenuBar& menu_bar();

    // Tells the form that its window is active.
    void report_activation();
    // Lays the form out for the window's size and state, where a change was
    // held back from it.
    void report_held_size();
    // The same at once, while the hold lasts: the form is about to go, and
    // goes knowing its window's last size and state.
    void report_held_size_before_unload();

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A width or height asked for: of the menu bar and client area, or of
    // the whole window with its frame.
    struct Length {
        int pixels;
        bool outer;
    };
    // Sizes the window as asked, with the frame as now known; a shown one
    // keeps its client's place, moved the least onto the free area where it
    // lay on it with `frame_before`, the frame it had until now.
    void fit_to_asked();
    void fit_to_asked(const QMargins& frame_before);
    // The inner size that the asked size gives on the free area with the
    // frame as now known; the client keeps the asked size where the area
    // cannot hold it.
    QSize take_asked_size(const QRect& free);
    // Gives the shown window, its client at `client_at` now, `inner` there,
    // its frame moved the least onto the free area where `onto_free_area`.
    void place_shown(QPoint client_at, QSize inner, bool onto_free_area);
    // The frame and title bar around the client, side by side.
    QMargins frame_margins() const;
    int missing_title_bar(int reported_top) const;
    // Maximised, minimised or full screen: the desktop's to size and place.
    bool desktop_places() const;
    // The frame as the desktop reports it now, where it does; whether it changed.
    bool read_frame();
    // The desktop may have reported a new frame or placed the window: it is
    // read once the events now waiting have run.
    void queue_frame_check();
    void check_frame();
    // The desktop's first placement of a window shown at the program's
    // request, once it is on the screen with its frame known.
    void check_placement();
    // The menu bar and client area the window has, or is to have once the desktop has placed it.
    QSize inner_size() const;
    // Keeps `inner` for the window until the desktop has placed it.
    void hold_for_placement(QSize inner);
    // Notes an inner size that the program asks of the platform.
    void note_ask(QSize inner);
    // A size the desktop reports: an answer to one of the program's asks,
    // or the desktop's own.
    void take_size_reported(QSize reported);
    // Tells the form that its window's size or state may have changed; held
    // back while a wait holds the windows' reports.
    void report_size();

    Form* form_;
    QScrollArea* scroll_;
    CanvasWidget* client_;
    QMenuBar* menu_bar_ = nullptr;
    Length asked_width_, asked_height_;
    // The inner size the program last asked for, and those asked whose
    // answers may still come in, the latest among them; none once it is answered.
    QSize latest_ask_;
    std::vector<QSize> unanswered_asks_;
    // The desktop has given the window a size of its own since the program
    // last asked for one.
    bool size_given_ = false;
    // A showing that the desktop is yet to place: whether the place the
    // program asked for lay on the free area.
    std::optional<bool> placement_to_check_;
    // A size asked for the shown window before the desktop placed it.
    std::optional<QSize> size_for_placement_;
    // The frame last reported; nothing while the running window manager has not reported one.
    std::optional<QMargins> frame_;
    // A change of size or state that the form has not heard of yet.
    bool size_held_ = false;
    bool frame_check_queued_ = false;
    std::unique_ptr<FrameWatch> frame_watch_;
};

}  // namespace tarvik
