// Another program makes the file in the moment before an append makes it
// new: the other program's file survives, and the append takes it as the
// old file, reads it and adds its lines after it. On the local disk, which
// takes RENAME_NOREPLACE; on a FUSE folder that refuses it but has hard
// links (bindfs); and on an exFAT stick (exfat-fuse through a loop device)
// that refuses it, has no hard links and stamps whole seconds. The kernel
// refuses a rename onto a name it sees taken before the file system is
// asked, so there the other program's file is met before the fallbacks.
// They meet it on a share that refuses the flag outright (refusing_share.h):
// another client makes the file on the server while the server refuses the
// rename, so that the link meets it; and where the share has no hard links
// either, another client saves the file into the empty file claimed under
// its name, before the rename over it.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/base/file_io.h"
#include "core/support/deadline.h"
#include "core/support/mounted_file_system.h"
#include "core/support/processes.h"
#include "core/support/refusing_share.h"
#include "core/support/skip_unless_ci.h"
#include "core/support/temp_folder_test.h"
#include "core/support/temporary_file_watch.h"

namespace tarvik {
namespace {

namespace fs = std::filesystem;

constexpr const char* kOthersLine = "made by another program\r\n";

// Another program in a process of its own: it makes `file` with its line as
// soon as a temporary file of this program appears in the file's folder,
// only where no file stands (O_EXCL), as a program that makes a new file.
class MakerOnTemporaryFile {
public:
    // Ends 0 when it made the file, 3 when a file stood there already.
    static constexpr int kMade = 0, kCameLate = 3;

    explicit MakerOnTemporaryFile(const fs::path& file) {
        int ready[2];
        if (::pipe(ready) != 0) return;
        child_ = ::fork();
        if (child_ == 0) {
            testing::end_with_parent();
            ::close(ready[0]);
            const testing::TemporaryFileWatch watch(file.parent_path());
            (void)::write(ready[1], "1", 1);
            ::_exit(watch.wait() ? make(file) : 1);
        }
        ::close(ready[1]);
        char byte = 0;
        while (child_ > 0 && ::read(ready[0], &byte, 1) < 0 && errno == EINTR) {
        }
        ::close(ready[0]);
    }
    ~MakerOnTemporaryFile() {
        if (child_ <= 0) return;
        ::kill(child_, SIGKILL);
        ::waitpid(child_, nullptr, 0);
    }
    MakerOnTemporaryFile(const MakerOnTemporaryFile&) = delete;
    MakerOnTemporaryFile& operator=(const MakerOnTemporaryFile&) = delete;

    int exit_status() {
        const int status = testing::exit_status(child_);
        child_ = -1;
        return status;
    }

private:
    static int make(const fs::path& file) {
        const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) return errno == EEXIST ? kCameLate : 1;
        const std::size_t size = std::strlen(kOthersLine);
        const bool written = ::write(fd, kOthersLine, size) == static_cast<ssize_t>(size);
        return ::close(fd) == 0 && written ? kMade : 1;
    }

    pid_t child_ = -1;
};

// Another client of a share: it acts on the server's folder in the moment
// the server logs `line`, making the file with its line (only where none
// stands, O_EXCL) or saving it where a file stands (O_TRUNC).
class ClientOnServersLog {
public:
    static constexpr int kMade = MakerOnTemporaryFile::kMade, kCameLate = MakerOnTemporaryFile::kCameLate;

    ClientOnServersLog(const testing::RefusingShare& share, const std::string& line, const fs::path& file,
                       bool saves_over) {
        share.skip_logged();
        child_ = ::fork();
        if (child_ != 0) return;
        testing::end_with_parent();
        if (!share.logged(line, std::chrono::seconds(10))) ::_exit(kCameLate);
        const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | (saves_over ? O_TRUNC : O_EXCL), 0666);
        if (fd < 0) ::_exit(errno == EEXIST ? kCameLate : 1);
        const std::size_t size = std::strlen(kOthersLine);
        const bool written = ::write(fd, kOthersLine, size) == static_cast<ssize_t>(size);
        ::_exit(::close(fd) == 0 && written ? kMade : 1);
    }
    ~ClientOnServersLog() {
        if (child_ <= 0) return;
        ::kill(child_, SIGKILL);
        ::waitpid(child_, nullptr, 0);
    }
    ClientOnServersLog(const ClientOnServersLog&) = delete;
    ClientOnServersLog& operator=(const ClientOnServersLog&) = delete;

    int exit_status() {
        const int status = testing::exit_status(child_);
        child_ = -1;
        return status;
    }

private:
    pid_t child_ = -1;
};

enum class Share { None, RefusingWithLinks, RefusingWithoutLinks };

struct FileSystem {
    const char* name;
    std::optional<testing::MountKind> mount;  // none: the test's temporary folder, or the share
    Share share;
    bool hard_links;
};

void PrintTo(const FileSystem& file_system, std::ostream* out) { *out << file_system.name; }

