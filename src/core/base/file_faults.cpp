/*
 * Gives the program's own file faults one error category and turns them, and the system's errno
 * codes, into the phrases messages use. make_error_code ties every FileFault to a single static
 * category, and the is_error_code_enum specialization lets a FileFault be assigned to or compared
 * with a std::error_code. fault_reason phrases known system errors and falls back on the
 * category's message; write_failure_reason and read_failure_text build on it.
 */
#include "core/base/file_faults.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace tarvik {

namespace {

// What is wrong with a lock file, said after its name; empty for the other faults.
std::string lock_file_fault(FileFault fault) {
    // Only the three lock-file faults have a text here; the empty result for the others tells
    // write_failure_reason to fall through to the general reason.
    switch (fault) {
        case FileFault::LockNotRegular: return "is no regular file";
        case FileFault::LockIsFolder: return "is a folder";
        case FileFault::LockReadOnly:
            return "is read-only for this user, and a network folder locks only a file that this user may write";
        default: return {};
    }
}

class FileFaultCategory : public std::error_category {
public:
    const char* name() const noexcept override { return "file"; }
    std::string message(int value) const override {
        switch (static_cast<FileFault>(value)) {
            case FileFault::Unreadable: return "the file cannot be read";
            case FileFault::ChangesWhileRead: return "the file changes while it is read";
            case FileFault::ReadOnlyTarget: return "the file is read-only for this user";
            case FileFault::StickyFolder: return "the folder is sticky and the file belongs to another user";
            case FileFault::LockNotRegular:
            case FileFault::LockIsFolder:
            // The three lock faults share one prefix and differ only in what lock_file_fault says
            // after it.
            case FileFault::LockReadOnly: return "its lock file " + lock_file_fault(static_cast<FileFault>(value));
            case FileFault::LockHeld: return "another program holds the file";
            case FileFault::FolderNotWritable: return "this user may not write in its folder";
            case FileFault::WaitCancelled: return "another program holds the file, and the wait for it was cancelled";
            case FileFault::IsFolder: return "it is a folder";
            case FileFault::IsPipe: return "it is a named pipe (FIFO), not a regular file";
            case FileFault::IsDevice: return "it is a device, not a regular file";
            case FileFault::IsSocket: return "it is a socket, not a regular file";
            case FileFault::TooLarge: return "it is larger than a file of its kind can be";
            case FileFault::ChangedSinceRead: return "another program has saved the file since it was read";
            case FileFault::WouldBeTooLarge: return "it would be larger than a file of its kind can be";
        }
        // Reached only for an int that matches no FileFault, since the switch returns for each
        // enumerator.
        return "unknown fault";
    }
};

bool is_system_error(const std::error_code& error) {
    return error.category() == std::generic_category() || error.category() == std::system_category();
}

// ENOTDIR counts as missing too: a path component that is a file means the file cannot exist
// there.
bool is_missing(const std::error_code& error) {
    return is_system_error(error) && (error.value() == ENOENT || error.value() == ENOTDIR);
}

}  // namespace

std::error_code make_error_code(FileFault fault) {
    // One static instance, since error categories compare by identity; two instances would make
    // equal faults unequal.
    static const FileFaultCategory category;
    return {static_cast<int>(fault), category};
}

std::string fault_reason(const std::error_code& error) {
    if (is_system_error(error)) {
        switch (error.value()) {
            case ENOSPC: return "the disk is full";
            case EDQUOT: return "the disk quota is used up";
            case EACCES:
            case EPERM: return "permission denied";
            case EROFS: return "the disk is read-only";
            case EFBIG: return "the file would be larger than the file-size limit allows";
            case ENOENT:
            case ENOTDIR: return "no such folder";
            case ENAMETOOLONG: return "the name is too long";
            case EISDIR: return "a folder of that name is in the way";
            case ELOOP: return "too many symbolic links";
            default: break;
        }
    }
    // Other system errors, and every FileFault, take the text of their own category.
    return error.message();
}

std::string write_failure_reason(const std::error_code& error, const std::filesystem::path& lock_file,
                                 const std::filesystem::path& folder) {
    // Any FileFault serves to fetch the program's category; this tests whether the error is one of
    // its own faults.
    if (error.category() == make_error_code(FileFault::LockHeld).category()) {
        const auto fault = static_cast<FileFault>(error.value());
        if (const std::string wrong = lock_file_fault(fault); !wrong.empty())
            return "its lock file " + lock_file.string() + " " + wrong;
        if (fault == FileFault::FolderNotWritable) return "this user may not write in the folder " + folder.string();
    }
    return fault_reason(error);
}

std::error_code creation_failure(const std::filesystem::path& folder, int error) {
    // An empty folder means the current directory, which faccessat needs as a real path.
    const std::filesystem::path searched = folder.empty() ? std::filesystem::path(".") : folder;
    // An EACCES becomes FolderNotWritable only when the effective user lacks write and search
    // permission on the folder; otherwise the system's code stands.
    if (error == EACCES && ::faccessat(AT_FDCWD, searched.c_str(), W_OK | X_OK, AT_EACCESS) != 0 && errno == EACCES)
        return FileFault::FolderNotWritable;
    return {error, std::generic_category()};
}

std::string read_failure_text(const std::error_code& error) {
    if (is_missing(error)) return "The file does not exist.";
    if (error == FileFault::Unreadable) return "The file cannot be read.";
    if (error == FileFault::ChangesWhileRead) return "The file changes while it is read.";
    return "The file cannot be read: " + fault_reason(error) + ".";
}

}  // namespace tarvik
