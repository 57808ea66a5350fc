#pragma once
// The user's input to every window of the program but one ignored while
// the object lives, as a modal window would have it, also where that one
// window is not shown yet: clicks, keys and the window manager's close.
// The program's own events pass.

#include <QObject>

class QWidget;

namespace tarvik {

class UserInputIgnored : public QObject {
public:
    // `except`: the window that still takes the user's input, or none.
    explicit UserInputIgnored(QWidget* except);
    ~UserInputIgnored() override;

protected:
    bool eventFilter(QObject* target, QEvent* event) override;

private:
    QWidget* except_;
};

}  // namespace tarvik
