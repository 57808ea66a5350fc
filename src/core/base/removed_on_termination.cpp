#include "core/base/removed_on_termination.h"

#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>

namespace tarvik {

namespace {

constexpr int kEndingSignals[] = {SIGTERM, SIGINT, SIGHUP};

// A registered file. The handler reads only what a slot holds once it is
// Ready, and a slot's fields are written only while it is Filling: fixed
// storage and a lock-free flag, which a signal handler may read.
enum SlotState : int { Free, Filling, Ready };
struct Slot {
    std::atomic<int> state{Free};
    char path[PATH_MAX];
    dev_t device;
    ino_t inode;
};

// A write holds at most three at once (the lock, the temporary file and a
// placeholder), and the program writes one file at a time.
Slot slots[16];
static_assert(std::atomic<int>::is_always_lock_free);

// Threads that are making a file and registering it.
std::atomic<int> making{0};

sigset_t ending_signals() {
    sigset_t signals;
    sigemptyset(&signals);
    for (int signal : kEndingSignals) sigaddset(&signals, signal);
    return signals;
}

extern "C" void remove_and_end(int signal) {
    const int saved = errno;
    // Another thread is making a file: a moment until it is registered.
    while (making.load(std::memory_order_acquire) > 0) {
        const timespec pause{0, 1'000'000};
        ::nanosleep(&pause, nullptr);
    }
    for (Slot& slot : slots) {
        if (slot.state.load(std::memory_order_acquire) != Ready) continue;
        struct stat named {};
        if (::lstat(slot.path, &named) == 0 && named.st_dev == slot.device && named.st_ino == slot.inode)
            ::unlink(slot.path);
    }
    // Ended by the signal as without the handler, once the handler returns.
    struct sigaction plain {};
    plain.sa_handler = SIG_DFL;
    ::sigaction(signal, &plain, nullptr);
    ::raise(signal);
    errno = saved;
}

}  // namespace

void remove_unfinished_files_on_termination() {
    struct sigaction action {};
    action.sa_handler = remove_and_end;
    action.sa_mask = ending_signals();
    for (int signal : kEndingSignals) {
        struct sigaction before {};
        if (::sigaction(signal, nullptr, &before) == 0 && before.sa_handler == SIG_DFL)
            ::sigaction(signal, &action, nullptr);
    }
}

TerminationHeldBack::TerminationHeldBack() {
    const sigset_t signals = ending_signals();
    ::pthread_sigmask(SIG_BLOCK, &signals, &before_);
    making.fetch_add(1, std::memory_order_acq_rel);
}

TerminationHeldBack::~TerminationHeldBack() {
    const int saved = errno;
    making.fetch_sub(1, std::memory_order_acq_rel);
    ::pthread_sigmask(SIG_SETMASK, &before_, nullptr);
    errno = saved;
}

RemovedOnTermination::RemovedOnTermination(const std::string& path, int fd) {
    struct stat file {};
    if (path.size() >= PATH_MAX || ::fstat(fd, &file) != 0) return;
    for (int k = 0; k < static_cast<int>(std::size(slots)); ++k) {
        int free = Free;
        if (!slots[k].state.compare_exchange_strong(free, Filling, std::memory_order_acquire)) continue;
        Slot& slot = slots[k];
        std::memcpy(slot.path, path.c_str(), path.size() + 1);
        slot.device = file.st_dev;
        slot.inode = file.st_ino;
        slot.state.store(Ready, std::memory_order_release);
        slot_ = k;
        return;
    }
}

RemovedOnTermination::~RemovedOnTermination() {
    if (slot_ >= 0) slots[slot_].state.store(Free, std::memory_order_release);
}

}  // namespace tarvik
