#include "core/base/file_version.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <memory>
#include <optional>
#include <thread>
#include <utility>

#include "core/base/file_faults.h"
#include "core/base/regular_file.h"

namespace tarvik {

namespace {

namespace fs = std::filesystem;

// Long enough for a writer that the system held up to go on, short enough
// to pass unnoticed in a load.
constexpr std::chrono::milliseconds kPauseBeforeRereading{10};
constexpr time_t kLately = 2;  // seconds
constexpr std::size_t kRereadPiece = 64 * 1024;

timespec clock_now() {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return now;
}

RereadPace& pace_of_process() {
    static RereadPace pace;
    return pace;
}

bool same_time(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

// The same file with the same content, as far as its times tell.
bool same_version(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size && same_time(a.st_mtim, b.st_mtim) &&
           same_time(a.st_ctim, b.st_ctim);
}

// Within the last two seconds, or later than now (a server's clock ahead of ours).
bool lately(const timespec& time, const timespec& now) {
    return time.tv_sec > now.tv_sec - kLately || (time.tv_sec == now.tv_sec - kLately && time.tv_nsec >= now.tv_nsec);
}

bool times_may_hide_a_change(const struct stat& file, const timespec& now) {
    return lately(file.st_mtim, now) || lately(file.st_ctim, now) || file.st_mtim.tv_nsec == 0 ||
           file.st_ctim.tv_nsec == 0;
}

// Whether the file under the name begins with the bytes of the `digest` and is
// still `size` bytes long.
bool reads_the_same(const fs::path& path, const ContentDigest& digest, off_t size) {
    std::error_code error;
    const int fd = open_regular_file(path, error);
    if (fd < 0) return false;
    const auto buffer = std::make_unique_for_overwrite<char[]>(kRereadPiece);
    ContentDigest again;
    bool same = true;
    while (same && again.size() < digest.size()) {
        const auto wanted =
            static_cast<std::size_t>(std::min<std::uint64_t>(digest.size() - again.size(), kRereadPiece));
        const std::optional<std::size_t> n = read_into(fd, buffer.get(), wanted);
        same = n && *n == wanted;
        if (same) again.add(buffer.get(), wanted);
    }
    // A file whose size changed meanwhile was read while it was being written.
    struct stat now {};
    if (same) same = ::fstat(fd, &now) == 0 && now.st_size == size;
    ::close(fd);
    return same && again.value() == digest.value();
}

}  // namespace

std::error_code read_one_version(const fs::path& path, const std::function<bool(int, FileReading&)>& read) {
    const RereadPace& pace = pace_of_process();
    for (int attempt = 0; attempt < kReadAttempts; ++attempt) {
        // The clock before the file's times are taken, so that a change
        // stamped meanwhile counts as one made lately.
        const timespec now = pace.now ? pace.now() : clock_now();
        FileReading reading;
        std::error_code error;
        const int fd = open_regular_file(path, error, &reading.opened_);
        if (fd < 0) return error;
        reading.read_again_ = times_may_hide_a_change(reading.opened_, now);
        const bool read_whole = read(fd, reading);
        ::close(fd);
        if (!read_whole) return FileFault::Unreadable;
        struct stat after {};
        if (::stat(path.c_str(), &after) != 0) return {errno, std::generic_category()};
        if (!same_version(reading.opened_, after)) continue;
        if (!reading.read_again_) return {};
        if (pace.pause)
            pace.pause();
        else
            std::this_thread::sleep_for(kPauseBeforeRereading);
        if (reads_the_same(path, reading.digest_, reading.opened_.st_size)) return {};
    }
    return FileFault::ChangesWhileRead;
}

RereadPace set_reread_pace(RereadPace pace) { return std::exchange(pace_of_process(), std::move(pace)); }

}  // namespace tarvik
