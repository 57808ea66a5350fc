#include "forms/user_input_ignored.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace tarvik {

UserInputIgnored::UserInputIgnored(QWidget* except) : except_(except) { qApp->installEventFilter(this); }

UserInputIgnored::~UserInputIgnored() { qApp->removeEventFilter(this); }

bool UserInputIgnored::eventFilter(QObject* target, QEvent* event) {
    if (!event->spontaneous() || !(event->isInputEvent() || event->type() == QEvent::Close)) return false;
    if (except_ == nullptr) return true;
    // Input reaches a window first, then the widget under the pointer or with the focus.
    if (auto* window = qobject_cast<QWindow*>(target)) return window != except_->windowHandle();
    auto* widget = qobject_cast<QWidget*>(target);
    return widget == nullptr || (widget != except_ && !except_->isAncestorOf(widget));
}

}  // namespace tarvik
