#pragma once
// Work done by several processes at once, as by program instances sharing
// one data folder.

#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <vector>

namespace tarvik::testing {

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
