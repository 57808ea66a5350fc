#include "core/base/file_io.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>

#include "core/base/file_bytes.h"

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

// The permissions of the file to write: those of the file it replaces, or
// those of a new file under the process's umask.
mode_t mode_for(const fs::path& target) {
    struct stat old {};
    if (::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode)) return old.st_mode & 07777;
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

std::string reason_text(const std::error_code& error) {
    if (error.category() == std::generic_category() || error.category() == std::system_category()) {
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
    return error.message();
}

// The lock file opened for flock, which works on a file opened for reading
// as on one opened for writing. A lock file made here gets the target's
// permissions whatever the umask, so that every user who may write the
// target may open it; one made by another user is opened for reading.
int open_lock_file(const fs::path& path, mode_t mode) {
    for (;;) {
        const int made = ::open(path.c_str(), O_RDONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (made >= 0) {
            ::fchmod(made, mode);
            return made;
        }
        if (errno != EEXIST) return -1;
        const int found = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (found >= 0 || errno != ENOENT) return found;
        // Removed by its holder meanwhile: made anew.
    }
}

// An exclusive flock on a lock file, held while the object lives. The file
// is made when missing and removed when the lock ends; a lock won on a file
// that another holder has removed meanwhile is tried again on the new one.
class FileLock {
public:
    FileLock(fs::path path, mode_t mode) : path_(std::move(path)) {
        for (;;) {
            fd_ = open_lock_file(path_, mode);
            if (fd_ < 0) return;
            int result = 0;
            do {
                result = ::flock(fd_, LOCK_EX);
            } while (result != 0 && errno == EINTR);
            struct stat locked {}, named {};
            if (result == 0 && ::fstat(fd_, &locked) == 0 && ::stat(path_.c_str(), &named) == 0 &&
                locked.st_dev == named.st_dev && locked.st_ino == named.st_ino)
                return;
            const int failure = result != 0 ? errno : 0;
            ::close(fd_);
            fd_ = -1;
            if (failure != 0) {
                errno = failure;
                return;
            }
        }
    }
    ~FileLock() {
        if (fd_ < 0) return;
        ::unlink(path_.c_str());
        ::close(fd_);
    }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    bool held() const { return fd_ >= 0; }

private:
    fs::path path_;
    int fd_ = -1;
};

}  // namespace

std::optional<std::string> read_file(const std::filesystem::path& path) {
    const std::optional<FileBytes> file = FileBytes::read(path);
    if (!file) return std::nullopt;
    return std::string(file->bytes());
}

std::optional<std::string> read_text_file(const std::filesystem::path& path) {
    const std::optional<FileBytes> file = FileBytes::read(path);
    if (!file) return std::nullopt;
    return std::string(file->text());
}

bool write_file_atomically(const fs::path& path, std::string_view content, std::error_code& error) {
    error.clear();
    const fs::path target = written_file(path, error);
    if (error) return false;
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::string temp = (folder / ".tarvik-XXXXXX").string();
    const mode_t mode = mode_for(target);
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        error = last_system_error();
        return false;
    }
    bool ok = write_all(fd, content) && ::fsync(fd) == 0 && ::fchmod(fd, mode) == 0;
    if (!ok) error = last_system_error();
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = last_system_error();
    }
    if (ok && std::rename(temp.c_str(), target.c_str()) != 0) {
        ok = false;
        error = last_system_error();
    }
    if (!ok) std::remove(temp.c_str());
    return ok;
}

bool write_file_atomically(const fs::path& path, std::string_view content) {
    std::error_code error;
    return write_file_atomically(path, content, error);
}

bool append_file_atomically(const fs::path& path, const AppendedLines& lines, std::error_code& error) {
    error.clear();
    const fs::path target = written_file(path, error);
    if (error) return false;
    const FileLock lock(target.parent_path() / ("." + target.filename().string() + ".lock"), mode_for(target));
    if (!lock.held()) {
        error = last_system_error();
        return false;
    }
    std::string whole;
    const bool new_file = !file_exists(target);
    if (!new_file) {
        errno = 0;
        const std::optional<std::string> old = read_file(target);
        if (!old) {
            error = last_system_error();
            return false;
        }
        whole = *old;
    }
    if (!whole.empty() && whole.back() != '\n' && whole.back() != '\r') whole += "\r\n";
    whole += lines(new_file);
    return write_file_atomically(target, whole, error);
}

bool append_file_atomically(const fs::path& path, std::string_view content) {
    std::error_code error;
    return append_file_atomically(path, [content](bool) { return std::string(content); }, error);
}

bool file_exists(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

std::string with_write_failure(std::string_view message, const fs::path& path, const std::error_code& error) {
    return std::string(message) + "\r\r" + path.string() + ": " + reason_text(error) + ".";
}

void ignore_file_size_signal() { std::signal(SIGXFSZ, SIG_IGN); }

}  // namespace tarvik
