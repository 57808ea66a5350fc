#pragma once
// A wait for a file that another program holds or is writing. Through the
// desktop the busy pointer stands from the first pause to the end of the
// wait, and each pause lets the windows paint while the user's input is
// ignored, so that no second load or write starts and no window closes
// meanwhile; the desktop's clock times it. Without a desktop the pauses
// sleep and the system's clock times them.

#include <chrono>
#include <string>

#include "core/base/ui.h"

namespace tarvik {

class DesktopWait {
public:
    DesktopWait(std::string file, Ui* desktop, HeldFileWaitFor waits_for = HeldFileWaitFor::Lock);
    ~DesktopWait();
    DesktopWait(const DesktopWait&) = delete;
    DesktopWait& operator=(const DesktopWait&) = delete;

    // How long the wait has lasted.
    std::chrono::steady_clock::duration waited() const;
    // One pause; where `offer_cancel`, the desktop shows a window that names
    // the file and offers Cancel. False once the user has cancelled.
    bool pause(std::chrono::milliseconds length, bool offer_cancel);

private:
    std::chrono::steady_clock::time_point now() const;

    std::string file_;
    Ui* desktop_;
    HeldFileWaitFor waits_for_;
    std::chrono::steady_clock::time_point start_;
    bool paused_ = false;
};

}  // namespace tarvik
