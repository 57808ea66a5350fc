#pragma once
// Work done by several processes at once, as by program instances sharing
// one data folder.

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <vector>

namespace tarvik::testing {

// A user and group other than the tests' own ("nobody" on Debian).
inline constexpr uid_t kOtherUser = 65534;

// Starts `work` in a child process that runs as kOtherUser under `mask`:
// another person on a shared data folder. Playing another user needs root.
// The child's exit status: 0 when `work` returned true, 1 when false, 2
// when it could not become that user.
inline pid_t start_as_other_user(mode_t mask, const std::function<bool()>& work) {
    const pid_t child = ::fork();
    if (child == 0) {
        const bool became = ::setgroups(0, nullptr) == 0 && ::setgid(kOtherUser) == 0 && ::setuid(kOtherUser) == 0;
        ::umask(mask);
        ::_exit(became ? (work() ? 0 : 1) : 2);
    }
    return child;
}

// The exit status of a child process once it has ended; -1 when it did not end normally.
inline int exit_status(pid_t child) {
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

// Runs `work(p)` in `count` child processes p = 0 .. count - 1 at the same
// time; true when every one of them returned true.
inline bool all_succeed_in_processes(int count, const std::function<bool(int)>& work) {
    std::vector<pid_t> children;
    bool started = true;
    for (int p = 0; p < count; ++p) {
        const pid_t child = ::fork();
        if (child == 0) ::_exit(work(p) ? 0 : 1);
        if (child < 0) started = false;
        else children.push_back(child);
    }
    bool all = started;
    for (pid_t child : children) {
        int status = 0;
        all = ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0 && all;
    }
    return all;
}

}  // namespace tarvik::testing
