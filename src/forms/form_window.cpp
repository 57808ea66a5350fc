#include "forms/form_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QWindow>
#include <algorithm>

#include "forms/canvas_widget.h"
#include "forms/form.h"
#include "forms/form_manager.h"
#include "forms/screen_fit.h"
#include "forms/window_reports_held.h"

namespace tarvik {

namespace {
// What a desktop adds to a window whose frame it has not reported yet: a
// title bar of the usual height, and a border on every side.
constexpr QMargins kUsualFrame(4, 26, 4, 4);

// Headless platforms show windows without a frame.
bool platform_draws_frames() {
    const QString platform = QGuiApplication::platformName();
    return platform != "offscreen" && platform != "minimal";
}
}  // namespace

FormWindow::FormWindow(Form& form)
    : form_(&form),
      scroll_(new QScrollArea(this)),
      client_(new CanvasWidget(nullptr)),
      asked_width_{width(), false},
      asked_height_{height(), false} {
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setFocusPolicy(Qt::NoFocus);
    scroll_->setWidgetResizable(true);
    scroll_->setWidget(client_);
    client_->installEventFilter(this);
    // The platform knows the frame, or that it is yet to be reported, once
    // the window exists natively.
    winId();
    frame_watch_ = std::make_unique<FrameWatch>(*this, [this] { queue_frame_check(); });
    read_frame();
    lay_out();
}

int FormWindow::menu_bar_height() const { return menu_bar_ ? menu_bar_->sizeHint().height() : 0; }

QMenuBar& FormWindow::menu_bar() {
    if (menu_bar_ == nullptr) {
        menu_bar_ = new QMenuBar(this);
        menu_bar_->show();
        lay_out();
    }
    return *menu_bar_;
}

void FormWindow::lay_out() {
    const int bar = menu_bar_height();
    if (menu_bar_) menu_bar_->setGeometry(0, 0, width(), bar);
    scroll_->setGeometry(0, bar, width(), height() - bar);
    // The client follows at once, as a window that is not shown gets no
    // layout of its own: the whole area, or the larger size it keeps.
    client_->resize(QSize(width(), height() - bar).expandedTo(client_->minimumSize()));
}

bool FormWindow::desktop_places() const {
    return windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen);
}

// The title bar a headless platform leaves out: the style's, less the frame
// it reports above the client.
int FormWindow::missing_title_bar(int reported_top) const {
    // A maximised window is the desktop's to place.
    if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) return 0;
    QStyleOptionTitleBar option;
    option.initFrom(this);
    const int title = style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, this);
    return std::max(0, title - reported_top);
}

QMargins FormWindow::frame_margins() const {
    const QMargins frame = frame_.value_or(kUsualFrame);
    if (platform_draws_frames()) return frame;
    return frame + QMargins(0, missing_title_bar(frame.top()), 0, 0);
}

QRect FormWindow::outer_frame() const { return geometry().marginsAdded(frame_margins()); }

// Where the platform last reported the shown window: the widget may still
// hold a place that the window manager has changed since.
QRect FormWindow::outer_frame_reported() const {
    return QRect(windowHandle()->position(), size()).marginsAdded(frame_margins());
}

// The client is placed where the frame leaves it: a window manager places a
// window at the position asked for its client (Qt asks for static gravity),
// whatever it frames it with.
void FormWindow::move_frame(QPoint top_left) {
    const QMargins frame = frame_margins();
    const QRect client(top_left + QPoint(frame.left(), frame.top()), size());
    setGeometry(client);
    if (isVisible() && windowHandle()->position() != client.topLeft()) windowHandle()->setPosition(client.topLeft());
}

void FormWindow::follow_window_size() {
    if (client_->minimumSize().isEmpty()) return;
    client_->setMinimumSize(0, 0);
    lay_out();
}

void FormWindow::ask_inner_size(QSize inner) {
    asked_width_ = {inner.width(), false};
    asked_height_ = {inner.height(), false};
    fit_to_asked();
}

void FormWindow::ask_outer_width(int pixels) {
    asked_width_ = {pixels, true};
    fit_to_asked();
}

void FormWindow::ask_outer_height(int pixels) {
    asked_height_ = {pixels, true};
    fit_to_asked();
}

