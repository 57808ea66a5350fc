#pragma once
// The clocks that stamp files, as far as the program has seen them run
// ahead of its own. A change time stamped later than the clock, which no
// program can set, tells that the clock of its file system runs ahead by at
// least its lead at the moment it was seen. The files of one file system
// are stamped by one clock (a file server's, or that of the computer that
// wrote a stick), so another file stamped ahead there was changed that much
// earlier than its stamp says: the files of a start kit stamped an hour
// ahead stand still together, seen unchanged once for the stand-still time.
// A modification time alone may be set ahead by any program (an archive
// unpacked, a copy that keeps times): it teaches nothing, and its file
// stands still once that version has been seen unchanged long enough.

#include <sys/stat.h>
#include <sys/types.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <tuple>

#include "core/base/mounted_file_systems.h"

namespace tarvik {

// The system's clock, from the epoch, as files' times are stamped.
inline std::chrono::nanoseconds system_files_clock() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch());
}

class StampClocks {
public:
    // A change time `stamp` of a file of `file_system` was seen at `seen_at` on the program's clock.
    void seen(const MountedFileSystem& file_system, std::chrono::nanoseconds stamp, std::chrono::nanoseconds seen_at);
    // When a change stamped `stamp` on `file_system` was made at the latest,
    // on the program's clock: the stamp less the lead its clock was seen
    // with while it has stayed mounted.
    std::chrono::nanoseconds made_by(const MountedFileSystem& file_system, std::chrono::nanoseconds stamp);
    // The version `file` is seen at `seen_at`; whether it is seen for the
    // first time. The last versions seen are kept.
    bool seen_version(const struct stat& file, std::chrono::nanoseconds seen_at);
    // When the version `file` was first seen; unseen versions: `seen_at`.
    std::chrono::nanoseconds first_seen(const struct stat& file, std::chrono::nanoseconds seen_at) const;

private:
    using Version = std::tuple<dev_t, ino_t, off_t, std::int64_t, std::int64_t, std::int64_t, std::int64_t>;
    static Version version(const struct stat& file);
    // Enough for the files of a batch folder.
    static constexpr std::size_t kVersionsKept = 4096;

    PerMountedFileSystem<std::chrono::nanoseconds> lead_;
    std::map<Version, std::chrono::nanoseconds> sightings_;
    std::deque<Version> sighting_order_;
};

}  // namespace tarvik
