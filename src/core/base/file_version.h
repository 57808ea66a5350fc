#pragma once
// A file read as one version, though another program may be writing it: in
// place and piece by piece, as instrument software and copy tools do, or as
// a new file renamed over it.
//
// A file is taken only once it has stood still: its last change (the later
// of its modification and change time; a time on a whole second, as a file
// system that keeps no more stamps it, counts as the end of that second)
// lies kStandStill or more before the reading starts, and the same file,
// with the same size and times, stands under the name when the reading
// ends. A file changed more recently is read once it has stood still that
// long, waited for kStillWaitLimit at most. A file that stood still is read
// once, without a pause, and so is a file that this program wrote, as it
// wrote it. A file stamped later than the clock has stood still once it has
// been seen unchanged for kStandStill. Where its change time, which no
// program can set, runs ahead, the clock of its file system runs ahead (a
// file server's, or that of the computer that wrote a stick), and the other
// files of that file system stamped no later have stood still too
// (stamp_clocks.h); a modification time set ahead teaches nothing. A
// reading that fails, or that finds the file empty, is checked for a change
// as one that succeeds is.

#include <sys/stat.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string_view>
#include <system_error>

namespace tarvik {

class Ui;

// How long a file must have stood still to be read. A writer's pieces follow
// each other within milliseconds, or a few hundred of them where its source
// or a loaded machine holds it up. A writer held up for longer than this
// between two pieces is beyond what a reader can see: the file it left half
// written looks finished.
inline constexpr std::chrono::seconds kStandStill{2};

// How long a load waits for a file that goes on changing.
inline constexpr std::chrono::seconds kStillWaitLimit{10};

// How long an empty file is looked at before it is taken: a file cut short
// and written again shows its new size a moment before its new times.
inline constexpr std::chrono::milliseconds kEmptyFileSettles{100};

// Calls `read` with the file opened for reading (its descriptor, and what
// the system tells of it) once it has stood still, and again where it
// changed meanwhile; `read` returns the reason where a read failed. Where
// the reading succeeds, the file under the name is that version when this
// returns, so that a read-modify-write may replace it at once. The wait and
// the clock that files' times are held against are those of `desktop`
// where one is given (DesktopWait, Ui::files_clock), the system's
// otherwise. The reason when no reading held: the file cannot be opened, a
// read failed, the file cannot be looked at after a reading (the system's
// reasons), or it was still changing when the wait ended
// (FileFault::ChangesWhileRead); `read` then may have taken bytes of
// several versions.
std::error_code read_one_version(const std::filesystem::path& path, Ui* desktop,
                                 const std::function<std::error_code(int fd, const struct stat& opened)>& read);

// One version of a file: which file it is, its size and times, and a
// digest of its bytes, which tells two versions apart where the times
// cannot.
struct FileVersion {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{}, changed{};
    std::uint64_t digest = 0;
};

// The digest of a file's bytes where its times, as `info` tells them,
// cannot tell two writes apart; 0 elsewhere, where no check reads it.
std::uint64_t content_digest(const struct stat& info, std::string_view bytes);

// The version of the file that the system tells of as `info` and that holds
// `bytes`, or bytes of that digest.
FileVersion version_of(const struct stat& info, std::string_view bytes);
FileVersion version_of(const struct stat& info, std::uint64_t digest);

// Whether the file's times tell two writes apart that follow each other
// within a second: a file system that stamps whole seconds (FAT, exFAT,
// ext4 with small inodes) gives both the same times.
bool times_tell_writes_apart(const struct stat& info);

// Whether `path` names `version` still: the same file with the same size
// and times and, where its times cannot tell two writes apart, the same
// bytes. A read-modify-write asks just before its rename.
bool stands_as(const std::filesystem::path& path, const FileVersion& version);

// A file this program has just written, as it wrote it: it is read at once
// while it stands so, for no program has changed it since. Where the file's
// times cannot tell another program's write in the same second from this
// one, its bytes must be the ones written too. The last few hundred
// written are kept.
void remember_own_write(const FileVersion& written);

}  // namespace tarvik
