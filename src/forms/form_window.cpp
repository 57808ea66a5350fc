#include "forms/form_window.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QMouseEvent>

#include "forms/canvas_widget.h"
#include "forms/form.h"
#include "forms/form_manager.h"

namespace tarvik {

FormWindow::FormWindow(Form& form) : form_(&form), client_(new CanvasWidget(this)) {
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
    client_->setGeometry(0, bar, width(), height() - bar);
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