void FormWindow::fit_to_asked() {
    const QMargins frame = frame_margins();
    const QSize decoration(frame.left() + frame.right(), frame.top() + frame.bottom());
    const auto inner = [](Length asked, int frame) {
        return std::max(0, asked.outer ? asked.pixels - frame : asked.pixels);
    };
    const QSize asked(inner(asked_width_, decoration.width()), inner(asked_height_, decoration.height()));
    const QRect free = screen()->availableGeometry();
    const WindowFit fit = fit_window(asked, menu_bar_height(), decoration, free.size());
    std::shift_left(sizes_asked_.begin(), sizes_asked_.end(), 1);
    sizes_asked_.back() = fit.inner;
    client_->setMinimumSize(fit.client_minimum);
    resize(fit.inner);
    lay_out();
    if (isVisible()) move_frame(kept_on(free, outer_frame()));
}

void FormWindow::place_on_screen() {
    // The desktop answers the showing; Qt reports that as an expose.
    windowHandle()->installEventFilter(this);
    read_frame();
    if (desktop_places()) return;
    fit_to_asked();
    move_frame(centred_on(screen()->availableGeometry(), outer_frame().size()));
}

void FormWindow::queue_frame_check() {
    if (frame_check_queued_) return;
    frame_check_queued_ = true;
    QMetaObject::invokeMethod(
        this, [this] { check_frame(); }, Qt::QueuedConnection);
}

bool FormWindow::read_frame() {
    const std::optional<QMargins> reported = frame_watch_->frame();
    if (reported == frame_) return false;
    frame_ = reported;
    return true;
}

// A window manager places a window in its own time, and may place it
// elsewhere than asked: wherever that leaves its frame, it goes back onto
// the free area. On a headless platform only the program places windows.
void FormWindow::check_frame() {
    frame_check_queued_ = false;
    if (read_frame()) {
        if (isVisible() && !desktop_places()) fit_to_asked();
        // The window's outer size is its client's with the frame: a frame that
        // comes after the size it goes with (as a restore's does) sizes the
        // window anew for its form.
        report_size();
        return;
    }
    if (!isVisible() || desktop_places() || !platform_draws_frames()) return;
    const QRect outer = outer_frame_reported();
    const QPoint onto = kept_on(screen()->availableGeometry(), outer);
    if (onto != outer.topLeft()) move_frame(onto);
}

void FormWindow::keep_size_given(QSize size) {
    if (!isVisible() || desktop_places() || !frame_) return;
    if (std::find(sizes_asked_.begin(), sizes_asked_.end(), size) != sizes_asked_.end()) return;
    asked_width_ = {size.width(), false};
    asked_height_ = {size.height(), false};
}

bool FormWindow::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) {
        if (WindowReportsHeld::holding())
            WindowReportsHeld::note_activation();
        else
            report_activation();
    }
    return QWidget::event(event);
}

void FormWindow::report_activation() {
    if (form_) form_->forms().window_activated(*form_);
}

void FormWindow::report_size() {
    size_held_ = WindowReportsHeld::holding();
    if (!size_held_ && form_) form_->size_changed();
}

void FormWindow::report_held_size() {
    if (!size_held_) return;
    // The frame of the window's state now, which may have come in meanwhile.
    check_frame();
    if (size_held_) report_size();
}

void FormWindow::report_held_size_before_unload() {
    if (!size_held_) return;
    size_held_ = false;
    read_frame();
    if (form_) form_->size_changed();
}

void FormWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    keep_size_given(event->size());
    lay_out();
    report_size();
}

void FormWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) report_size();
}

void FormWindow::closeEvent(QCloseEvent* event) {
    // The form decides: the close box unloads it, which hides this window.
    event->ignore();
    if (form_) form_->forms().unload(*form_, UnloadMode::UserClose);
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == windowHandle() && event->type() == QEvent::Expose && windowHandle()->isExposed())
        queue_frame_check();
    if (watched == client_ && event->type() == QEvent::MouseButtonDblClick && form_) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // Double clicks that controls pass on to their container are not the form's.
        if (client_->childAt(mouse->position().toPoint()) == nullptr) form_->Form_DblClick();
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace tarvik
