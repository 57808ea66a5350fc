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
#include <optional>
#include <vector>

#include "forms/canvas_widget.h"
#include "forms/form.h"
#include "forms/form_manager.h"
#include "forms/window_reports_held.h"

namespace tarvik {

namespace {
// Headless platforms show windows without a frame.
bool platform_draws_frames() {
    const QString platform = QGuiApplication::platformName();
    return platform != "offscreen" && platform != "minimal";
}

Rect plain(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }
QRect qt(const Rect& r) { return {r.x, r.y, r.width, r.height}; }

// The free areas of the screens, the primary one first.
std::vector<Rect> free_areas() {
    std::vector<Rect> areas{plain(QGuiApplication::primaryScreen()->availableGeometry())};
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen != QGuiApplication::primaryScreen()) areas.push_back(plain(screen->availableGeometry()));
    return areas;
}

// The title bar a desktop would draw with the window's style.
int style_title_bar(const QWidget& window) {
    QStyleOptionTitleBar option;
    option.initFrom(&window);
    return window.style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, &window);
}

WindowShowState show_state(Qt::WindowStates state) {
    if (state & Qt::WindowMinimized) return WindowShowState::Minimised;
    if (state & Qt::WindowFullScreen) return WindowShowState::FullScreen;
    if (state & Qt::WindowMaximized) return WindowShowState::Maximised;
    return WindowShowState::Normal;
}
}  // namespace

FormWindow::FormWindow(Form& form) : form_(&form), scroll_(new QScrollArea(this)), client_(new CanvasWidget(nullptr)) {
    // Before the native window exists, whose making Qt may report as a resize.
    policy_.emplace(plain(geometry()), WindowPlatform{platform_draws_frames(), style_title_bar(*this)}, free_areas());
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

WindowPolicy& FormWindow::policy() {
    policy_->screens_changed(free_areas());
    policy_->set_menu_bar(menu_bar_height());
    return *policy_;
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
    const QSize inner(policy_->inner_size().width, policy_->inner_size().height);
    const int bar = menu_bar_height();
    if (menu_bar_) menu_bar_->setGeometry(0, 0, inner.width(), bar);
    scroll_->setGeometry(0, bar, inner.width(), inner.height() - bar);
    // The client follows at once, as a window that is not shown gets no
    // layout of its own: the whole area, or the larger size it keeps.
    client_->setMinimumSize(least_client());
    client_->resize(QSize(inner.width(), inner.height() - bar).expandedTo(client_->minimumSize()));
}

// The size the client keeps, scrolling inside a smaller window: the size
// asked where the screen cannot hold it; and, while the form does not lay
// its controls out to the window's size, what holds the controls shown,
// though never more than the client asked for.
QSize FormWindow::least_client() const {
    const QSize kept(policy_->client_minimum().width, policy_->client_minimum().height);
    if (follows_window_size_) return kept;
    const QRect controls = client_->childrenRect();
    const QSize asked(policy_->asked_inner().width, policy_->asked_inner().height - menu_bar_height());
    return kept.expandedTo(QSize(controls.right() + 1, controls.bottom() + 1).boundedTo(asked));
}

void FormWindow::apply(const WindowAnswer& answer) {
    client_->setMinimumSize(least_client());
    const Qt::WindowStates state = windowState();
    if (answer.size) resize(answer.size->width, answer.size->height);
    if (answer.geometry) {
        const QRect client = qt(*answer.geometry);
        setGeometry(client);
        if (answer.push_position && windowHandle()->position() != client.topLeft())
            windowHandle()->setPosition(client.topLeft());
    }
    // A hidden window's place and size are those it is restored to: Qt
    // would drop its maximised state with them.
    if (!isVisible() && windowState() != state) setWindowState(state);
    if (answer.lay_out) lay_out();
    if (answer.report_size) report_size();
}

QRect FormWindow::outer_frame() const { return qt(policy_->outer_frame()); }

void FormWindow::move_frame(QPoint top_left) { apply(policy().move_frame({top_left.x(), top_left.y()})); }

void FormWindow::follow_window_size() {
    follows_window_size_ = true;
    apply(policy_->follow_window_size());
}

void FormWindow::ask_inner_size(QSize inner) {
    apply(policy().ask_inner_size({inner.width(), inner.height()}, frame_watch_->shown_at()));
}

void FormWindow::ask_outer_width(int pixels) { apply(policy().ask_outer_width(pixels, frame_watch_->shown_at())); }

void FormWindow::ask_outer_height(int pixels) { apply(policy().ask_outer_height(pixels, frame_watch_->shown_at())); }

void FormWindow::place_on_screen(std::optional<Rect> origin) {
    prepare_first_showing();
    apply(policy().open_centred(origin));
}

void FormWindow::place_where(const WindowPlacement& before) {
    prepare_first_showing();
    apply(policy().open_where(before));
}

void FormWindow::prepare_first_showing() {
    // The desktop answers the showing; Qt reports that as an expose.
    windowHandle()->installEventFilter(this);
    read_frame();
}

void FormWindow::queue_frame_check() {
    if (frame_check_queued_) return;
    frame_check_queued_ = true;
    QMetaObject::invokeMethod(
        this, [this] { check_frame(); }, Qt::QueuedConnection);
}

bool FormWindow::read_frame() { return policy_->frame_reported(frame_watch_->frame()); }

void FormWindow::check_frame() {
    frame_check_queued_ = false;
    apply(policy().frame_checked(frame_watch_->frame(), frame_watch_->shown_at()));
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
    policy().shown(event->spontaneous());
}

void FormWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    apply(policy_->hidden(event->spontaneous()));
}

void FormWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const Size size{event->size().width(), event->size().height()};
    if (event->spontaneous())
        policy_->desktop_sized(size);
    else
        policy_->resized(size);
    lay_out();
    report_size();
}

void FormWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    // The client's place: a window's move event may name its frame's.
    policy_->moved({geometry().x(), geometry().y()});
}

void FormWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange) return;
    policy_->state_changed(show_state(windowState()));
    report_size();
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
