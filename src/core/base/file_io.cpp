#include "core/base/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <new>
#include <stdexcept>

#include "core/base/file_faults.h"
#include "core/base/file_system_times.h"
#include "core/base/file_version.h"
#include "core/base/folder_sync.h"
#include "core/base/lock_file.h"
#include "core/base/regular_file.h"
#include "core/base/removed_on_termination.h"
#include "core/base/rename_without_replacing.h"
#include "core/base/temporary_names.h"
#include "core/base/text_lines.h"

namespace tarvik {

namespace {

namespace fs = std::filesystem;

std::error_code last_system_error() { return {errno != 0 ? errno : EIO, std::generic_category()}; }

// The file a write lands in: a symbolic link is followed to its target
// (one that does not exist yet included), so that the link stays a link.
fs::path written_file(fs::path path, std::error_code& error) {
    for (int depth = 0; depth < 40; ++depth) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(path, ec))) return path;
        const fs::path target = fs::read_symlink(path, ec);
        if (ec) {
            error = ec;
            return {};
        }
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    error = std::make_error_code(std::errc::too_many_symbolic_link_levels);
    return {};
}

fs::path folder_of(const fs::path& target) { return target.has_parent_path() ? target.parent_path() : fs::path("."); }

// The file a write replaces, if there is one.
std::optional<struct stat> replaced_file(const fs::path& target) {
    struct stat old {};
    if (::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode)) return old;
    return std::nullopt;
}

// What the file system itself tells of the file at `path` now, not what
// the kernel keeps of it: a FUSE file system's kernel stamps a link or an
// unlink with its own clock, which the file system's times do not show.
std::optional<struct stat> stat_from_file_system(const fs::path& path) {
    struct statx told {};
    if (::statx(AT_FDCWD, path.c_str(), AT_STATX_FORCE_SYNC, STATX_BASIC_STATS, &told) != 0) return std::nullopt;
    struct stat info {};
    info.st_dev = makedev(told.stx_dev_major, told.stx_dev_minor);
    info.st_ino = told.stx_ino;
    info.st_mode = told.stx_mode;
    info.st_size = static_cast<off_t>(told.stx_size);
    info.st_mtim = {told.stx_mtime.tv_sec, told.stx_mtime.tv_nsec};
    info.st_ctim = {told.stx_ctime.tv_sec, told.stx_ctime.tv_nsec};
    return info;
}

