#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "core/base/file_faults.h"
#include "core/base/file_io.h"
#include "core/base/file_lines.h"
#include "core/support/temp_folder_test.h"

namespace tarvik {
namespace {

namespace fs = std::filesystem;

using FileRead = testing::TempFolderTest;

// The bytes are the file's as they are: line ends, NUL, bytes above 127 and
// a byte-order mark included, to the last one; an empty file gives none.
// The text leaves out a UTF-8 byte-order mark at the start only.
TEST_F(FileRead, GivesEveryByteOfTheFileAndATextWithoutAByteOrderMark) {
    std::string bytes = "a,b\r\n1,2\r3\n";
    bytes += std::string("\0\xff\x80\xEF\xBB\xBF", 6);
    bytes += std::string(70000, 'x') + "end";
    const std::string mark = "\xEF\xBB\xBF";
    struct Case {
        std::string content;
        std::string text;
    };
    const Case cases[] = {
        {bytes, bytes}, {mark + bytes, bytes}, {mark, ""}, {mark + mark + "a", mark + "a"}, {"\xEF\xBB", "\xEF\xBB"},
        {"", ""},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(write_file_atomically(path("data.csv"), c.content));
        EXPECT_EQ(read_file(path("data.csv")), c.content);
        EXPECT_EQ(read_text_file(path("data.csv")), c.text);
    }
}

// Neither the whole file nor its lines for a file that is missing or no
// regular file, each with its reason: a named pipe without a writer is
// refused at once rather than waited for, and a symbolic link that leads
// to itself is named as such.
TEST_F(FileRead, NothingForAMissingFileAFolderAPipeOrALinkLoopAndTheReason) {
    fs::create_directory(path("folder.csv"));
    ASSERT_EQ(::mkfifo(path("pipe.csv").c_str(), 0600), 0);
    fs::create_symlink("loop.csv", path("loop.csv"));
    struct Case {
        const char* name;
        std::string reason;
    };
    const Case cases[] = {
        {"missing.csv", "The file does not exist."},
        {"folder.csv", "The file cannot be read: it is a folder."},
        {"pipe.csv", "The file cannot be read: it is a named pipe (FIFO), not a regular file."},
        {"loop.csv", "The file cannot be read: too many symbolic links."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::error_code error;
        EXPECT_FALSE(read_file(path(c.name), nullptr, error).has_value());
        EXPECT_EQ(read_failure_text(error), c.reason);
        error.clear();
        EXPECT_FALSE(read_text_file(path(c.name), nullptr, error).has_value());
        EXPECT_EQ(read_failure_text(error), c.reason);
        int readings = 0;
        EXPECT_EQ(read_failure_text(read_file_lines(path(c.name), nullptr, [&readings](FileLines&) { ++readings; })),
                  c.reason);
        EXPECT_EQ(readings, 0);
    }
}

// A read that the system refuses midway gives the system's reason: here
// the memory of the reading process, a file whose first page is mapped
// nowhere (EIO).
TEST_F(FileRead, AReadThatFailsGivesTheSystemsReason) {
    fs::create_symlink("/proc/self/mem", path("memory.csv"));
    int readings = 0;
    const std::error_code error = read_file_lines(path("memory.csv"), nullptr, [&readings](FileLines& lines) {
        ++readings;
        for (std::string_view line; lines.next(line);) {
        }
    });
    EXPECT_EQ(read_failure_text(error), "The file cannot be read: Input/output error.");
    EXPECT_EQ(readings, 1);
}

}  // namespace
}  // namespace tarvik
