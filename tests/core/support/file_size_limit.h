#pragma once
// A write that fails as on a full disk: the work runs in a child process
// whose files cannot grow beyond a limit (tests run as root, so a
// read-only folder would not stop them).

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "core/base/file_io.h"

namespace tarvik::testing {

// What `work` returns in a child process whose files cannot grow beyond
// `limit` bytes: a write past it fails (its signal ignored, as the program
// ignores it at start-up). The limit stays in the child. -1 when the child
// did not finish.
inline int result_with_file_size_limit(rlim_t limit, const std::function<bool()>& work) {
    const pid_t child = ::fork();
    if (child == 0) {
        const rlimit cap{limit, limit};
        ignore_file_size_signal();
        ::_exit(::setrlimit(RLIMIT_FSIZE, &cap) == 0 ? work() : 2);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

}  // namespace tarvik::testing
