#pragma once
// The top-level Qt window of a form: an optional menu bar above a client
// canvas that holds the controls. It reports activation, size changes, the
// close box and double clicks on the bare surface to its form.
//
// Where the window goes and how large it is, the window policy decides
// (window_policy.h): this window carries Qt's events and the frame the
// desktop reports to it, and its answers to Qt. A headless platform draws
// no frame; the title bar a desktop would draw is kept free above the
// client all the same.
//
// While a write or load waits for a held file, the form hears nothing of its
// window's activation, size and state (window_reports_held.h).

#include <QWidget>
#include <memory>
#include <optional>

#include "forms/frame_report.h"
#include "forms/window_policy.h"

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
    // The first showing: in the middle of the free area of the screen that
    // `origin` stands on, the outer frame of the window it comes from; of the
    // primary screen without one.
    void place_on_screen(std::optional<Rect> origin);
    // The first showing of a window that goes on with the work of one closed
    // at `before`: where that one was.
    void place_where(const WindowPlacement& before);
    // The frame, title bar included, on the screen.
    QRect outer_frame() const;
    Rect frame_on_screen() const { return policy_->outer_frame(); }
    WindowPlacement placement() const { return policy_->placement(); }
    bool frame_known() const { return policy_->frame_known(); }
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
    void moveEvent(QMoveEvent* event) override;

private:
    void prepare_first_showing();
    QSize least_client() const;
    // Carries out what the policy answers.
    void apply(const WindowAnswer& answer);
    // The policy, told of the screens as they are now.
    WindowPolicy& policy();
    // Whether the frame that the desktop reports changed.
    bool read_frame();
    // The desktop may have reported a new frame or placed the window: it is
    // read once the events now waiting have run.
    void queue_frame_check();
    void check_frame();
    // Tells the form that its window's size or state may have changed; held
    // back while a wait holds the windows' reports.
    void report_size();

    Form* form_;
    QScrollArea* scroll_;
    CanvasWidget* client_;
    QMenuBar* menu_bar_ = nullptr;
    std::unique_ptr<FrameWatch> frame_watch_;
    std::optional<WindowPolicy> policy_;
    // A change of size or state that the form has not heard of yet.
    bool size_held_ = false;
    bool frame_check_queued_ = false;
    // The form lays its controls out to the window's size.
    bool follows_window_size_ = false;
};

}  // namespace tarvik
