#pragma once
// Another program that saves a file the program has read, in a process of
// its own: at once, as an editor saves in place (cut short and written
// again), or at the moment the program starts a rewrite of the file (its
// temporary file appears in the folder), which is when a save of the other
// program is lost to a rewrite that does not check just before its rename.

#include <fcntl.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <string_view>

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

// Another program that saves `content` as the file, in place, as soon as a
// temporary file of this program (".tarvik-...") is made beside it.
class SaveWhenARewriteBegins {
public:
    SaveWhenARewriteBegins(const std::filesystem::path& file, const std::string& content)
        : process_([&](int begun) {
              const int watch = ::inotify_init1(IN_CLOEXEC);
              const bool watching =
                  watch >= 0 && ::inotify_add_watch(watch, file.parent_path().c_str(), IN_CREATE) >= 0;
              const char word = watching ? 1 : 2;
              (void)::write(begun, &word, 1);
              ::close(begun);
              return watching && rewrite_begun(watch) && save_in_place(file, content);
          }) {}

    bool watching() const { return process_.begun_word() == 1; }
    // Whether it saw the rewrite begin and saved.
    bool saved() { return process_.finished_well(); }

private:
    // Waits for a temporary file of this program to be made in the folder.
    static bool rewrite_begun(int watch) {
        alignas(inotify_event) char events[4096];
        for (;;) {
            const ssize_t n = ::read(watch, events, sizeof events);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return false;
            for (ssize_t at = 0; at < n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(events + at);
                if (event->len > 0 && std::string_view(event->name).starts_with(".tarvik-")) return true;
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
    }

    BegunProcess process_;
};

}  // namespace tarvik::testing
