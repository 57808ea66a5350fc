#pragma once
// The small window of a wait for a file: a write that waits for a file that
// another program holds, named with Cancel offered; or a load that waits
// for a file to stand still, named with what it waits for and nothing to
// press. Application-modal, so that while it shows the user may press
// nothing else; the pointer over it is the normal one, whatever busy
// pointer stands over the program.

#include <memory>
#include <string>

#include "core/base/ui.h"

class QMessageBox;
class QWidget;

namespace tarvik {

class HeldFileWindow {
public:
    HeldFileWindow(const std::string& file, HeldFileWaitFor waits_for, QWidget* owner);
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