// The permissions of the file to write: those of the file it replaces, or
// those of a new file under the process's umask.
mode_t mode_for(const std::optional<struct stat>& old) {
    if (old) return old->st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

bool write_all(int fd, std::string_view content) {
    for (std::size_t written = 0; written < content.size();) {
        const ssize_t n = ::write(fd, content.data() + written, content.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = EIO;
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    return true;
}

// The rename needs only the folder's permission: a file that this user may
// not write is refused before it is replaced.
bool refuse_read_only(const fs::path& target, std::error_code& error) {
    if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) == 0 || errno != EACCES) return false;
    error = FileFault::ReadOnlyTarget;
    return true;
}

// What stands in the target's place and is no regular file is neither
// replaced nor written into: a device replaced through a symbolic link
// would be lost.
bool refuse_non_regular(const fs::path& target, std::error_code& error) {
    error = non_regular_refusal(target);
    return static_cast<bool>(error);
}

// A file larger than its kind's limit is not written, so that what the
// program writes it can read back.
bool refuse_too_large(std::uintmax_t size, SizeLimit limit, std::error_code& error) {
    if (!size_refusal(size, limit)) return false;
    error = FileFault::WouldBeTooLarge;
    return true;
}

// A sticky folder (mode 1777) lets only its owner and the file's replace a file.
bool refused_by_sticky_folder(const fs::path& target) {
    struct stat folder {}, file {};
    return ::stat(folder_of(target).c_str(), &folder) == 0 && (folder.st_mode & S_ISVTX) != 0 &&
           ::stat(target.c_str(), &file) == 0 && file.st_uid != ::geteuid();
}

// What the rename of a filled temporary file may replace under the target's
// name: any file, none (a new file), only the version its content was made
// from, or that version and, where no file stands, none.
struct Replaces {
    std::optional<FileVersion> read_as;
    bool any_file = false, no_file = false;

    static Replaces any() { return {std::nullopt, true, true}; }
    static Replaces none() { return {std::nullopt, false, true}; }
    static Replaces version(const FileVersion& read_as) { return {read_as, false, false}; }
    static Replaces version_or_none(const FileVersion& read_as) { return {read_as, false, true}; }
};

// A temporary file of the target's folder that replaces the target once
// filled; removed where it does not.
class Replacement {
public:
    explicit Replacement(fs::path target)
        : target_(std::move(target)), temp_(temporary_file_pattern(folder_of(target_), this_writer())) {}
    ~Replacement() {
        close_file();
        if (made_ && !committed_) std::remove(temp_.c_str());
    }
    Replacement(const Replacement&) = delete;
    Replacement& operator=(const Replacement&) = delete;

    // Writes and syncs the temporary file.
    bool fill(std::string_view content, std::error_code& error) {
        const std::optional<struct stat> old = replaced_file(target_);
        remove_leftovers(folder_of(target_));
        {
            const TerminationHeldBack held_back;
            fd_ = ::mkstemp(temp_.data());
            if (fd_ >= 0) removal_.emplace(temp_, fd_);
        }
        made_ = fd_ >= 0;
        if (fd_ < 0) {
            error = creation_failure(folder_of(target_), errno);
            return false;
        }
        // A shared file stays its owner's where this user may give it (root);
        // before the permissions, which a change of owner may clear.
        if (old && ::fchown(fd_, old->st_uid, old->st_gid) != 0) (void)::fchown(fd_, static_cast<uid_t>(-1), old->st_gid);
        struct stat filled {};
        if (write_all(fd_, content) && ::fsync(fd_) == 0 && ::fchmod(fd_, mode_for(old)) == 0 &&
            ::fstat(fd_, &filled) == 0) {
            // The rename keeps the file system, and with it how its times tell writes apart.
            digest_ = content_digest(filled, content);
            filled_ = filled;
            return true;
        }
        error = last_system_error();
        return false;
    }

    // The target replaced by the filled file where `replaces` allows it,
    // checked just before the rename: FileFault::ChangedSinceRead where the
    // target is no longer the version read, EEXIST where a new file was to be
    // made and one stands (the rename itself refuses it); a wait for the
    // tick of the file system's times goes through `desktop`. The file as it
    // then stands is remembered as this program's own.
    bool commit(std::error_code& error, const Replaces& replaces, Ui* desktop = nullptr) {
        struct stat standing {};
        const bool none_stands = ::lstat(target_.c_str(), &standing) != 0 && errno == ENOENT;
        const bool make_new = !replaces.any_file && (none_stands || !replaces.read_as);
        probe_file_system_times(fd_);
        const bool allowed =
            make_new ? replaces.no_file : !replaces.read_as || stands_as(target_, *replaces.read_as, fd_, desktop);
        if (!allowed) {
            error = FileFault::ChangedSinceRead;
            return false;
        }
        // Closed before it is renamed or linked: a FUSE file system hides a
        // name removed from an open file and removes it, changing the
        // file's times, only once the file is closed.
        close_file();
        if (!renamed(make_new)) {
            error = last_system_error();
            if (error.value() == EPERM && refused_by_sticky_folder(target_)) error = FileFault::StickyFolder;
            return false;
        }
        committed_ = true;
        // The write stands as it reports only once the new name does.
        sync_folder_of(target_);
        remember_written();
        return true;
    }

    // The version written, once committed.
    const FileVersion& written() const { return written_; }

private:
    // The version the target's name shows, where it names the file written:
    // a link and the removal of the temporary name change the file's times,
    // which the descriptor of some file systems (FUSE) shows late. Unknown
    // where the system cannot tell it, or another file stands there already:
    // a later save is then refused rather than taken for this one.
    void remember_written() {
        const std::optional<struct stat> named = stat_from_file_system(target_);
        if (!named || named->st_dev != filled_.st_dev || named->st_ino != filled_.st_ino) return;
        written_ = version_of(*named, digest_);
        remember_own_write(written_);
    }

    void close_file() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }

    bool renamed(bool only_new) const {
        if (only_new) return rename_without_replacing(temp_, target_);
        return std::rename(temp_.c_str(), target_.c_str()) == 0;
    }

    fs::path target_;
    std::string temp_;
    int fd_ = -1;
    bool made_ = false, committed_ = false;
    struct stat filled_ {};
    std::uint64_t digest_ = 0;
    FileVersion written_;
    std::optional<RemovedOnTermination> removal_;
};

