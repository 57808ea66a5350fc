#pragma once
// A file read as one version, though another program may rewrite it
// meanwhile: in place and piece by piece, as instrument software and copy
// tools do, or by a new file renamed over it.
//
// A reading holds where the file under the name is, after it, the one that
// was opened, with the same size, modification and change time. Those times
// cannot show a rewrite that began before the open and stood half done for
// the whole reading, nor a change within the clock tick that stamped the
// file, and a file system that keeps whole seconds, or a server whose clock
// runs apart from ours, hides more. So a file whose modification or change
// time lies within the last two seconds, or is a whole second, is read
// again after a short pause, and the reading holds only where the second
// finds the same bytes.

#include <sys/stat.h>
#include <time.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <system_error>

#include "core/base/content_digest.h"

namespace tarvik {

inline constexpr int kReadAttempts = 5;

// What one reading saw of the file.
class FileReading {
public:
    // The file as it was opened.
    const struct stat& opened() const { return opened_; }
    // To be called with every piece read, in the order of the file.
    void saw(const char* bytes, std::size_t size) {
        if (read_again_) digest_.add(bytes, size);
    }

private:
    friend std::error_code read_one_version(const std::filesystem::path&,
                                            const std::function<bool(int, FileReading&)>&);

    struct stat opened_ {};
    bool read_again_ = false;  // changed lately or stamped in whole seconds
    ContentDigest digest_;
};

// Calls `read` with the file opened for reading (its descriptor), again
// from the start while the file changes, at most kReadAttempts times.
// `read` shows each piece it reads to FileReading::saw and returns false
// where a read failed. The reason when no reading held: the file cannot be
// opened, a read failed (FileFault::Unreadable), the file cannot be looked
// at after a reading (the system's reason), or it kept changing
// (FileFault::ChangesWhileRead); `read` then may have taken bytes of
// several versions.
std::error_code read_one_version(const std::filesystem::path& path,
                                 const std::function<bool(int fd, FileReading& reading)>& read);

// The clock that a file's times are held against, and the pause before a
// file changed lately is read again. Tests put their own in place, to make
// a file old or to change it in the pause.
struct RereadPace {
    std::function<timespec()> now;
    std::function<void()> pause;
};

// The pace of every reading of the process from now on, the program's own
// where a function is empty; returns the pace before.
RereadPace set_reread_pace(RereadPace pace);

}  // namespace tarvik
