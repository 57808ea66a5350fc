#pragma once
// The top-level Qt window of a form: an optional menu bar above a client
// canvas that holds the controls. It reports activation, size changes, the
// close box and double clicks on the bare surface to its form.
//
// A window stays on its screen's free area with its frame and title bar: it
// opens in the middle of it, one that a window manager places with its frame
// off the area goes back onto it, and a size asked for that the area cannot
// hold gives the whole area, the client keeping the asked size and scrolling where
// it needs to. A size is asked for the menu bar and client area, or for the
// whole window with its frame; the frame is the one the desktop reports, a
// usual frame until it has, and a window whose whole size was asked is sized
// again whenever the frame reported changes, so that the frame and title bar
// take their room from the client and not from the screen. A size the user
// gives the window stands as asked. A headless platform draws no frame; the
// title bar a desktop would draw is kept free above the client all the same.
//
// While a write or load waits for a held file, the form hears nothing of its
// window's activation, size and state (window_reports_held.h).

#include <QWidget>
#include <array>
#include <memory>
#include <optional>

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
    // Sizes the window as asked, with the frame as now known, on the
    // screen's free area.
    void fit_to_asked();
    // The frame, title bar included, where the platform last reported the shown window.
    QRect outer_frame_reported() const;
    // The frame and title bar around the client, side by side.
    QMargins frame_margins() const;
    int missing_title_bar(int reported_top) const;
    // Maximised, minimised or full screen: the desktop's to size and place.
    bool desktop_places() const;
    // The frame as the desktop reports it now, where it does; whether it changed.
    bool read_frame();
    // The desktop may have reported a new frame: it is read once the events
    // now waiting have run, and a shown window is fitted to it.
    void queue_frame_check();
    void check_frame();
    // A size the window got that it did not ask for, in its normal state:
    // the user's, which stands as asked from then on.
    void keep_size_given(QSize size);
    // Tells the form that its window's size or state may have changed; held
    // back while a wait holds the windows' reports.
    void report_size();

    Form* form_;
    QScrollArea* scroll_;
    CanvasWidget* client_;
    QMenuBar* menu_bar_ = nullptr;
    Length asked_width_, asked_height_;
    // The inner sizes last asked of the platform, whose answers may still
    // come in; the latest last.
    std::array<QSize, 4> sizes_asked_{};
    // The frame last reported; nothing while the running window manager has not reported one.
    std::optional<QMargins> frame_;
    // A change of size or state that the form has not heard of yet.
    bool size_held_ = false;
    bool frame_check_queued_ = false;
    std::unique_ptr<FrameWatch> frame_watch_;
};

}  // namespace tarvik
