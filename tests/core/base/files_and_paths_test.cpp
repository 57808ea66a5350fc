/*
 * Tests the atomic file writers, read_file, the path helpers and the colour conversions. Each
 * AtomicWrite test gets a fresh folder_ from TempFolderTest. The tests check that a replace or
 * append either ends in the new text or leaves the old file unchanged, and never leaves a
 * temporary or lock file beside it. They cover failures from a missing folder, a folder in the way
 * and the file-size limit, and two processes or two users appending to one file at once. The last
 * tests compare path cutting, ending checks and palette and BGR colours with fixed expected
 * values.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/colours.h"
#include "core/base/file_io.h"
#include "core/base/paths.h"
#include "core/support/deadline.h"
#include "core/support/file_size_limit.h"
#include "core/support/processes.h"
#include "core/support/skip_unless_ci.h"
#include "core/support/temp_folder_test.h"
#include "forms/scripted_ui.h"

namespace tarvik {
namespace {

namespace fs = std::filesystem;

using AtomicWrite = testing::TempFolderTest;
using testing::result_with_file_size_limit;

TEST_F(AtomicWrite, ReplacesTheFileAndLeavesNoTemporary) {
    const fs::path target = folder_ / "a.set";
    ASSERT_TRUE(write_file_atomically(target, "old"));
    ASSERT_TRUE(write_file_atomically(target, "new\r\n"));
    EXPECT_EQ(read_file(target), "new\r\n");
    // Counting the folder's entries shows that the second write left no temporary: the single
    // entry is a.set.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);
}

TEST_F(AtomicWrite, FailureLeavesTheOldFileWhole) {
    const fs::path target = folder_ / "keep.txt";
    ASSERT_TRUE(write_file_atomically(target, "precious"));
    EXPECT_FALSE(write_file_atomically(folder_ / "missing-folder" / "keep.txt", "x"));
    // A directory in the way of the rename: the write fails, nothing is lost.
    fs::create_directories(folder_ / "dir.txt" / "inner");
    // A non-empty folder stands at the target name, so the final rename cannot replace it and the
    // write reports failure.
    EXPECT_FALSE(write_file_atomically(folder_ / "dir.txt", "x"));
    EXPECT_EQ(read_file(target), "precious");
    EXPECT_TRUE(fs::is_directory(folder_ / "dir.txt" / "inner"));
}

// Lists the bare file names in iteration order, which is unspecified. The callers compare it only
// with one-name vectors, so the order does not matter.
std::vector<std::string> names_in(const fs::path& folder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
    return names;
}

TEST_F(AtomicWrite, WriteCutShortLeavesTheOldFileWholeAndNoTemporary) {
    using Writer = bool (*)(const fs::path&, std::string_view);
    struct Case {
        const char* what;
        Writer write;
        std::string content;
        bool written;
        std::string after;
    };
    const std::string old = "precious\r\n";
    // At 64 KiB this text is well past the 4096-byte limit used below, so these writes are cut
    // short partway.
    const std::string big(64 * 1024, 'x');
    const Case cases[] = {
        {"small replace", write_file_atomically, "new\r\n", true, "new\r\n"},
        {"replace past the limit", write_file_atomically, big, false, old},
        {"small append", append_file_atomically, "more\r\n", true, old + "more\r\n"},
        {"append past the limit", append_file_atomically, big, false, old},
    };
    const fs::path target = folder_ / "keep.txt";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(write_file_atomically(target, old));
        // The lambda runs under a 4096-byte file-size limit. The result should be 1 when the
        // writer reports success and 0 when it reports failure.
        EXPECT_EQ(result_with_file_size_limit(4096, [&] { return c.write(target, c.content); }), c.written ? 1 : 0);
        // An unreadable file becomes visible text, so the comparison below still gives a readable
        // failure.
        const std::string now = read_file(target).value_or("(unreadable)");
        // The message shows only the size and the first 20 bytes, so a 64 KiB mismatch does not
        // flood the log.
        EXPECT_TRUE(now == c.after) << now.size() << " bytes, begins " << now.substr(0, 20);
        // Even a write cut short by the limit must remove its temporary; only the target may
        // remain.
        EXPECT_EQ(names_in(folder_), std::vector<std::string>{"keep.txt"});
    }
}

TEST_F(AtomicWrite, AppendAddsAtTheEnd) {
    const fs::path target = folder_ / "0_summary";
    ASSERT_TRUE(append_file_atomically(target, "one\r\n"));
    ASSERT_TRUE(append_file_atomically(target, "two\r\n"));
    EXPECT_EQ(read_file(target), "one\r\ntwo\r\n");
}

// The old text has no line end, so the append must supply "\r\n" before its own line.
TEST_F(AtomicWrite, AppendStartsOnALineOfItsOwn) {
    const fs::path target = folder_ / "0_quick-results";
    ASSERT_TRUE(write_file_atomically(target, "old\tline"));
    ASSERT_TRUE(append_file_atomically(target, "new\r\n"));
    EXPECT_EQ(read_file(target), "old\tline\r\nnew\r\n");
}

// Two programs appending to one file: every line is kept, only one of them
// finds the file new, and neither leaves its lock file or a temporary. Their
// appends follow each other within milliseconds: on the system's clock each
// would wait for the file the other has just written to stand still, so
// their desktops' files' clock runs ahead.
TEST_F(AtomicWrite, TwoProcessesAppendingAtOnceLoseNoLine) {
    const testing::Deadline deadline(std::chrono::seconds(60));
    const fs::path target = folder_ / "0_summary";
    constexpr int kAppends = 100;
    // The lambda runs in two processes with p 0 and 1, and each must return true.
    EXPECT_TRUE(testing::all_succeed_in_processes(2, [&](int p) {
        ScriptedUi desktop;
        bool ok = true;
        for (int k = 0; k < kAppends; ++k) {
            std::error_code error;
            // Only the append that finds the file new adds "head". Exactly one head line means
            // exactly one process saw the file as new.
            const auto line = [&](bool new_file) {
                return std::string(new_file ? "head\r\n" : "") + "process " + std::to_string(p) + " line " +
                       std::to_string(k) + "\r\n";
            };
            // The append is called before && ok, so every append still runs after an earlier
            // failure.
            ok = append_file_atomically(target, line, error, &desktop) && ok;
        }
        return ok;
    }));
    const std::string text = read_file(target).value_or("");
    std::vector<std::string> lines;
    // Splits on "\r\n" and ignores any text after the last line end. Every written line ends in
    // "\r\n", so nothing is lost.
    for (std::size_t start = 0, end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    // 2 processes × 100 appends = 200 lines, plus the one head line.
    ASSERT_EQ(lines.size(), 2u * kAppends + 1);
    EXPECT_EQ(lines[0], "head");
    for (int p = 0; p < 2; ++p) {
        // Each process's lines in the order it appended them.
        int next = 0;
        // The trailing space in the prefix keeps "process 0 " from matching any other process's
        // lines.
        for (const std::string& line : lines)
            if (line.starts_with("process " + std::to_string(p) + " ")) {
                EXPECT_EQ(line, "process " + std::to_string(p) + " line " + std::to_string(next));
                ++next;
            }
        EXPECT_EQ(next, kAppends);
    }
    EXPECT_EQ(names_in(folder_), std::vector<std::string>{"0_summary"});
}

// Two people on one data folder. The first holds the lock of an append;
// its lock file, made under the umask 022, is readable to the second but
// not writable. The second's append waits for the lock and then adds its
// line after the first's. A lock file the second makes under the umask 077
// takes the permissions of the target, so that the first may take it too.
TEST_F(AtomicWrite, EveryUserWhoMayWriteTheTargetTakesTheLock) {
    const testing::Deadline deadline(std::chrono::seconds(60));
    if (const std::string unavailable = testing::open_to_other_user(folder_); !unavailable.empty())
        TARVIK_SKIP_UNLESS_CI(unavailable);
    const fs::path target = folder_ / "0_quick-results";
    const fs::path lock = folder_ / ".0_quick-results.lock";
    ASSERT_TRUE(write_file_atomically(target, "head\r\n"));
    // The target is made 0666, so the second user may write it.
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                fs::perms::group_write | fs::perms::others_read | fs::perms::others_write);

    // O_EXCL makes this process the creator of the lock file.
    const int held = ::open(lock.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    ASSERT_GE(held, 0);
    // Sets the mode to 0644 whatever the umask, so the second user can read the lock file but not
    // write it.
    ASSERT_EQ(::fchmod(held, 0644), 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    // Runs the lambda as another user under umask 077 and returns its process id.
    const pid_t second = testing::start_as_other_user(077, [&] {
        ::close(held);  // the first user's, which the fork copied
        mode_t lock_mode = 0;
        std::error_code error;
        const bool appended = append_file_atomically(
            target,
            [&](bool) {
                struct stat info {};
                // The callback runs while the append holds the lock, so the stat sees the lock
                // file that append made. The mode is expected to be 0666, copied from the target,
                // rather than the 0600 that umask 077 would give.
                if (::stat(lock.c_str(), &info) == 0) lock_mode = info.st_mode & 07777;
                return std::string("second\r\n");
            },
            error);
        return appended && lock_mode == 0666;
    });
    ASSERT_GT(second, 0);
    // Time for the second to reach the lock; one slower to start comes after all the same.
    ::usleep(200'000);
    // While the lock is held, the first user rewrites the target. It then removes the lock file
    // before releasing the lock, as a holder does.
    ASSERT_TRUE(write_file_atomically(target, "head\r\nfirst\r\n"));
    ::unlink(lock.c_str());
    ::close(held);

    // Exit status 0 means the second user both appended and saw the lock file at mode 0666.
    EXPECT_EQ(testing::exit_status(second), 0);
    EXPECT_EQ(read_file(target), "head\r\nfirst\r\nsecond\r\n");
    EXPECT_EQ(names_in(folder_), std::vector<std::string>{"0_quick-results"});
}

// A name of 250 bytes is legal; the temporary beside it must be too.
TEST_F(AtomicWrite, LongNamesLinksAndPermissionsAreKept) {
    // 246 'n' characters plus ".set" make 250 bytes.
    const fs::path long_name = folder_ / (std::string(246, 'n') + ".set");
    ASSERT_EQ(long_name.filename().string().size(), 250u);
    EXPECT_TRUE(write_file_atomically(long_name, "one"));
    // The second write replaces an existing file, so the temporary name beside the 250-byte name
    // must also be legal.
    EXPECT_TRUE(write_file_atomically(long_name, "two"));
    EXPECT_EQ(read_file(long_name), "two");

    // A save onto a link replaces the link's target, and the link stays.
    fs::create_directories(folder_ / "kit");
    const fs::path target = folder_ / "kit" / "Tarvik-default-h.set";
    ASSERT_TRUE(write_file_atomically(target, "old"));
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write);
    const fs::path link = folder_ / "settings.set";
    // The link is relative, so it resolves against the folder it sits in.
    fs::create_symlink(fs::path("kit") / "Tarvik-default-h.set", link);
    EXPECT_TRUE(write_file_atomically(link, "new"));
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(link)));
    EXPECT_EQ(read_file(target), "new");
    // The replacement keeps the target's 0600 mode rather than taking the mode of a new file.
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_TRUE(append_file_atomically(link, "more\r\n"));
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(link)));
    EXPECT_EQ(read_file(target), "new\r\nmore\r\n");
    // No temporary is left beside the real target in kit.
    EXPECT_EQ(names_in(folder_ / "kit"), std::vector<std::string>{"Tarvik-default-h.set"});
}

TEST_F(AtomicWrite, AFailureNamesTheFileAndTheSystemsReason) {
    struct Case {
        const char* what;
        std::function<bool(std::error_code&)> write;
        std::string reason;
    };
    const fs::path missing = folder_ / "no-such-folder" / "a.set";
    const fs::path big = folder_ / "big.txt";
    const Case cases[] = {
        {"missing folder", [&](std::error_code& e) { return write_file_atomically(missing, "x", e); },
         missing.string() + ": no such folder."},
        {"folder in the way",
         [&](std::error_code& e) {
             fs::create_directories(folder_ / "dir.txt" / "inner");
             return write_file_atomically(folder_ / "dir.txt", "x", e);
         },
         (folder_ / "dir.txt").string() + ": it is a folder."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::error_code error;
        EXPECT_FALSE(c.write(error));
        // The path is the expected reason up to its first ": ". For example,
        // ".../no-such-folder/a.set: no such folder." gives ".../no-such-folder/a.set".
        const std::string path = c.reason.substr(0, c.reason.find(": "));
        // The expected message is the caller's text, then "\r\r", then the path, then the system's
        // reason in words.
        EXPECT_EQ(with_write_failure("Part text.", path, error), "Part text.\r\r" + c.reason);
    }
    // Past the file-size limit the write fails with its reason, the program lives on.
    EXPECT_EQ(result_with_file_size_limit(1024,
                                          [&] {
                                              std::error_code error;
                                              return !write_file_atomically(big, std::string(4096, 'x'), error) &&
                                                     with_write_failure("", big, error) ==
                                                         "\r\r" + big.string() +
                                                             ": the file would be larger than the file-size limit "
                                                             "allows.";
                                          }),
              1);
    // The failed write leaves no partial file behind.
    EXPECT_FALSE(fs::exists(big));
}

TEST(ReadFile, MissingFileOrFolderIsNothing) {
    // An empty path, a missing file and a folder all read as nullopt.
    EXPECT_EQ(read_file(""), std::nullopt);
    EXPECT_EQ(read_file("/nonexistent/file"), std::nullopt);
    EXPECT_EQ(read_file(fs::temp_directory_path()), std::nullopt);
}

TEST(Paths, CutAtEitherSeparator) {
    struct Case {
        const char* path;
        const char* name;
        const char* folder;
    };
    // Both kinds of separator count, even mixed in one path. A name with no separator has an empty
    // folder, and a trailing separator gives an empty name.
    const Case cases[] = {
        {"C:\\data\\run1\\a.csv", "a.csv", "C:\\data\\run1"},
        {"/home/lab/b.CSV", "b.CSV", "/home/lab"},
        {"mixed/dir\\c.txt", "c.txt", "mixed/dir"},
        {"plain.stm", "plain.stm", ""},
        {"folder/", "", "folder"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(name_after_last_separator(c.path), c.name) << c.path;
        EXPECT_EQ(folder_before_last_separator(c.path), c.folder) << c.path;
    }
    EXPECT_EQ(join_path("/lab/kit", "example-1.csv"), "/lab/kit/example-1.csv");
    // The ending check ignores case and works with or without a leading dot. "xl" is shorter than
    // ".xl", and "blankxl" has no dot, so both fail.
    EXPECT_TRUE(has_ending("/lab/RUN.Csv", "csv"));
    EXPECT_TRUE(has_ending("blank.XL", ".xl"));
    EXPECT_FALSE(has_ending("blankxl", ".xl"));
    EXPECT_FALSE(has_ending("xl", ".xl"));
    // A trailing separator on the folder is not doubled.
    EXPECT_EQ(join_path("/lab/kit/", "example-1.csv"), "/lab/kit/example-1.csv");
}

TEST(Colours, PaletteAndBgrGiveExactRgb) {
    // Index 0 is black, 7 is light grey and 15 is white.
    EXPECT_EQ(palette_colour(0), (Rgb{0, 0, 0}));
    EXPECT_EQ(palette_colour(6), (Rgb{128, 128, 0}));
    EXPECT_EQ(palette_colour(7), (Rgb{192, 192, 192}));
    EXPECT_EQ(palette_colour(9), (Rgb{0, 0, 255}));
    EXPECT_EQ(palette_colour(12), (Rgb{255, 0, 0}));
    EXPECT_EQ(palette_colour(13), (Rgb{255, 0, 255}));
    EXPECT_EQ(palette_colour(15), (Rgb{255, 255, 255}));
    // The lowest byte is red. Here 0xE1FFFF gives red 0xFF, green 0xFF and blue 0xE1 (225).
    EXPECT_EQ(colour_from_bgr(0xE1FFFF), (Rgb{255, 255, 225}));  // pale yellow shading
    EXPECT_EQ(colour_from_bgr(0xFFFFC0), (Rgb{192, 255, 255}));  // pale cyan blank
    // 0x0080FF gives red 0xFF (255), green 0x80 (128) and blue 0.
    EXPECT_EQ(colour_from_bgr(0x0080FF), (Rgb{255, 128, 0}));
}

}  // namespace
}  // namespace tarvik
