// A folder shared as some network file systems share it: every call is
// passed to the source folder, but a rename with flags (RENAME_NOREPLACE)
// is refused outright (EINVAL), and with --no-links so is a hard link
// (EPERM), as on a share of a FAT or exFAT disk. The server is slow on one
// name (--held-name): it answers a refused rename of it, or its making,
// only --hold-ms after it has logged the call, one line on the descriptor
// --log-fd ("refused-rename NAME", "made NAME"), so that another client can
// act on the source folder in that moment.
//
// refusing_share SOURCE MOUNTPOINT [--no-links] [--held-name NAME]
//                [--hold-ms N] [--log-fd FD]
// It runs in the foreground until the folder is unmounted.

#define FUSE_USE_VERSION 31

#include <dirent.h>
#include <fcntl.h>
#include <fuse.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

struct Share {
    std::string source;
    bool links = true;
    std::string held_name;
    int hold_ms = 0;
    int log_fd = -1;
};

Share share;

std::string in_source(const char* path) { return share.source + path; }

int failed() { return -errno; }

// Logs the call on the held name, then holds its answer.
void log_and_hold(const char* what, const char* path) {
    const char* name = std::strrchr(path, '/');
    name = name != nullptr ? name + 1 : path;
    if (share.held_name.empty() || share.held_name != name) return;
    const std::string line = std::string(what) + " " + name + "\n";
    if (share.log_fd >= 0) (void)!::write(share.log_fd, line.data(), line.size());
    std::this_thread::sleep_for(std::chrono::milliseconds(share.hold_ms));
}

void* on_init(fuse_conn_info*, fuse_config* config) {
    // Every look reaches the source, as another client's changes do at once.
    config->entry_timeout = 0;
    config->negative_timeout = 0;
    config->attr_timeout = 0;
    config->use_ino = 1;
    config->hard_remove = 1;
    return nullptr;
}

int on_getattr(const char* path, struct stat* info, fuse_file_info* file) {
    const int done = file != nullptr ? ::fstat(static_cast<int>(file->fh), info) : ::lstat(in_source(path).c_str(), info);
    return done == 0 ? 0 : failed();
}

int on_readdir(const char* path, void* buffer, fuse_fill_dir_t fill, off_t, fuse_file_info*, fuse_readdir_flags) {
    DIR* folder = ::opendir(in_source(path).c_str());
    if (folder == nullptr) return failed();
    while (const dirent* entry = ::readdir(folder)) {
        struct stat info {};
        info.st_ino = entry->d_ino;
        info.st_mode = static_cast<mode_t>(DTTOIF(entry->d_type));
        if (fill(buffer, entry->d_name, &info, 0, static_cast<fuse_fill_dir_flags>(0)) != 0) break;
    }
    ::closedir(folder);
    return 0;
}

int on_open(const char* path, fuse_file_info* file) {
    const int fd = ::open(in_source(path).c_str(), file->flags);
    if (fd < 0) return failed();
    file->fh = static_cast<uint64_t>(fd);
    return 0;
}

int on_create(const char* path, mode_t mode, fuse_file_info* file) {
    const int fd = ::open(in_source(path).c_str(), file->flags, mode);
    if (fd < 0) return failed();
    file->fh = static_cast<uint64_t>(fd);
    log_and_hold("made", path);
    return 0;
}

int on_read(const char*, char* buffer, size_t size, off_t at, fuse_file_info* file) {
    const ssize_t n = ::pread(static_cast<int>(file->fh), buffer, size, at);
    return n < 0 ? failed() : static_cast<int>(n);
}

int on_write(const char*, const char* buffer, size_t size, off_t at, fuse_file_info* file) {
    const ssize_t n = ::pwrite(static_cast<int>(file->fh), buffer, size, at);
    return n < 0 ? failed() : static_cast<int>(n);
}

int on_release(const char*, fuse_file_info* file) { return ::close(static_cast<int>(file->fh)) == 0 ? 0 : failed(); }

int on_fsync(const char*, int, fuse_file_info* file) {
    return ::fsync(static_cast<int>(file->fh)) == 0 ? 0 : failed();
}

