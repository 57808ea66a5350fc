#pragma once
// The moment a write of this program has made its temporary file
// (".tarvik-XXXXXX") in a folder, as the system tells it (inotify): another
// program, or the test, acts in the middle of the write.

#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace tarvik::testing {

class TemporaryFileWatch {
public:
    // Watches from now on.
    explicit TemporaryFileWatch(const std::filesystem::path& folder) : events_(::inotify_init1(IN_CLOEXEC)) {
        if (events_ >= 0 && ::inotify_add_watch(events_, folder.c_str(), IN_CREATE) < 0) {
            ::close(events_);
            events_ = -1;
        }
    }
    ~TemporaryFileWatch() {
        if (events_ >= 0) ::close(events_);
    }
    TemporaryFileWatch(const TemporaryFileWatch&) = delete;
    TemporaryFileWatch& operator=(const TemporaryFileWatch&) = delete;

    bool watching() const { return events_ >= 0; }

    // Waits until a temporary file has been made; false where the watch failed.
    bool wait() const {
        alignas(inotify_event) char buffer[4096];
        while (events_ >= 0) {
            const ssize_t n = ::read(events_, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return false;
            for (ssize_t at = 0; at < n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if (event->len > 0 && std::strncmp(event->name, ".tarvik-", 8) == 0) return true;
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return false;
    }

private:
    int events_;
};

}  // namespace tarvik::testing
