#pragma once
// The clock that files' times are held against, as the tests set it. For
// every test it runs kTestsFileClockAhead ahead of the system's
// (tests_file_clock.cpp), so that a file that a test has just written has
// stood still and loads at once, without a wait. A test of the wait sets
// it, while an object lives, to the system's clock or to where a file's
// times stand as it wants them.

#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "core/base/file_version.h"

namespace tarvik::testing {

inline constexpr std::chrono::hours kTestsFileClockAhead{1};

class FileClockSet {
public:
    explicit FileClockSet(std::chrono::nanoseconds ahead) : before_(set_file_clock_ahead(ahead)) {}
    ~FileClockSet() { set_file_clock_ahead(before_); }
    FileClockSet(const FileClockSet&) = delete;
    FileClockSet& operator=(const FileClockSet&) = delete;

private:
    std::chrono::nanoseconds before_;
};

// The system's clock, against which a file that another program is writing
// is seen as it is.
class SystemFileClock : public FileClockSet {
public:
    SystemFileClock() : FileClockSet(std::chrono::nanoseconds(0)) {}
};

inline std::chrono::nanoseconds as_duration(const timespec& time) {
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

// The later of the file's modification and change time, as they stand now.
inline std::chrono::nanoseconds last_change_of(const std::string& file) {
    struct stat info {};
    ::stat(file.c_str(), &info);
    return std::max(as_duration(info.st_mtim), as_duration(info.st_ctim));
}

// The clock standing at `at` (from the epoch) as the object is made, and
// running on from there.
class FileClockAt : public FileClockSet {
public:
    explicit FileClockAt(std::chrono::nanoseconds at) : FileClockSet(ahead(at)) {}

private:
    static std::chrono::nanoseconds ahead(std::chrono::nanoseconds at) {
        timespec now{};
        ::clock_gettime(CLOCK_REALTIME, &now);
        return at - as_duration(now);
    }
};

// Stamps the file's modification time with the whole second it holds, as a
// file system that keeps whole seconds does; false where it cannot.
inline bool stamp_in_whole_seconds(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return false;
    const timespec times[2] = {{0, UTIME_OMIT}, {info.st_mtim.tv_sec, 0}};
    return ::utimensat(AT_FDCWD, path.c_str(), times, 0) == 0;
}

}  // namespace tarvik::testing
