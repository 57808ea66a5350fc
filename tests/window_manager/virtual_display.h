#pragma once
// An X display of a test's own: Xvfb on a display number it chooses itself
// (so tests running at the same time never meet), with a window manager on
// it: openbox as on a user's desktop, with its usual theme or with a title
// bar of twice the usual height; the tests' own scripted window manager,
// which frames each new window only when the test asks, or which places
// windows elsewhere than asked; or none. All end with the object; nothing
// waits without a time limit.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "window_manager/randr_monitors.h"

extern char** environ;

namespace tarvik::testing {

// A program found on PATH, or nothing.
inline std::optional<std::filesystem::path> find_program(std::string_view name) {
    const char* path = std::getenv("PATH");
    std::istringstream folders(path ? path : "/usr/bin:/bin");
    for (std::string folder; std::getline(folders, folder, ':');) {
        const std::filesystem::path candidate = std::filesystem::path(folder) / name;
        if (::access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return std::nullopt;
}

// The exit status of `child` once it ends within `limit`; -1 when it ended
// by a signal, nothing when it is still running.
inline std::optional<int> wait_for_exit(pid_t child, std::chrono::milliseconds limit) {
    const auto until = std::chrono::steady_clock::now() + limit;
    for (;;) {
        int status = 0;
        const pid_t ended = ::waitpid(child, &status, WNOHANG);
        if (ended == child) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        if (ended < 0) return -1;
        if (std::chrono::steady_clock::now() >= until) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

// Asks `child` to end, and ends it where it does not within a few seconds.
inline void end_process(pid_t child) {
    if (child <= 0) return;
    ::kill(child, SIGTERM);
    if (wait_for_exit(child, std::chrono::seconds(5))) return;
    ::kill(child, SIGKILL);
    wait_for_exit(child, std::chrono::seconds(5));
}

// A process of `arguments` (the first names the program) with `environment`
// added, its output into `log`; `keep_fd`, when given, passed on as fd 3. It
// ends with the test's process, however that ends.
inline pid_t start_process(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
                           const std::filesystem::path& log, int keep_fd = -1) {
    std::vector<std::string> variables = environment;
    for (char** each = environ; *each; ++each) {
        const std::string_view variable(*each);
        const std::string name(variable.substr(0, variable.find('=') + 1));
        bool replaced = false;
        for (const std::string& added : environment) replaced = replaced || added.starts_with(name);
        if (!replaced) variables.emplace_back(variable);
    }
    std::vector<char*> argv, envp;
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    for (const std::string& v : variables) envp.push_back(const_cast<char*>(v.c_str()));
    argv.push_back(nullptr);
    envp.push_back(nullptr);

    const pid_t parent = ::getpid();
    const pid_t child = ::fork();
    if (child != 0) return child;
    // Only what may run between fork and exec.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != parent) ::_exit(127);
    const int input = ::open("/dev/null", O_RDONLY);
    const int output = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (input < 0 || output < 0) ::_exit(127);
    if (keep_fd >= 0 && ::dup2(keep_fd, 3) < 0) ::_exit(127);
    ::dup2(input, STDIN_FILENO);
    ::dup2(output, STDOUT_FILENO);
    ::dup2(output, STDERR_FILENO);
    ::execve(argv[0], argv.data(), envp.data());
    ::_exit(127);
}

// A window manager's process on the display in `display`, started by
// `arguments`; it counts as started once it has made the file `ready`.
class WindowManager {
public:
    WindowManager(const std::vector<std::string>& arguments, const std::string& display,
                  const std::filesystem::path& ready, const std::filesystem::path& folder,
                  const std::vector<std::string>& environment = {}) {
        std::vector<std::string> variables = environment;
        variables.push_back("DISPLAY=" + display);
        const std::filesystem::path log = folder / "window-manager.log";
        process_ = start_process(arguments, variables, log);
        const auto until = std::chrono::steady_clock::now() + kStartLimit;
        while (!std::filesystem::exists(ready)) {
            const bool ended = process_ <= 0 || wait_for_exit(process_, std::chrono::milliseconds(50));
            if (ended) process_ = -1;
            if (ended || std::chrono::steady_clock::now() >= until) {
                failure_ = arguments.front() + " did not start (see " + log.string() + ")";
                return;
            }
        }
    }
    ~WindowManager() { end_process(process_); }
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;

    // Why the window manager is not there; empty when it is.
    const std::string& failure() const { return failure_; }

    static constexpr std::chrono::seconds kStartLimit{20};

private:
    pid_t process_ = -1;
    std::string failure_;
};

// The tests' own window manager (scripted_window_manager.cpp), with its
// `option`: "--late", it frames each new window only when the test asks,
// holding it in the screen's top left corner meanwhile; "--misplace", it
// shows windows half past the screen's right edge; none, it frames them
// at once where asked.
inline std::unique_ptr<WindowManager> start_scripted_window_manager(const std::string& display,
                                                                    const std::filesystem::path& folder,
                                                                    const std::string& option = "") {
    const std::filesystem::path ready = folder / "scripted-window-manager-ready";
    std::vector<std::string> arguments{TARVIK_SCRIPTED_WINDOW_MANAGER};
    if (!option.empty()) arguments.push_back(option);
    arguments.push_back(ready.string());
    return std::make_unique<WindowManager>(arguments, display, ready, folder);
}

// What manages the windows of a display.
enum class Desktop { Openbox, OpenboxThickTitle, LateFrames, Misplacing, None };

class VirtualDisplay {
public:
    // Xvfb with one screen of `width` x `height`, as the `monitors` side by
    // side where given, and `desktop` on it, their output in `folder`.
    // `failure()` says why where it could not start.
    VirtualDisplay(int width, int height, const std::filesystem::path& folder, Desktop desktop = Desktop::Openbox,
                   const std::vector<Monitor>& monitors = {}) {
        const auto xvfb = find_program("Xvfb");
        if (!xvfb) {
            failure_ = "Xvfb is not installed (Debian 12: apt-get install xvfb)";
            return;
        }
        const bool needs_openbox = desktop == Desktop::Openbox || desktop == Desktop::OpenboxThickTitle;
        const auto openbox = find_program("openbox");
        if (needs_openbox && !openbox) {
            failure_ = "openbox is not installed (Debian 12: apt-get install openbox)";
            return;
        }
        if (!start_server(*xvfb, width, height, folder)) return;
        if (!monitors.empty()) {
            monitors_ = std::make_unique<RandrMonitors>(name_, monitors);
            failure_ = monitors_->failure();
            if (!failure_.empty()) return;
        }
        switch (desktop) {
            case Desktop::Openbox:
            case Desktop::OpenboxThickTitle: {
                const std::filesystem::path config = folder / "config";
                if (desktop == Desktop::OpenboxThickTitle) write_thick_title_theme(config / "openbox" / "rc.xml");
                const std::filesystem::path ready = folder / "window-manager-ready";
                window_manager_ = std::make_unique<WindowManager>(
                    std::vector<std::string>{openbox->string(), "--startup", "touch " + ready.string()}, name_, ready,
                    folder, std::vector<std::string>{"XDG_CONFIG_HOME=" + config.string()});
                break;
            }
            case Desktop::LateFrames:
                window_manager_ = start_scripted_window_manager(name_, folder, "--late");
                break;
            case Desktop::Misplacing:
                window_manager_ = start_scripted_window_manager(name_, folder, "--misplace");
                break;
            case Desktop::None:
                break;
        }
        if (window_manager_) failure_ = window_manager_->failure();
    }
    ~VirtualDisplay() {
        window_manager_.reset();
        monitors_.reset();
        end_process(server_);
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    // Why the display is not there; empty when it is.
    const std::string& failure() const { return failure_; }
    // The display's name for DISPLAY, ":N".
    const std::string& name() const { return name_; }

private:
    // Xvfb writes the number of the display it took to fd 3 once it accepts clients.
    bool start_server(const std::filesystem::path& xvfb, int width, int height, const std::filesystem::path& folder) {
        int pipe_ends[2];
        if (::pipe(pipe_ends) != 0) {
            failure_ = "no pipe for Xvfb's display number";
            return false;
        }
        const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
        server_ = start_process({xvfb.string(), "-displayfd", "3", "-screen", "0", screen, "-nolisten", "tcp"}, {},
                                folder / "xvfb.log", pipe_ends[1]);
        ::close(pipe_ends[1]);
        std::string number;
        pollfd readable{pipe_ends[0], POLLIN, 0};
        const auto until = std::chrono::steady_clock::now() + WindowManager::kStartLimit;
        while (server_ > 0 && number.find('\n') == std::string::npos && std::chrono::steady_clock::now() < until) {
            if (::poll(&readable, 1, 100) <= 0) continue;
            char buffer[16];
            const ssize_t got = ::read(pipe_ends[0], buffer, sizeof buffer);
            if (got <= 0) break;
            number.append(buffer, static_cast<std::size_t>(got));
        }
        ::close(pipe_ends[0]);
        if (number.find('\n') == std::string::npos) {
            failure_ = "Xvfb did not start (see " + (folder / "xvfb.log").string() + ")";
            return false;
        }
        name_ = ":" + number.substr(0, number.find('\n'));
        return true;
    }

    // openbox's usual theme with window titles in a font of 20 points, which
    // gives a title bar twice the usual height.
    static void write_thick_title_theme(const std::filesystem::path& rc) {
        std::filesystem::create_directories(rc.parent_path());
        std::ofstream(rc) << R"(<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <theme>
    <name>Clearlooks</name>
    <titleLayout>NLIMC</titleLayout>
    <font place="ActiveWindow"><name>sans</name><size>20</size><weight>bold</weight></font>
    <font place="InactiveWindow"><name>sans</name><size>20</size><weight>bold</weight></font>
  </theme>
</openbox_config>
)";
    }

    pid_t server_ = -1;
    std::unique_ptr<RandrMonitors> monitors_;
    std::unique_ptr<WindowManager> window_manager_;
    std::string name_;
    std::string failure_;
};

}  // namespace tarvik::testing
