#include "core/base/file_bytes.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <utility>

#include "core/base/file_io.h"
#include "core/base/file_lines.h"
#include "core/support/temp_folder_test.h"

namespace tarvik {
namespace {

using FileBytesRead = testing::TempFolderTest;

// The bytes are the file's as they are: line ends, NUL, bytes above 127 and
// a byte-order mark included, to the last one; an empty file gives none.
// The text leaves out a UTF-8 byte-order mark at the start only.
TEST_F(FileBytesRead, GivesEveryByteOfTheFileAndATextWithoutAByteOrderMark) {
    std::string bytes = "a,b\r\n1,2\r3\n";
    bytes += std::string("\0\xff\x80\xEF\xBB\xBF", 6);
    bytes += std::string(70000, 'x') + "end";
    const std::string mark = "\xEF\xBB\xBF";
    struct Case {
        std::string content;
        std::string text;
    };
    const Case cases[] = {
        {bytes, bytes}, {mark + bytes, bytes}, {mark, ""}, {"\xEF\xBB", "\xEF\xBB"}, {"", ""},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(write_file_atomically(path("data.csv"), c.content));
        const std::optional<FileBytes> file = FileBytes::read(path("data.csv"));
        ASSERT_TRUE(file.has_value());
        EXPECT_EQ(file->bytes(), c.content);
        EXPECT_EQ(file->text(), c.text);
        EXPECT_EQ(read_file(path("data.csv")), c.content);
        EXPECT_EQ(read_text_file(path("data.csv")), c.text);
    }
}

// Neither the whole file nor its lines for a file that is no regular file:
// a named pipe without a writer is refused at once rather than waited for.
TEST_F(FileBytesRead, NothingForAMissingFileAFolderOrAPipe) {
    std::filesystem::create_directory(path("folder.csv"));
    ASSERT_EQ(::mkfifo(path("pipe.csv").c_str(), 0600), 0);
    for (const char* name : {"missing.csv", "folder.csv", "pipe.csv"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(FileBytes::read(path(name)).has_value());
        EXPECT_FALSE(FileLines::open(path(name)).has_value());
    }
}

// The bytes stay readable where the object goes, and after the file
// itself is replaced on disk.
TEST_F(FileBytesRead, TheBytesFollowTheObjectAndOutliveAReplacedFile) {
    ASSERT_TRUE(write_file_atomically(path("data.csv"), "first\r\n"));
    std::optional<FileBytes> opened = FileBytes::read(path("data.csv"));
    ASSERT_TRUE(opened.has_value());
    FileBytes moved = std::move(*opened);
    ASSERT_TRUE(write_file_atomically(path("data.csv"), "second, longer\r\n"));
    EXPECT_EQ(moved.bytes(), "first\r\n");
    std::optional<FileBytes> other = FileBytes::read(path("data.csv"));
    ASSERT_TRUE(other.has_value());
    moved = std::move(*other);
    EXPECT_EQ(moved.bytes(), "second, longer\r\n");
}

}  // namespace
}  // namespace tarvik
