#pragma once
// Another program writing a file at its own pace, in a process of its own,
// as instrument software and copy tools write a lab's data folder: it
// writes pieces of 4 KiB where the file stands, cuts the file short,
// pauses between pieces or is held up in the middle. The test goes on
// once the writer has begun, and sees the file only as the system shows it.

#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <utility>

#include "core/support/processes.h"

namespace tarvik::testing {

// What the writing process does to the file, step by step.
class PieceWriter {
public:
    static constexpr std::size_t kPiece = 4096;

    PieceWriter(const std::string& path, int begun) : fd_(::open(path.c_str(), O_WRONLY | O_CLOEXEC)), begun_(begun) {}
    ~PieceWriter() {
        if (fd_ >= 0) ::close(fd_);
    }
    PieceWriter(const PieceWriter&) = delete;
    PieceWriter& operator=(const PieceWriter&) = delete;

    // Bytes `from` .. `to` of `content` over the same bytes of the file, in
    // pieces, with `between` after each piece.
    bool write(const std::string& content, std::size_t from, std::size_t to,
               std::chrono::milliseconds between = std::chrono::milliseconds(0)) {
        bool ok = fd_ >= 0;
        for (std::size_t at = from; ok && at < to; at += kPiece) {
            const std::size_t size = std::min(kPiece, to - at);
            ok = ::pwrite(fd_, content.data() + at, size, static_cast<off_t>(at)) == static_cast<ssize_t>(size);
            tell_begun();
            if (ok && between.count() > 0) std::this_thread::sleep_for(between);
        }
        return ok;
    }
    bool cut_to(std::size_t size) {
        const bool ok = fd_ >= 0 && ::ftruncate(fd_, static_cast<off_t>(size)) == 0;
        tell_begun();
        return ok;
    }
    // The modification time put on the whole second it holds, as a file
    // system that keeps no more stamps it.
    bool stamp_in_whole_seconds() {
        struct stat info {};
        if (fd_ < 0 || ::fstat(fd_, &info) != 0) return false;
        const timespec times[2] = {{0, UTIME_OMIT}, {info.st_mtim.tv_sec, 0}};
        return ::futimens(fd_, times) == 0;
    }

    // The modification time `ahead` of the system's clock, as a file server
    // whose clock runs ahead stamps it.
    bool stamp_ahead(std::chrono::seconds ahead) {
        timespec now{};
        ::clock_gettime(CLOCK_REALTIME, &now);
        const timespec time{now.tv_sec + static_cast<time_t>(ahead.count()), now.tv_nsec};
        // Both times given: some FUSE file systems (bindfs) mistake an omitted one.
        const timespec times[2] = {time, time};
        return fd_ >= 0 && ::futimens(fd_, times) == 0;
    }

private:
    void tell_begun() {
        if (begun_ < 0) return;
        const char done = 1;
        (void)::write(begun_, &done, 1);
        ::close(begun_);
        begun_ = -1;
    }

    int fd_;
    int begun_;
};

// Runs `writes` on the file in a child process; the object waits until it
// has begun, and ends the process where it still runs when the object goes.
class WriterProcess {
public:
    WriterProcess(const std::string& path, const std::function<bool(PieceWriter&)>& writes)
        : process_([&](int begun) {
              PieceWriter writer(path, begun);
              return writes(writer);
          }) {}

    // Whether the writer ran and did every step.
    bool finished_well() { return process_.finished_well(); }

private:
    BegunProcess process_;
};

}  // namespace tarvik::testing