class NewFileRace : public testing::TempFolderTest, public ::testing::WithParamInterface<FileSystem> {
protected:
    void SetUp() override {
        if (GetParam().mount) {
            mounted_ = std::make_unique<testing::MountedFileSystem>(*GetParam().mount, folder_);
            if (!mounted_->unavailable().empty()) TARVIK_SKIP_UNLESS_CI(mounted_->unavailable());
        }
        if (GetParam().share != Share::None) {
            const auto links = GetParam().share == Share::RefusingWithLinks ? testing::RefusingShare::Links::Kept
                                                                              : testing::RefusingShare::Links::Refused;
            share_ = std::make_unique<testing::RefusingShare>(folder_, links, kFile);
            if (!share_->unavailable().empty()) TARVIK_SKIP_UNLESS_CI(share_->unavailable());
        }
    }
    bool mounted() const { return mounted_ || share_; }
    fs::path place() const { return mounted_ ? mounted_->folder() : share_ ? share_->folder() : folder_; }

    // The other program of a trial: on a share, another client acting on
    // the server's log; elsewhere a program on this machine acting once the
    // append's temporary file appears.
    struct Other {
        std::optional<MakerOnTemporaryFile> maker;
        std::optional<ClientOnServersLog> client;
        int exit_status() { return maker ? maker->exit_status() : client->exit_status(); }
    };
    void start_other(Other& other) const {
        if (GetParam().share == Share::RefusingWithLinks)
            other.client.emplace(*share_, std::string("refused-rename ") + kFile, share_->source() / kFile, false);
        else if (GetParam().share == Share::RefusingWithoutLinks)
            other.client.emplace(*share_, std::string("made ") + kFile, share_->source() / kFile, true);
        else
            other.maker.emplace(place() / kFile);
    }

    static constexpr const char* kFile = "0_summary";
    std::unique_ptr<testing::MountedFileSystem> mounted_;
    std::unique_ptr<testing::RefusingShare> share_;
};

std::vector<std::string> names_in(const fs::path& folder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
    return names;
}

// The mounted file systems are checked to refuse what the append meets
// there, so that their own ways of making a new file are the ones tried.
TEST_P(NewFileRace, TheOtherProgramsFileSurvivesAndIsAppendedTo) {
    const testing::Deadline deadline(std::chrono::seconds(120));
    const fs::path folder = place();
    const fs::path file = folder / kFile;
    if (mounted()) {
        ASSERT_TRUE(write_file_atomically(folder / "a", "a"));
        errno = 0;
        EXPECT_NE(::renameat2(AT_FDCWD, (folder / "a").c_str(), AT_FDCWD, (folder / "b").c_str(), RENAME_NOREPLACE), 0);
        EXPECT_EQ(errno, EINVAL) << "RENAME_NOREPLACE is taken here";
        errno = 0;
        EXPECT_EQ(::link((folder / "a").c_str(), (folder / "b").c_str()) == 0, GetParam().hard_links) << errno;
        fs::remove(folder / "a");
        fs::remove(folder / "b");
    }
    // Where no other program comes, the new file is made whole, through the
    // file system's own way, and nothing stays beside it.
    {
        std::error_code error;
        EXPECT_TRUE(append_file_atomically(
            file, [](bool new_file) { return std::string(new_file ? "head\r\n" : "not new\r\n"); }, error))
            << error.message();
        EXPECT_EQ(read_file(file), "head\r\n");
        EXPECT_EQ(names_in(folder), std::vector<std::string>{"0_summary"});
    }
    // The new file's lines take a while to write, as a large header would:
    // the moment in which the other program makes its file.
    const std::string head = std::string(16 << 20, 'h') + "\r\n";
    const std::string expected = std::string(kOthersLine) + "appended\r\n";
    // A trial holds only where the other program made its file before the
    // append made its own; one slower than the append is tried again.
    int made = MakerOnTemporaryFile::kCameLate;
    for (int trial = 0; trial < 3 && made == MakerOnTemporaryFile::kCameLate; ++trial) {
        fs::remove(file);
        Other other;
        start_other(other);
        std::vector<std::string> asked;
        std::error_code error;
        const bool appended = append_file_atomically(
            file,
            [&](bool new_file) {
                asked.push_back(new_file ? "new" : "old");
                return new_file ? head : std::string("appended\r\n");
            },
            error);
        made = other.exit_status();
        if (made == MakerOnTemporaryFile::kCameLate) continue;
        ASSERT_EQ(made, MakerOnTemporaryFile::kMade);
        EXPECT_TRUE(appended) << error.message();
        const std::string now = read_file(file).value_or("(unreadable)");
        EXPECT_TRUE(now == expected) << now.size() << " bytes, beginning " << now.substr(0, 30);
        EXPECT_EQ(asked, (std::vector<std::string>{"new", "old"}));
        EXPECT_EQ(names_in(folder), std::vector<std::string>{"0_summary"});
    }
    EXPECT_EQ(made, MakerOnTemporaryFile::kMade) << "the other program came after the append three times";
}

INSTANTIATE_TEST_SUITE_P(FileSystems, NewFileRace,
                         ::testing::Values(FileSystem{"LocalDisk", std::nullopt, Share::None, true},
                                           FileSystem{"Bindfs", testing::MountKind::Bindfs, Share::None, true},
                                           FileSystem{"ExfatStick", testing::MountKind::ExfatStick, Share::None, false},
                                           FileSystem{"RefusingShare", std::nullopt, Share::RefusingWithLinks, true},
                                           FileSystem{"RefusingShareWithoutLinks", std::nullopt,
                                                      Share::RefusingWithoutLinks, false}),
                         [](const ::testing::TestParamInfo<FileSystem>& info) { return info.param.name; });

}  // namespace
}  // namespace tarvik