// The target replaced by a temporary file of the same folder, where `replaces` allows it.
std::optional<FileVersion> replace_file(const fs::path& target, std::string_view content, const Replaces& replaces,
                                        std::error_code& error, Ui* desktop = nullptr) {
    Replacement replacement(target);
    if (!replacement.fill(content, error) || !replacement.commit(error, replaces, desktop)) return std::nullopt;
    return replacement.written();
}

// `added` written at the end of the file where it stands; on a failure the
// file is cut back to its old end, so that no part of a line stays.
bool append_in_place(const fs::path& target, std::string_view added, std::error_code& error) {
    const int fd = ::open(target.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        error = last_system_error();
        return false;
    }
    struct stat old {};
    bool ok = ::fstat(fd, &old) == 0 && write_all(fd, added) && ::fsync(fd) == 0;
    if (!ok) {
        error = last_system_error();
        (void)::ftruncate(fd, old.st_size);
    }
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = last_system_error();
    }
    return ok;
}

// The bytes of the file open at `fd`, as large as `info` says; nothing
// where it is larger than `limit` (refused before a byte is read), a read
// fails (with the system's reason in `error`) or the memory does not
// suffice.
std::optional<std::string> read_whole(int fd, const struct stat& info, SizeLimit limit, std::error_code& error) {
    if ((error = size_refusal(static_cast<std::uintmax_t>(info.st_size), limit))) return std::nullopt;
    try {
        std::string read(static_cast<std::size_t>(info.st_size), '\0');
        const std::optional<std::size_t> size = read_into(fd, read.data(), read.size(), error);
        if (!size) return std::nullopt;
        read.resize(*size);
        return read;
    } catch (const std::bad_alloc&) {
        // Larger than the memory the system gives: a file the program cannot read.
    } catch (const std::length_error&) {
    }
    error = FileFault::Unreadable;
    return std::nullopt;
}

}  // namespace

std::optional<std::string> read_file(const fs::path& path, Ui* desktop, std::error_code& error, SizeLimit limit,
                                     FileVersion* version) {
    std::optional<std::string> bytes;
    error = read_one_version(path, desktop, [&bytes, limit, version](const OpenedFile& opened) {
        std::error_code failure;
        bytes = read_whole(opened.fd, opened.info, limit, failure);
        if (bytes && version) *version = version_of(opened, *bytes);
        return failure;
    });
    if (error) bytes.reset();
    return bytes;
}

std::optional<std::string> read_file(const fs::path& path, Ui* desktop) {
    std::error_code error;
    return read_file(path, desktop, error);
}

std::optional<std::string> read_text_file(const fs::path& path, Ui* desktop, std::error_code& error, SizeLimit limit,
                                          FileVersion* version) {
    std::optional<std::string> text = read_file(path, desktop, error, limit, version);
    if (text) text->erase(0, text->size() - without_byte_order_mark(*text).size());
    return text;
}

std::optional<std::string> read_text_file(const fs::path& path, Ui* desktop) {
    std::error_code error;
    return read_text_file(path, desktop, error);
}

// The file a write lands in, where this user may write it: a symbolic link
// followed to its target, which must be a regular file where one stands.
std::optional<fs::path> writable_target(const fs::path& path, std::error_code& error) {
    error.clear();
    const fs::path target = written_file(path, error);
    if (error || refuse_non_regular(target, error) || refuse_read_only(target, error)) return std::nullopt;
    return target;
}

