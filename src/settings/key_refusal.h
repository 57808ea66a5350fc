#pragma once
// Keys pressed in a control that takes none: each runs a handler (which
// says why) and goes no further. Tab still moves the focus on.

#include <QObject>
#include <functional>

#include "forms/control.h"

namespace tarvik {

class KeyRefusal : public QObject {
public:
    KeyRefusal(Control& control, std::function<void()> on_key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> on_key_;
};

}  // namespace tarvik
