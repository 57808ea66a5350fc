#include "forms/form_window.h"

#include <QGuiApplication>
#include <QCloseEvent>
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
    : form_(&form), scroll_(new QScrollArea(this)), client_(new CanvasWidget(nullptr)) {
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setFocusPolicy(Qt::NoFocus);
    scroll_->setWidgetResizable(true);
    scroll_->setWidget(client_);
    client_->installEventFilter(this);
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

// The title bar a headless platform leaves out: the style's, less the frame
// it reports above the client.
int FormWindow::missing_title_bar() const {
    // A maximised window is the desktop's to place.
    if (platform_draws_frames() || (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) return 0;
    QStyleOptionTitleBar option;
    option.initFrom(this);
    const int title = style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, this);
    return std::max(0, title - (geometry().top() - frameGeometry().top()));
}

// The frame the platform reports: none on a window manager that has not
// framed the window yet, which is counted with the usual frame then; on a
// headless platform, with the title bar it leaves out.
QMargins FormWindow::frame_margins() const {
    // The platform knows its frame once the window exists natively.
    winId();
    const QRect frame = frameGeometry();
    const QRect inner = geometry();
    const QMargins reported(inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
                            frame.bottom() - inner.bottom());
    if (!platform_draws_frames()) return reported + QMargins(0, missing_title_bar(), 0, 0);
    return frame_reported_ ? reported : kUsualFrame;
}

QSize FormWindow::decoration() const {
    const QMargins frame = frame_margins();
    return {frame.left() + frame.right(), frame.top() + frame.bottom()};
}

QRect FormWindow::outer_frame() const { return geometry().marginsAdded(frame_margins()); }

// The client is placed where the frame leaves it: a window manager places a
// window at the position asked for its client (Qt asks for static gravity),
// whatever it frames it with.
void FormWindow::move_frame(QPoint top_left) {
    const QMargins frame = frame_margins();
    setGeometry(QRect(top_left + QPoint(frame.left(), frame.top()), size()));
}

void FormWindow::fit_to_reported_frame() {
    // A maximised or minimised window is the desktop's to place.
    if (!isVisible() || (windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen))) return;
    resize_inner(asked_inner());
}

void FormWindow::follow_window_size() {
    if (client_->minimumSize().isEmpty()) return;
    client_->setMinimumSize(0, 0);
    lay_out();
}

void FormWindow::resize_inner(QSize inner) {
    const WindowFit fit = fit_window(inner, menu_bar_height(), decoration(), screen()->availableGeometry().size());
    client_->setMinimumSize(fit.client_minimum);
    resize(fit.inner);
    lay_out();
    if (isVisible()) move_frame(kept_on(screen()->availableGeometry(), outer_frame()));
}

QSize FormWindow::asked_inner() const {
    const QSize kept = client_->minimumSize();
    return kept.isEmpty() ? size() : kept + QSize(0, menu_bar_height());
}

void FormWindow::place_on_screen() {
    // With the native window comes the frame a headless platform reports: the
    // size asked for is fitted again with it. A window manager reports its
    // frame once it shows the window.
    winId();
    if (platform_draws_frames()) windowHandle()->installEventFilter(this);
    // A maximised or minimised window is the desktop's to place.
    if (windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)) return;
    resize_inner(asked_inner());
    move_frame(centred_on(screen()->availableGeometry(), size() + decoration()));
}

bool FormWindow::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate && form_) form_->forms().window_activated(*form_);
    return QWidget::event(event);
}

void FormWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    lay_out();
    if (form_) form_->size_changed();
}

void FormWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && form_) form_->size_changed();
}

void FormWindow::closeEvent(QCloseEvent* event) {
    // The form decides: the close box unloads it, which hides this window.
    event->ignore();
    if (form_) form_->forms().unload(*form_, UnloadMode::UserClose);
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == windowHandle() && event->type() == QEvent::Expose && !frame_reported_ &&
        windowHandle()->isExposed()) {
        frame_reported_ = true;
        QMetaObject::invokeMethod(this, [this] { fit_to_reported_frame(); }, Qt::QueuedConnection);
    }
    if (watched == client_ && event->type() == QEvent::MouseButtonDblClick && form_) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // Double clicks that controls pass on to their container are not the form's.
        if (client_->childAt(mouse->position().toPoint()) == nullptr) form_->Form_DblClick();
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace tarvik
