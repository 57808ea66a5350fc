#include "settings/key_refusal.h"

#include <QKeyEvent>

namespace tarvik {

KeyRefusal::KeyRefusal(Control& control, std::function<void()> on_key)
    : QObject(control.widget()), on_key_(std::move(on_key)) {
    control.widget()->installEventFilter(this);
}

bool KeyRefusal::eventFilter(QObject*, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab) return false;
    on_key_();
    return true;
}

}  // namespace tarvik
