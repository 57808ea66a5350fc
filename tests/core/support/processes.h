#pragma once
// Work done by several processes at once, as by program instances sharing
// one data folder. Every child ends with the test's process, so that a
// test that its deadline ends (deadline.h) leaves none behind.

#include <grp.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tarvik::testing {

// A user and group other than the tests' own ("nobody" on Debian).
inline constexpr uid_t kOtherUser = 65534;

// In a child process: ends it when the test's process ends.
inline void end_with_parent() { ::prctl(PR_SET_PDEATHSIG, SIGKILL); }

// Starts `work` in a child process that runs as kOtherUser under `mask`:
// another person on a shared data folder. Playing another user needs root.
// The child's exit status: 0 when `work` returned true, 1 when false, 2
// when it could not become that user.
inline pid_t start_as_other_user(mode_t mask, const std::function<bool()>& work) {
    const pid_t child = ::fork();
    if (child == 0) {
        // Real, effective and saved ids alike, so that the child cannot become root again.
        const bool became = ::setgroups(0, nullptr) == 0 && ::setresgid(kOtherUser, kOtherUser, kOtherUser) == 0 &&
                            ::setresuid(kOtherUser, kOtherUser, kOtherUser) == 0 && ::geteuid() == kOtherUser;
        // After the change of user, which clears it.
        end_with_parent();
        ::umask(mask);
        ::_exit(became ? (work() ? 0 : 1) : 2);
    }
    return child;
}

// Runs `work` in a child process as kOtherUser under `mask` and returns the
// text it gives; nothing when the child could not become that user or did
// not end normally.
inline std::optional<std::string> text_as_other_user(mode_t mask, const std::function<std::string()>& work) {
    int pipe_ends[2];
    if (::pipe(pipe_ends) != 0) return std::nullopt;
    const pid_t child = start_as_other_user(mask, [&] {
        ::close(pipe_ends[0]);
        const std::string text = work();
        for (std::size_t written = 0; written < text.size();) {
            const ssize_t n = ::write(pipe_ends[1], text.data() + written, text.size() - written);
            if (n <= 0) return false;
            written += static_cast<std::size_t>(n);
        }
        return true;
    });
    ::close(pipe_ends[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = ::read(pipe_ends[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
    ::close(pipe_ends[0]);
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return text;
}

// The exit status of a child process once it has ended; -1 when it did not end normally.
inline int exit_status(pid_t child) {
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

// Opens `folder` to every user and tells why kOtherUser cannot work in it:
// playing that user needs root, and the system's temporary folder may lie
// where that user cannot go. Empty where it can.
inline std::string open_to_other_user(const std::filesystem::path& folder) {
    if (::geteuid() != 0) return "playing a second user needs root";
    std::error_code ec;
    std::filesystem::permissions(folder, std::filesystem::perms::all, ec);
    const pid_t child =
        start_as_other_user(022, [&] { return ::access(folder.c_str(), R_OK | W_OK | X_OK) == 0; });
    switch (exit_status(child)) {
        case 0: return "";
        case 1: return "user " + std::to_string(kOtherUser) + " cannot reach " + folder.string();
        default: return "a process cannot become user " + std::to_string(kOtherUser);
    }
}

// Work in a child process that tells, on the descriptor it is given, when
// it has begun (one byte); the object waits for that word, and ends the
// process where it still runs when the object goes.
class BegunProcess {
public:
    explicit BegunProcess(const std::function<bool(int begun)>& work) {
        int ends[2];
        if (::pipe(ends) != 0) return;
        child_ = ::fork();
        if (child_ == 0) {
            end_with_parent();
            ::close(ends[0]);
            ::_exit(work(ends[1]) ? 0 : 1);
        }
        ::close(ends[1]);
        while (child_ > 0 && ::read(ends[0], &word_, 1) < 0 && errno == EINTR) {
        }
        ::close(ends[0]);
    }
    ~BegunProcess() {
        if (child_ <= 0) return;
        ::kill(child_, SIGKILL);
        ::waitpid(child_, nullptr, 0);
    }
    BegunProcess(const BegunProcess&) = delete;
    BegunProcess& operator=(const BegunProcess&) = delete;

    // The byte the child told its beginning with; 0 where it told none.
    char begun_word() const { return word_; }
    // Whether the child ran and its work returned true.
    bool finished_well() {
        const int status = exit_status(child_);
        child_ = -1;
        return status == 0;
    }

private:
    pid_t child_ = -1;
    char word_ = 0;
};

// Runs `work(p)` in `count` child processes p = 0 .. count - 1 at the same
// time; true when every one of them returned true.
inline bool all_succeed_in_processes(int count, const std::function<bool(int)>& work) {
    std::vector<pid_t> children;
    bool started = true;
    for (int p = 0; p < count; ++p) {
        const pid_t child = ::fork();
        if (child == 0) {
            end_with_parent();
            ::_exit(work(p) ? 0 : 1);
        }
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
