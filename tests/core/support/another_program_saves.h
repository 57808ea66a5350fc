#pragma once
// Another program that saves a file the program has read, in a process of
// its own: at once, as an editor saves in place (cut short and written
// again), at the moment the program starts a rewrite of the file (its
// temporary file appears in the folder), which is when a save of the other
// program is lost to a rewrite that does not check just before its rename,
// or writes over the file's first bytes where it stands just after the
// rewrite's temporary file is filled, as the check before the rename runs.

#include <fcntl.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "core/support/processes.h"

namespace tarvik::testing {

// Writes `content` over the file where it stands; false on a failure.
inline bool save_in_place(const std::filesystem::path& path, const std::string& content) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const bool written = ::write(fd, content.data(), content.size()) == static_cast<ssize_t>(content.size());
    return ::close(fd) == 0 && written;
}

// Another program saves `content` as the file, in place, and ends.
inline bool saved_by_another_program(const std::filesystem::path& path, const std::string& content) {
    return all_succeed_in_processes(1, [&](int) { return save_in_place(path, content); });
}

// When another program saves during a rewrite of this program: as its
// temporary file (".tarvik-...") is made beside the file, or 20 ms after
// that file is filled (written to, then its permissions set).
enum class RewriteMoment { TemporaryFileMade, TemporaryFileFilled };

// Another program that saves `content` as the file, in place, at `moment`
// of a rewrite of this program.
class SaveWhenARewriteBegins {
public:
    SaveWhenARewriteBegins(const std::filesystem::path& file, const std::string& content,
                           RewriteMoment moment = RewriteMoment::TemporaryFileMade)
        : process_([&](int begun) {
              const int watch = ::inotify_init1(IN_CLOEXEC);
              const bool watching = watch >= 0 && ::inotify_add_watch(watch, file.parent_path().c_str(),
                                                                      IN_CREATE | IN_MODIFY | IN_ATTRIB) >= 0;
              const char word = watching ? 1 : 2;
              (void)::write(begun, &word, 1);
              ::close(begun);
              if (!watching || !rewrite_at(watch, moment)) return false;
              if (moment == RewriteMoment::TemporaryFileFilled) std::this_thread::sleep_for(std::chrono::milliseconds(20));
              return save_in_place(file, content);
          }) {}

    bool watching() const { return process_.begun_word() == 1; }
    // Whether it saw the rewrite begin and saved.
    bool saved() { return process_.finished_well(); }

private:
    // Waits for the moment of a rewrite by a temporary file of this program in the folder.
    static bool rewrite_at(int watch, RewriteMoment moment) {
        alignas(inotify_event) char events[4096];
        bool written = false;
        for (;;) {
            const ssize_t n = ::read(watch, events, sizeof events);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return false;
            for (ssize_t at = 0; at < n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(events + at);
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
                if (event->len == 0 || !std::string_view(event->name).starts_with(".tarvik-")) continue;
                if (moment == RewriteMoment::TemporaryFileMade && (event->mask & IN_CREATE)) return true;
                if (event->mask & IN_MODIFY) written = true;
                if ((event->mask & IN_ATTRIB) && written) return true;
            }
        }
    }

    BegunProcess process_;
};

// Writes `bytes` over the start of the file where it stands.
inline bool write_over_start(const std::filesystem::path& path, const std::string& bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool written = ::pwrite(fd, bytes.data(), bytes.size(), 0) == static_cast<ssize_t>(bytes.size());
    return ::close(fd) == 0 && written;
}

// Another program that writes `bytes` over the start of the file, where it
// stands, at the check before the rename of a rewrite of this program: 2 ms
// after the check opens the file to compare its bytes, or where it does
// not, at once when the rename has replaced it. The rewrite's temporary
// file has been filled by then: written to, then its permissions set.
class WriteAtTheCheckOfARewrite {
public:
    WriteAtTheCheckOfARewrite(const std::filesystem::path& file, const std::string& bytes)
        : process_([&](int begun) {
              const int watch = ::inotify_init1(IN_CLOEXEC);
              const bool watching =
                  watch >= 0 && ::inotify_add_watch(watch, file.parent_path().c_str(),
                                                    IN_CREATE | IN_MODIFY | IN_ATTRIB | IN_OPEN | IN_MOVED_TO) >= 0;
              const char word = watching ? 1 : 2;
              (void)::write(begun, &word, 1);
              ::close(begun);
              const std::optional<bool> opened = watching ? check_begun(watch, file.filename().string()) : std::nullopt;
              if (!opened) return false;
              if (*opened) std::this_thread::sleep_for(std::chrono::milliseconds(2));
              return write_over_start(file, bytes);
          }) {}

    bool watching() const { return process_.begun_word() == 1; }
    // Whether it saw the check and wrote.
    bool wrote() { return process_.finished_well(); }

private:
    // Once a temporary file of this program has been filled: whether the
    // file named `name` is opened (true) or replaced (false) first.
    static std::optional<bool> check_begun(int watch, const std::string& name) {
        alignas(inotify_event) char events[4096];
        bool written = false, filled = false;
        for (;;) {
            const ssize_t n = ::read(watch, events, sizeof events);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return std::nullopt;
            for (ssize_t at = 0; at < n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(events + at);
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
                if (event->len == 0) continue;
                const std::string_view named(event->name);
                if (named.starts_with(".tarvik-")) {
                    if (event->mask & IN_MODIFY) written = true;
                    if ((event->mask & IN_ATTRIB) && written) filled = true;
                } else if (filled && named == name && (event->mask & (IN_OPEN | IN_MOVED_TO))) {
                    return (event->mask & IN_OPEN) != 0;
                }
            }
        }
    }

    BegunProcess process_;
};

}  // namespace tarvik::testing
