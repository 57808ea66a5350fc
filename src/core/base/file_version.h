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
// wrote it. A file stamped later than the clock, as by a file server whose
// clock runs ahead, has stood still once it has been seen unchanged for
// kStandStill, and so have the files of its file system stamped no later
// (stamp_clocks.h). A reading that fails, or that finds the file empty, is
// checked for a change as one that succeeds is.

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <functional>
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

// A file this program has just written, as the system tells of it under its
// name: it is read at once while it stands so, for no program has changed
// it since. The last few hundred written are kept.
void remember_own_write(const struct stat& written);

// Whether the file under the name is a version that this program has read
// or written lately, as it read or wrote it: no other program has changed
// it since, and a rewrite of what was read loses nothing.
bool stands_as_read_or_written(const std::filesystem::path& path);

}  // namespace tarvik