bool write_file_atomically(const fs::path& path, std::string_view content, std::error_code& error,
                           SizeLimit limit) {
    const std::optional<fs::path> target = writable_target(path, error);
    return target && !refuse_too_large(content.size(), limit, error) &&
           replace_file(*target, content, Replaces::any(), error);
}

std::optional<FileVersion> write_back_file(const fs::path& path, std::string_view content,
                                           const std::optional<FileVersion>& read_as, std::error_code& error,
                                           SizeLimit limit, Ui* desktop) {
    const std::optional<fs::path> target = writable_target(path, error);
    if (!target || refuse_too_large(content.size(), limit, error)) return std::nullopt;
    return replace_file(*target, content, read_as ? Replaces::version_or_none(*read_as) : Replaces::none(), error,
                        desktop);
}

bool write_file_atomically(const fs::path& path, std::string_view content) {
    std::error_code error;
    return write_file_atomically(path, content, error);
}

bool append_file_atomically(const fs::path& path, const AppendedLines& lines, std::error_code& error, Ui* desktop,
                            SizeLimit limit) {
    const std::optional<fs::path> writable = writable_target(path, error);
    if (!writable) return false;
    const fs::path& target = *writable;
    const FileLock lock(target, mode_for(replaced_file(target)), desktop, error);
    if (!lock.held()) return false;
    // Another program may make the file, or save its own version of it,
    // meanwhile: a new file is made only where none stands yet, and an old
    // one is read once it has stood still and replaced only while it is
    // still the version read.
    for (int tries = 0; tries < 3; ++tries) {
        std::optional<Replacement> replacement;
        std::string added;
        if (!file_exists(target)) {
            replacement.emplace(target);
            added = lines(true);
            if (refuse_too_large(added.size(), limit, error) || !replacement->fill(added, error)) return false;
            if (replacement->commit(error, Replaces::none())) return true;
            if (error != std::errc::file_exists) return false;
            // No file but a folder or the like made meanwhile: refused as above.
            if (refuse_non_regular(target, error)) return false;
            error.clear();
            continue;
        }
        FileVersion read_as;
        error = read_one_version(target, desktop, [&](const OpenedFile& opened) {
            std::error_code failure;
            const std::optional<std::string> old = read_whole(opened.fd, opened.info, limit, failure);
            if (!old) return failure;
            read_as = version_of(opened, *old);
            added = !old->empty() && old->back() != '\n' && old->back() != '\r' ? "\r\n" : "";
            added += lines(false);
            if (refuse_too_large(old->size() + added.size(), limit, failure)) return failure;
            replacement.emplace(target);
            replacement->fill(*old + added, failure);
            return failure;
        });
        if (error == std::errc::no_such_file_or_directory) continue;
        if (error) return false;
        if (replacement->commit(error, Replaces::version(read_as), desktop)) return true;
        if (error == FileFault::ChangedSinceRead) continue;
        // Another user's file in a sticky folder: written where it stands.
        if (error != FileFault::StickyFolder) return false;
        error.clear();
        return append_in_place(target, added, error);
    }
    error = FileFault::ChangesWhileRead;
    return false;
}

bool append_file_atomically(const fs::path& path, std::string_view content) {
    std::error_code error;
    return append_file_atomically(path, [content](bool) { return std::string(content); }, error);
}

bool file_exists(const fs::path& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

std::string with_write_failure(std::string_view message, const fs::path& path, const std::error_code& error) {
    std::error_code unresolved;
    const fs::path target = written_file(path, unresolved);
    const fs::path file = unresolved ? path : target;
    return std::string(message) + "\r\r" + path.string() + ": " +
           write_failure_reason(error, lock_file_of(file), folder_of(file)) + ".";
}

void ignore_file_size_signal() { std::signal(SIGXFSZ, SIG_IGN); }

}  // namespace tarvik