int on_truncate(const char* path, off_t size, fuse_file_info* file) {
    const int done = file != nullptr ? ::ftruncate(static_cast<int>(file->fh), size)
                                     : ::truncate(in_source(path).c_str(), size);
    return done == 0 ? 0 : failed();
}

int on_chmod(const char* path, mode_t mode, fuse_file_info*) {
    return ::chmod(in_source(path).c_str(), mode) == 0 ? 0 : failed();
}

int on_chown(const char* path, uid_t user, gid_t group, fuse_file_info*) {
    return ::lchown(in_source(path).c_str(), user, group) == 0 ? 0 : failed();
}

int on_utimens(const char* path, const timespec times[2], fuse_file_info*) {
    return ::utimensat(AT_FDCWD, in_source(path).c_str(), times, AT_SYMLINK_NOFOLLOW) == 0 ? 0 : failed();
}

int on_unlink(const char* path) { return ::unlink(in_source(path).c_str()) == 0 ? 0 : failed(); }

int on_rename(const char* from, const char* to, unsigned int flags) {
    if (flags != 0) {
        log_and_hold("refused-rename", to);
        return -EINVAL;
    }
    return ::rename(in_source(from).c_str(), in_source(to).c_str()) == 0 ? 0 : failed();
}

int on_link(const char* from, const char* to) {
    if (!share.links) return -EPERM;
    return ::link(in_source(from).c_str(), in_source(to).c_str()) == 0 ? 0 : failed();
}

int on_mkdir(const char* path, mode_t mode) { return ::mkdir(in_source(path).c_str(), mode) == 0 ? 0 : failed(); }

int on_rmdir(const char* path) { return ::rmdir(in_source(path).c_str()) == 0 ? 0 : failed(); }

int on_statfs(const char* path, struct statvfs* info) {
    return ::statvfs(in_source(path).c_str(), info) == 0 ? 0 : failed();
}

int on_access(const char* path, int mode) { return ::access(in_source(path).c_str(), mode) == 0 ? 0 : failed(); }

}  // namespace

int main(int argc, char* argv[]) {
    std::vector<char*> fuse_arguments{argv[0]};
    std::vector<std::string> places;
    for (int k = 1; k < argc; ++k) {
        const std::string argument = argv[k];
        if (argument == "--no-links") {
            share.links = false;
        } else if (argument == "--held-name" && k + 1 < argc) {
            share.held_name = argv[++k];
        } else if (argument == "--hold-ms" && k + 1 < argc) {
            share.hold_ms = std::stoi(argv[++k]);
        } else if (argument == "--log-fd" && k + 1 < argc) {
            share.log_fd = std::stoi(argv[++k]);
        } else {
            places.push_back(argument);
        }
    }
    if (places.size() != 2) {
        std::fprintf(stderr, "usage: %s SOURCE MOUNTPOINT [--no-links] [--held-name NAME] [--hold-ms N] [--log-fd FD]\n",
                     argv[0]);
        return 2;
    }
    // Held absolute: the file system runs from the root folder.
    char* source = ::realpath(places[0].c_str(), nullptr);
    if (source == nullptr) {
        std::perror(places[0].c_str());
        return 2;
    }
    share.source = source;
    std::free(source);
    static char foreground[] = "-f", options[] = "-o", names[] = "fsname=refusing_share,default_permissions";
    fuse_arguments.push_back(foreground);
    fuse_arguments.push_back(options);
    fuse_arguments.push_back(names);
    fuse_arguments.push_back(places[1].data());
    fuse_operations operations{};
    operations.init = on_init;
    operations.getattr = on_getattr;
    operations.readdir = on_readdir;
    operations.open = on_open;
    operations.create = on_create;
    operations.read = on_read;
    operations.write = on_write;
    operations.release = on_release;
    operations.fsync = on_fsync;
    operations.truncate = on_truncate;
    operations.chmod = on_chmod;
    operations.chown = on_chown;
    operations.utimens = on_utimens;
    operations.unlink = on_unlink;
    operations.rename = on_rename;
    operations.link = on_link;
    operations.mkdir = on_mkdir;
    operations.rmdir = on_rmdir;
    operations.statfs = on_statfs;
    operations.access = on_access;
    return fuse_main(static_cast<int>(fuse_arguments.size()), fuse_arguments.data(), &operations, nullptr);
}
