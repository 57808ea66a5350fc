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
// once, without a pause. A file stamped later than the clock, as by a file
// server whose clock runs ahead, has stood still once it has been seen
// unchanged for kStandStill.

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

// Calls `read` with the file opened for reading (its descriptor, and what
// the system tells of it) once it has stood still, and again where it
// changed meanwhile; `read` returns the reason where a read failed. The wait
// goes through `desktop` where one is given (DesktopWait). The reason when
// no reading held: the file cannot be opened, a read failed, the file cannot
// be looked at after a reading (the system's reasons), or it was still
// changing when the wait ended (FileFault::ChangesWhileRead); `read` then
// may have taken bytes of several versions.
std::error_code read_one_version(const std::filesystem::path& path, Ui* desktop,
                                 const std::function<std::error_code(int fd, const struct stat& opened)>& read);

// The clock that files' times are held against is the system's, moved on
// by this much: tests move it, so that the files they have just written
// have stood still. Returns how far it was moved before.
std::chrono::nanoseconds set_file_clock_ahead(std::chrono::nanoseconds ahead);

}  // namespace tarvik
