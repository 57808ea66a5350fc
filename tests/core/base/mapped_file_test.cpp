#include "core/base/mapped_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>

#include "core/base/file_io.h"
#include "core/support/temp_folder_test.h"

namespace tarvik {
namespace {

using MappedFileRead = testing::TempFolderTest;

// The text is the file's bytes as they are: line ends, NUL and bytes above
// 127 included, to the last one; an empty file is an empty text.
TEST_F(MappedFileRead, GivesEveryByteOfTheFile) {
    std::string bytes = "a,b\r\n1,2\r3\n";
    bytes += std::string("\0\xff\x80", 3);
    bytes += std::string(70000, 'x') + "end";
    for (const std::string& content : {bytes, std::string()}) {
        ASSERT_TRUE(write_file_atomically(path("data.csv"), content));
        const std::optional<MappedFile> file = MappedFile::open(path("data.csv"));
        ASSERT_TRUE(file.has_value());
        EXPECT_EQ(file->text(), content);
    }
}

TEST_F(MappedFileRead, NothingForAMissingFileOrAFolder) {
    EXPECT_FALSE(MappedFile::open(path("missing.csv")).has_value());
    std::filesystem::create_directory(path("folder.csv"));
    EXPECT_FALSE(MappedFile::open(path("folder.csv")).has_value());
}

// The bytes stay readable where the file object goes, and after the file
// itself is replaced on disk.
TEST_F(MappedFileRead, TheTextFollowsTheObjectAndOutlivesAReplacedFile) {
    ASSERT_TRUE(write_file_atomically(path("data.csv"), "first\r\n"));
    std::optional<MappedFile> opened = MappedFile::open(path("data.csv"));
    ASSERT_TRUE(opened.has_value());
    MappedFile moved = std::move(*opened);
    ASSERT_TRUE(write_file_atomically(path("data.csv"), "second, longer\r\n"));
    EXPECT_EQ(moved.text(), "first\r\n");
    std::optional<MappedFile> other = MappedFile::open(path("data.csv"));
    ASSERT_TRUE(other.has_value());
    moved = std::move(*other);
    EXPECT_EQ(moved.text(), "second, longer\r\n");
}

}  // namespace
}  // namespace tarvik
