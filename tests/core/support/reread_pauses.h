#pragma once
// The pause in which the program reads a file changed lately a second
// time, taken over by a test to change the file at that very point, and
// the clock that file times are held against, stopped where a test wants
// a file's times to stand.

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "core/base/file_version.h"

namespace tarvik::testing {

// While the object lives, `at_pause(n)` runs in place of the program's
// n-th pause (from 1), and the clock stands at `now` where one is given.
class PausesTakenOver {
public:
    explicit PausesTakenOver(std::function<void(int pause)> at_pause = {}, std::optional<timespec> now = {})
        : pauses_(std::make_shared<int>(0)) {
        RereadPace pace;
        if (now) pace.now = [now = *now] { return now; };
        pace.pause = [pauses = pauses_, at_pause = std::move(at_pause)] {
            ++*pauses;
            if (at_pause) at_pause(*pauses);
        };
        before_ = set_reread_pace(std::move(pace));
    }
    ~PausesTakenOver() { set_reread_pace(std::move(before_)); }
    PausesTakenOver(const PausesTakenOver&) = delete;
    PausesTakenOver& operator=(const PausesTakenOver&) = delete;

    // The pauses made so far.
    int pauses() const { return *pauses_; }

private:
    std::shared_ptr<int> pauses_;
    RereadPace before_;
};

// The later of the file's modification and change time, moved by `offset`:
// a clock that stands there sees the file changed `offset` ago.
inline timespec file_time_plus(const std::string& path, std::chrono::milliseconds offset) {
    struct stat info {};
    ::stat(path.c_str(), &info);
    const timespec latest = std::max(info.st_mtim, info.st_ctim, [](const timespec& a, const timespec& b) {
        return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec < b.tv_nsec);
    });
    const long long ns = latest.tv_sec * 1'000'000'000LL + latest.tv_nsec +
                         std::chrono::duration_cast<std::chrono::nanoseconds>(offset).count();
    return {static_cast<time_t>(ns / 1'000'000'000LL), static_cast<long>(ns % 1'000'000'000LL)};
}

inline constexpr std::chrono::milliseconds kAnHour = std::chrono::hours(1);

// Stamps the file's modification time with the whole second it holds, as a
// file system that keeps whole seconds does; false where it cannot.
inline bool stamp_in_whole_seconds(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return false;
    const timespec times[2] = {{0, UTIME_OMIT}, {info.st_mtim.tv_sec, 0}};
    return ::utimensat(AT_FDCWD, path.c_str(), times, 0) == 0;
}

}  // namespace tarvik::testing
