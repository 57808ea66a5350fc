#include "forms/form_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollArea>
#include <QShowEvent>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QWindow>
#include <algorithm>
#include <utility>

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
    const QSize inner = inner_size();
    const int bar = menu_bar_height();
    if (menu_bar_) menu_bar_->setGeometry(0, 0, inner.width(), bar);
    scroll_->setGeometry(0, bar, inner.width(), inner.height() - bar);
    // The client follows at once, as a window that is not shown gets no
    // layout of its own: the whole area, or the larger size it keeps.
    client_->resize(QSize(inner.width(), inner.height() - bar).expandedTo(client_->minimumSize()));
}

QSize FormWindow::inner_size() const { return size_for_placement_.value_or(size()); }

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

QRect FormWindow::outer_frame() const {
    return QRect(geometry().topLeft(), inner_size()).marginsAdded(frame_margins());
}

// The client is placed where the frame leaves it: a window manager places a
// window at the position asked for its client (Qt asks for static gravity),
// whatever it frames it with.
void FormWindow::move_frame(QPoint top_left) {
    const QMargins frame = frame_margins();
    const QRect client(top_left + QPoint(frame.left(), frame.top()), inner_size());
    // The program places the window itself: a size held for the desktop's placement goes with it.
    size_for_placement_.reset();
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
    size_given_ = false;
    fit_to_asked();
}

// The length not asked for is the one the window has, where the desktop gave it.
void FormWindow::ask_outer_width(int pixels) {
    asked_width_ = {pixels, true};
    if (size_given_) asked_height_ = {height(), false};
    size_given_ = false;
    fit_to_asked();
}

void FormWindow::ask_outer_height(int pixels) {
    asked_height_ = {pixels, true};
    if (size_given_) asked_width_ = {width(), false};
    size_given_ = false;
    fit_to_asked();
}

QSize FormWindow::take_asked_size(const QRect& free) {
    const QMargins frame = frame_margins();
    const QSize decoration(frame.left() + frame.right(), frame.top() + frame.bottom());
    const auto inner = [](Length asked, int frame) {
        return std::max(0, asked.outer ? asked.pixels - frame : asked.pixels);
    };
    const QSize asked(inner(asked_width_, decoration.width()), inner(asked_height_, decoration.height()));
    const WindowFit fit = fit_window(asked, menu_bar_height(), decoration, free.size());
    client_->setMinimumSize(fit.client_minimum);
    note_ask(fit.inner);
    return fit.inner;
}

void FormWindow::fit_to_asked() { fit_to_asked(frame_margins()); }

// One that the user has put partly off the area stays where it is.
void FormWindow::fit_to_asked(const QMargins& frame_before) {
    const QRect free = screen()->availableGeometry();
    const QSize inner = take_asked_size(free);
    if (!isVisible()) {
        size_for_placement_.reset();
        resize(inner);
        lay_out();
        return;
    }
    // Where the desktop shows the window now: Qt's own place may be one it has left.
    const std::optional<QPoint> shown = frame_watch_->shown_at();
    if (placement_to_check_ && !shown) {
        hold_for_placement(inner);
        return;
    }
    const QRect client(shown.value_or(geometry().topLeft()), size());
    place_shown(client.topLeft(), inner, free.contains(client.marginsAdded(frame_before)));
}

// Qt asks for a size together with the place it last knew, which the
// window manager, yet to place the window, would take for a move: the
// size is given with the place the window manager gives. The form lays
// itself out for it at once.
void FormWindow::hold_for_placement(QSize inner) {
    size_for_placement_ = inner;
    lay_out();
    report_size();
}

// The place is given together with the size, from where the desktop holds
// the window: Qt asks for both at once, and its own idea of the place may be
// one the desktop has left since.
void FormWindow::place_shown(QPoint client_at, QSize inner, bool onto_free_area) {
    const QMargins frame = frame_margins();
    QRect outer = QRect(client_at, inner).marginsAdded(frame);
    if (onto_free_area) outer.moveTopLeft(kept_on(screen()->availableGeometry(), outer));
    size_for_placement_.reset();
    setGeometry(outer.marginsRemoved(frame));
    lay_out();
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

void FormWindow::check_frame() {
    frame_check_queued_ = false;
    const QMargins frame_before = frame_margins();
    const bool reframed = read_frame();
    if (placement_to_check_) {
        check_placement();
    } else if (reframed && isVisible() && !desktop_places() && !size_given_) {
        // A frame that grows past the area's edge is the desktop's doing, not the user's.
        fit_to_asked(frame_before);
    }
    // The window's outer size is its client's with the frame: a frame that
    // comes after the size it goes with (as a restore's does) sizes the
    // window anew for its form.
    if (reframed) report_size();
}

// Until then the window manager may still be framing the window, and the
// place Qt reports may be one it passes through. A window the program asked
// to be shown off the area, where the user had put it before it was hidden,
// stays off it.
void FormWindow::check_placement() {
    if (!isVisible() || desktop_places()) {
        placement_to_check_.reset();
        // A maximised window has the desktop's size.
        if (std::exchange(size_for_placement_, std::nullopt)) {
            lay_out();
            report_size();
        }
        return;
    }
    const std::optional<QPoint> shown = frame_watch_->shown_at();
    if (!shown) return;
    // A window manager that has not reported the frame yet has placed the window all the same.
    if (!frame_) {
        if (size_for_placement_) place_shown(*shown, *size_for_placement_, false);
        return;
    }
    const bool onto_free_area = *placement_to_check_;
    placement_to_check_.reset();
    const QSize inner = size_given_ ? size() : take_asked_size(screen()->availableGeometry());
    place_shown(*shown, inner, onto_free_area);
}

// Nothing is asked of the platform for a size the window has already, nor
// for a hidden window, which it is given once, shown at its latest size.
void FormWindow::note_ask(QSize inner) {
    if (!isVisible() || inner == size())
        unanswered_asks_.clear();
    else
        unanswered_asks_.push_back(inner);
    latest_ask_ = inner;
}

// Qt reports the sizes the desktop gives the window, and not those the
// program gives it; an answer to an ask that a later one has overtaken
// comes in as such a size too.
void FormWindow::take_size_reported(QSize reported) {
    if (reported == latest_ask_) {
        unanswered_asks_.clear();
        return;
    }
    if (std::find(unanswered_asks_.begin(), unanswered_asks_.end(), reported) != unanswered_asks_.end()) return;
    // Until the frame is known the window manager may still be framing it;
    // a maximised window's size is the desktop's, not the user's.
    if (isVisible() && frame_ && !desktop_places()) size_given_ = true;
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

void FormWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Only the program places windows on a headless platform.
    if (!event->spontaneous() && platform_draws_frames())
        placement_to_check_ = screen()->availableGeometry().contains(outer_frame());
}

// A size held for the desktop's placement is the hidden window's own.
void FormWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (size_for_placement_) resize(*std::exchange(size_for_placement_, std::nullopt));
}

void FormWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (event->spontaneous()) take_size_reported(event->size());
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
