#pragma once
// A folder shared as some network file systems share it (the tests'
// refusing_share program, FUSE): RENAME_NOREPLACE is refused outright, and
// hard links too where the share has none. The server is slow on one name:
// it logs a refused rename of it, or its making, and answers only a moment
// later, in which another client may act on the source folder as on the
// server's disk. Mounting needs root and /dev/fuse; where either is
// missing, or the mount fails, `unavailable` says why.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "core/support/shell_commands.h"

namespace tarvik::testing {

class RefusingShare {
public:
    enum class Links { Kept, Refused };

    // Mounted in a folder made in `scratch`, which the test owns; slow on `held_name`.
    RefusingShare(const std::filesystem::path& scratch, Links links, const std::string& held_name)
        : source_(scratch / "source"), folder_(scratch / "mounted") {
        if (::geteuid() != 0) {
            unavailable_ = "mounting a file system needs root";
            return;
        }
        std::filesystem::create_directories(source_);
        std::filesystem::create_directories(folder_);
        int log[2];
        if (::pipe2(log, O_CLOEXEC) != 0) return;
        log_ = log[0];
        struct stat before {};
        ::stat(folder_.c_str(), &before);
        server_ = ::fork();
        if (server_ == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            const std::string log_fd = std::to_string(::dup(log[1]));  // kept across the exec
            std::vector<const char*> arguments{"refusing_share", source_.c_str(), folder_.c_str(), "--held-name",
                                               held_name.c_str(), "--hold-ms", kHoldMs, "--log-fd", log_fd.c_str()};
            if (links == Links::Refused) arguments.push_back("--no-links");
            arguments.push_back(nullptr);
            ::execv(TARVIK_REFUSING_SHARE, const_cast<char* const*>(arguments.data()));
            ::_exit(127);
        }
        ::close(log[1]);
        // Mounted once the folder lies on another device.
        for (int tries = 0; server_ > 0 && tries < 100 && !mounted_; ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            struct stat now {};
            mounted_ = ::stat(folder_.c_str(), &now) == 0 && now.st_dev != before.st_dev;
        }
        if (!mounted_) unavailable_ = "refusing_share could not mount a folder (/dev/fuse?)";
    }
    ~RefusingShare() {
        if (mounted_) run_command("umount " + quoted(folder_));
        if (server_ > 0) {
            ::kill(server_, SIGTERM);
            ::waitpid(server_, nullptr, 0);
        }
        if (log_ >= 0) ::close(log_);
    }
    RefusingShare(const RefusingShare&) = delete;
    RefusingShare& operator=(const RefusingShare&) = delete;

    const std::string& unavailable() const { return unavailable_; }
    const std::filesystem::path& folder() const { return folder_; }
    // The server's own folder, where another client's changes land.
    const std::filesystem::path& source() const { return source_; }

    // Leaves out what the server has logged so far.
    void skip_logged() const {
        char buffer[4096];
        pollfd ready{log_, POLLIN, 0};
        while (::poll(&ready, 1, 0) > 0 && (ready.revents & POLLIN) != 0 && ::read(log_, buffer, sizeof buffer) > 0) {
        }
    }
    // Waits for the server to log `line` (without its line end), for `limit` at most.
    bool logged(const std::string& line, std::chrono::milliseconds limit) const {
        const auto end = std::chrono::steady_clock::now() + limit;
        std::string read;
        for (;;) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
            pollfd ready{log_, POLLIN, 0};
            if (left.count() <= 0 || ::poll(&ready, 1, static_cast<int>(left.count())) <= 0) return false;
            char byte = 0;
            if (::read(log_, &byte, 1) != 1) return false;
            if (byte != '\n') {
                read += byte;
                continue;
            }
            if (read == line) return true;
            read.clear();
        }
    }

private:
    static constexpr const char* kHoldMs = "300";

    std::filesystem::path source_, folder_;
    int log_ = -1;
    pid_t server_ = -1;
    bool mounted_ = false;
    std::string unavailable_;
};

}  // namespace tarvik::testing
