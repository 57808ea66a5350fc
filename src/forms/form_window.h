#pragma once
// The top-level Qt window of a form: an optional menu bar above a client
// canvas that holds the controls. It reports activation, size changes, the
// close box and double clicks on the bare surface to its form.
//
// A window stays on its screen's free area with its frame and title bar: it
// opens in the middle of it, and a size asked for that the area cannot hold
// gives the whole area, the client keeping the asked size and scrolling where
// it needs to. The frame is the one the window manager reports once it has
// framed the window; until then a usual frame is counted, and the window is
// fitted again to the frame reported. A headless platform draws no frame;
// the title bar a desktop would draw is kept free above the client all the same.

#include <QWidget>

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
    // Sizes the window for a menu bar and client area of `inner` pixels, or
    // to the screen's whole free area where that cannot hold them.
    void resize_inner(QSize inner);
    // The menu bar and client area as last asked for: the window's own
    // where the screen held it, else the size the client keeps.
    QSize asked_inner() const;
    // The first showing: in the middle of the screen's free area.
    void place_on_screen();
    // The frame, title bar included, on the screen.
    QRect outer_frame() const;
    // What the frame and title bar add to the window's size.
    QSize decoration() const;
    // Moves the frame, title bar included, to `top_left`.
    void move_frame(QPoint top_left);
    // The client follows the window's size: its form lays its controls out to it.
    void follow_window_size();
    int menu_bar_height() const;
    QMenuBar& menu_bar();

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The frame and title bar around the client, side by side.
    QMargins frame_margins() const;
    int missing_title_bar() const;
    // The window manager has shown the window framed: its frame is known now.
    void fit_to_reported_frame();

    Form* form_;
    bool frame_reported_ = false;
    QScrollArea* scroll_;
    CanvasWidget* client_;
    QMenuBar* menu_bar_ = nullptr;
};

}  // namespace tarvik
