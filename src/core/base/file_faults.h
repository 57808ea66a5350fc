#pragma once
// Why a file could not be read or written, as the messages say it: the
// system's reasons and the program's own refusals in one kind of error code.

#include <filesystem>
#include <string>
#include <system_error>

namespace tarvik {

// What the program itself refuses or meets, besides the system's errors.
enum class FileFault {
    Unreadable = 1,     // a read failed midway, or the memory did not suffice
    ChangesWhileRead,   // another program kept rewriting it
    ReadOnlyTarget,     // the user may not write the file
    StickyFolder,       // the folder lets only the owner replace the file
    LockNotRegular,     // the lock file beside it is no regular file
    LockHeld,           // another program kept its lock
    LockIsFolder,       // a folder stands in place of its lock file
    LockReadOnly,       // another user's lock file that a network folder cannot lock for this user
    FolderNotWritable,  // this user may not make a file in its folder
    WaitCancelled,      // the user cancelled the wait for another program's lock
    IsFolder,           // a folder stands where a file was to be read
    IsPipe,             // a named pipe (FIFO) stands there
    IsDevice,           // a device stands there
    IsSocket,           // a socket stands there
    TooLarge,           // larger than a file of its kind can be
    ChangedSinceRead,   // another program saved it between the reading and the rewrite
    WouldBeTooLarge,    // a write would make it larger than a file of its kind can be
};

std::error_code make_error_code(FileFault fault);

// The reason as a message continues it: "the disk is full", "permission
// denied", "another program holds the file".
std::string fault_reason(const std::error_code& error);

// The reason as a write failure message continues it, naming the lock file
// or the folder where the fault lies with them.
std::string write_failure_reason(const std::error_code& error, const std::filesystem::path& lock_file,
                                 const std::filesystem::path& folder);

// Why a file could not be made in `folder` (where the system said `error`):
// that this user may not write there, or the system's reason.
std::error_code creation_failure(const std::filesystem::path& folder, int error);

// Why a file could not be read, as a sentence: "The file does not exist.",
// "The file cannot be read: it is a folder.", "The file cannot be read: too
// many symbolic links."
std::string read_failure_text(const std::error_code& error);

}  // namespace tarvik

template <>
struct std::is_error_code_enum<tarvik::FileFault> : std::true_type {};
