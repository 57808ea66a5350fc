#pragma once
// A file read as one version, though another program may be writing it: in
// place and piece by piece, as instrument software and copy tools do, or as
// a new file renamed over it.
//
// A file is taken only once it has stood still: its last change (the later
// of its modification and change time, counted to the end of the tick in
// which its file system may stamp two writes alike: file_system_times.h)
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
// (stamp_clocks.h); a modification time set ahead teaches nothing, and
// nor does a change time on a file system where it follows the
// modification time (file_system_times.h). A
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

// A file opened for a reading: its descriptor, what the system tells of
// it, and whether a write after the reading began may have left its times
// as they are (they lie in the tick in which the reading began, in
// practice a file this program has just written), so that only its bytes
// tell the version read from a later one.
struct OpenedFile {
    int fd = -1;
    struct stat info {};
    bool times_may_repeat = false;
};

// Calls `read` with the file opened for reading once it has stood still,
// and again where it changed meanwhile; `read` returns the reason where a
// read failed. Where the reading succeeds, the file under the name is that
// version when this returns, so that a read-modify-write may replace it at
// once. The wait and the clock that files' times are held against are
// those of `desktop` where one is given (DesktopWait, Ui::files_clock), the
// system's otherwise. The files of the folder stamped ahead are looked at
// within the wait's pauses, at most kFolderFilesLookedAt of them for at
// most kFolderLookLimit, so that the windows answer meanwhile however slow
// the folder. The reason when no reading held: the file cannot be opened,
// a read failed, the file cannot be looked at after a reading (the
// system's reasons), or it was still changing when the wait ended
// (FileFault::ChangesWhileRead); `read` then may have taken bytes of
// several versions.
std::error_code read_one_version(const std::filesystem::path& path, Ui* desktop,
                                 const std::function<std::error_code(const OpenedFile& opened)>& read);

// How many files of a folder, and for how long, a wait looks at for files stamped ahead.
inline constexpr int kFolderFilesLookedAt = 1000;
inline constexpr std::chrono::seconds kFolderLookLimit{2};

// One version of a file: which file it is, its size and times, and where a
// later write may leave these times (a version read or written within the
// tick of its times), a digest of its bytes, which tells a later version
// apart; 0 otherwise.
struct FileVersion {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{}, changed{};
    std::uint64_t digest = 0;
};

// The digest of bytes written as the file that the system tells of as
// `info`, where a later write may leave its times (file_system_times.h);
// 0 elsewhere, where no check reads it.
std::uint64_t content_digest(const struct stat& info, std::string_view bytes);

// The version of the file opened for a reading that holds `bytes`.
FileVersion version_of(const OpenedFile& read, std::string_view bytes);
// The version of the file that the system tells of as `info`, with a digest as content_digest gives it.
FileVersion version_of(const struct stat& info, std::uint64_t digest);

// Whether `path` names `version` still, as a write-back asks just before
// its rename: told by one look at the file's times. Where a later write
// may have left the version's times, first the file system's tick is
// waited out, until a stamp that it gives the program's own file `own_fd`
// now (a file of the same file system whose times the program may set)
// lies later, at most one tick, with the busy pointer of `desktop` where
// one is given; then the file's bytes are compared with the version's:
// from then on any write changes the times, which the look sees.
bool stands_as(const std::filesystem::path& path, const FileVersion& version, int own_fd, Ui* desktop);

// A file this program has just written, as it wrote it: it is read at once
// while it stands so, for no program has changed it since. Where a later
// write may have left its times, its bytes must be the ones written too.
// The last few hundred written are kept.
void remember_own_write(const FileVersion& written);

}  // namespace tarvik
