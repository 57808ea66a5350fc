#pragma once
// Files' times as the tests look at them and set them. The clock that they
// are held against is the desktop's (Ui::files_clock): the scripted one
// runs an hour ahead unless a test puts it elsewhere.

#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "core/base/stamp_clocks.h"
#include "forms/scripted_ui.h"

namespace tarvik::testing {

inline std::chrono::nanoseconds as_duration(const timespec& time) {
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

// The later of the file's modification and change time, as they stand now.
inline std::chrono::nanoseconds last_change_of(const std::string& file) {
    struct stat info {};
    ::stat(file.c_str(), &info);
    return std::max(as_duration(info.st_mtim), as_duration(info.st_ctim));
}

// The desktop's files' clock standing at `at` (from the epoch) now, and
// running on from there.
inline void set_files_clock_at(ScriptedUi& desktop, std::chrono::nanoseconds at) {
    desktop.set_files_clock_ahead(at - system_files_clock());
}

// Stamps the file's modification time `ahead` of the system's clock, as a
// computer whose clock runs ahead does; its change time, which no program
// may set, is the system's.
inline bool stamp_ahead(const std::string& path, std::chrono::nanoseconds ahead) {
    const std::chrono::nanoseconds at = system_files_clock() + ahead;
    const timespec time{static_cast<time_t>(at.count() / 1000000000), static_cast<long>(at.count() % 1000000000)};
    // Both times given: some FUSE file systems (bindfs) mistake an omitted one.
    const timespec times[2] = {time, time};
    return ::utimensat(AT_FDCWD, path.c_str(), times, 0) == 0;
}

}  // namespace tarvik::testing
