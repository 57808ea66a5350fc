#include "core/base/lock_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "core/base/file_io.h"
#include "core/support/temp_folder_test.h"

namespace tarvik {
namespace {

// What the system answers one open of the lock file: a descriptor, or -1 and errno.
struct Answer {
    int fd;
    int error = 0;
};

// The order of the opens and when the lock file is opened for reading only:
// a lock on a network folder needs it opened for writing, so reading is
// tried only where writing is refused for want of permission. Each open
// says what it asks ("make" creates the file, "write" and "read" open it),
// never waits for a named pipe nor follows a symbolic link, and the
// system's answers come from the table.
TEST(LockFileOpening, WritingFirstAndReadingOnlyWherePermissionIsWanting) {
    struct Case {
        const char* what;
        std::vector<Answer> answers;
        std::string asked;
        LockFileOpening opening;
    };
    const Case cases[] = {
        {"no lock file yet", {{7}}, "make", {7, true, false, 0}},
        {"a lock file of this user", {{-1, EEXIST}, {8}}, "make write", {8, false, false, 0}},
        {"another user's 0644 lock file", {{-1, EEXIST}, {-1, EACCES}, {9}}, "make write read", {9, false, true, 0}},
        {"another user's 0600 lock file", {{-1, EEXIST}, {-1, EACCES}, {-1, EACCES}}, "make write read",
         {-1, false, false, EACCES}},
        {"a symbolic link in its place", {{-1, EEXIST}, {-1, ELOOP}}, "make write", {-1, false, false, ELOOP}},
        {"a read-only disk", {{-1, EEXIST}, {-1, EROFS}}, "make write", {-1, false, false, EROFS}},
        {"writing refused otherwise", {{-1, EEXIST}, {-1, EPERM}}, "make write", {-1, false, false, EPERM}},
        {"a folder this user may not write", {{-1, EACCES}}, "make", {-1, false, false, EACCES}},
        {"a missing folder", {{-1, ENOENT}}, "make", {-1, false, false, ENOENT}},
        {"removed by its holder before the write", {{-1, EEXIST}, {-1, ENOENT}, {10}}, "make write make",
         {10, true, false, 0}},
        {"removed by its holder before the read", {{-1, EEXIST}, {-1, EACCES}, {-1, ENOENT}, {11}},
         "make write read make", {11, true, false, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::size_t next = 0;
        std::string asked;
        bool waits = false;
        bool follows = false;
        const OpenCall open = [&](const char* path, int flags, mode_t mode) {
            EXPECT_STREQ(path, "/lab/data/.0_quick-results.lock");
            asked += asked.empty() ? "" : " ";
            if ((flags & O_CREAT) != 0) {
                asked += (flags & O_EXCL) != 0 && (flags & O_ACCMODE) == O_RDWR && mode == 0664 ? "make" : "make?";
            } else {
                asked += (flags & O_ACCMODE) == O_RDWR ? "write" : (flags & O_ACCMODE) == O_RDONLY ? "read" : "?";
            }
            waits |= (flags & O_NONBLOCK) == 0;
            follows |= (flags & O_NOFOLLOW) == 0;
            if (next == c.answers.size()) {
                ADD_FAILURE() << "asked once too often";
                errno = EIO;
                return -1;
            }
            const Answer answer = c.answers[next++];
            errno = answer.error;
            return answer.fd;
        };
        const LockFileOpening opening = open_lock_file("/lab/data/.0_quick-results.lock", 0664, open);
        EXPECT_EQ(asked, c.asked);
        EXPECT_FALSE(waits);
        EXPECT_FALSE(follows);
        EXPECT_EQ(opening.fd, c.opening.fd);
        EXPECT_EQ(opening.made, c.opening.made);
        EXPECT_EQ(opening.read_only, c.opening.read_only);
        EXPECT_EQ(opening.error, c.opening.error);
    }
    EXPECT_EQ(lock_file_of("/lab/data/0_quick-results"), "/lab/data/.0_quick-results.lock");
}

using LockOnANetworkFolder = testing::TempFolderTest;

// A network folder locks only a file opened for writing, and says "bad file
// descriptor" of another user's lock file, which this user may only open
// for reading. A descriptor that only names the file (O_PATH) meets the
// same refusal on any folder. The append is refused naming the lock file
// and why, and the lock file stays its holder's.
TEST_F(LockOnANetworkFolder, AnotherUsersLockFileIsNamedWithWhyItCannotBeLocked) {
    const std::filesystem::path target = folder_ / "0_summary";
    const std::filesystem::path lock = folder_ / ".0_summary.lock";
    ASSERT_TRUE(write_file_atomically(lock, ""));
    const OpenCall open = [](const char* path, int flags, mode_t) {
        if ((flags & O_CREAT) != 0) {
            errno = EEXIST;
            return -1;
        }
        if ((flags & O_ACCMODE) == O_RDWR) {
            errno = EACCES;
            return -1;
        }
        return ::open(path, O_PATH | O_CLOEXEC);
    };
    std::error_code error;
    {
        const FileLock refused(target, 0664, nullptr, error, open);
        EXPECT_FALSE(refused.held());
    }
    EXPECT_EQ(with_write_failure("Error occurred while trying to save file: " + target.string(), target, error),
              "Error occurred while trying to save file: " + target.string() + "\r\r" + target.string() +
                  ": its lock file " + lock.string() +
                  " is read-only for this user, and a network folder locks only a file that this user may write.");
    EXPECT_TRUE(std::filesystem::exists(lock));
}

}  // namespace
}  // namespace tarvik
