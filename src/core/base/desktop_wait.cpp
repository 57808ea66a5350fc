/*
 * Times and paces a wait for a held file through the Ui when one is given, and otherwise through
 * sleep and the steady clock.
 */
#include "core/base/desktop_wait.h"

#include <thread>
#include <utility>

namespace tarvik {

DesktopWait::DesktopWait(std::string file, Ui* desktop, HeldFileWaitFor waits_for)
    : file_(std::move(file)), desktop_(desktop), waits_for_(waits_for), start_(now()) {}

// Only a wait that paused through the desktop has a busy pointer and a held-file wait to end.
DesktopWait::~DesktopWait() {
    if (!paused_) return;
    desktop_->held_file_wait_over();
    desktop_->show_busy(false);
}

std::chrono::steady_clock::duration DesktopWait::waited() const { return now() - start_; }

bool DesktopWait::pause(std::chrono::milliseconds length, bool offer_cancel) {
    // Without a desktop a pause only sleeps and cannot be cancelled.
    if (desktop_ == nullptr) {
        std::this_thread::sleep_for(length);
        return true;
    }
    // Only the first pause switches the busy pointer on.
    if (!paused_) desktop_->show_busy(true);
    paused_ = true;
    return desktop_->pause_for_held_file({file_, length, offer_cancel, waits_for_});
}

std::chrono::steady_clock::time_point DesktopWait::now() const {
    return desktop_ != nullptr ? desktop_->wait_clock() : std::chrono::steady_clock::now();
}

}  // namespace tarvik
