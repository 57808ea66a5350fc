#pragma once
// The small window of a write that waits for a file that another program
// holds: it names the file and offers Cancel. Application-modal, so that
// while it shows the user may press nothing else; the pointer over it is
// the normal one, whatever busy pointer stands over the program.

#include <memory>
#include <string>

class QMessageBox;
class QWidget;

namespace tarvik {

class HeldFileWindow {
public:
    HeldFileWindow(const std::string& file, QWidget* owner);
    ~HeldFileWindow();
    HeldFileWindow(const HeldFileWindow&) = delete;
    HeldFileWindow& operator=(const HeldFileWindow&) = delete;

    // The window, which finishes when the user cancels.
    QMessageBox& box() const { return *box_; }
    bool cancelled() const { return cancelled_; }

private:
    std::unique_ptr<QMessageBox> box_;
    bool cancelled_ = false;
};

}  // namespace tarvik
