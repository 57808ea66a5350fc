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
// title bar of the usual height, and a border on either side.
constexpr int kTitleBarPixels = 30;
constexpr int kSideBordersPixels = 8;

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

// What the desktop adds: its frame, at least the usual title bar and borders
// while it has reported none; a headless platform's frame and the title bar
// it leaves out.
QSize FormWindow::decoration() const {
    const QSize frame = frameGeometry().size() - size();
    if (!platform_draws_frames()) return frame + QSize(0, missing_title_bar());
    return frame.expandedTo({kSideBordersPixels, kTitleBarPixels});
}

QRect FormWindow::outer_frame() const {
    return {frameGeometry().topLeft() - QPoint(0, missing_title_bar()), size() + decoration()};
}

// Once the window exists natively, a plain move places its client where the
// desktop has not yet reported the frame; the frame is placed as the frame.
void FormWindow::move_frame(QPoint top_left) {
    const QPoint frame = top_left + QPoint(0, missing_title_bar());
    if (QWindow* native = windowHandle())
        native->setFramePosition(frame);
    else
        move(frame);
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
    // A maximised or minimised window is the desktop's to place.
    if (windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)) return;
    // With the native window comes the frame a headless platform reports: the
    // size asked for is fitted again with it.
    winId();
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
    if (watched == client_ && event->type() == QEvent::MouseButtonDblClick && form_) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // Double clicks that controls pass on to their container are not the form's.
        if (client_->childAt(mouse->position().toPoint()) == nullptr) form_->Form_DblClick();
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace tarvik
