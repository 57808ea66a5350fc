#include "core/base/file_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/file_io.h"
#include "core/files/data_import_lines.h"
#include "core/support/temp_folder_test.h"

namespace tarvik {
namespace {

using FileLinesRead = testing::TempFolderTest;

std::vector<std::string> lines_of(FileLines& file) {
    std::vector<std::string> lines;
    for (std::string_view line; file.next(line);) lines.emplace_back(line);
    return lines;
}

// Read piece by piece, however small the pieces, a file gives the lines its
// text gives at once: line ends split between two pieces, lines longer than
// the buffer and a last line without its end included. A UTF-8 byte-order
// mark at the start is no part of the first line; elsewhere it is text.
TEST_F(FileLinesRead, GivesTheLinesOfTheTextWhateverThePieces) {
    const std::string mark = "\xEF\xBB\xBF";
    struct Case {
        std::string content;
        std::string text;  // what the lines are those of
    };
    const Case cases[] = {
        {"", ""},
        {"a", "a"},
        {"a\r\n", "a\r\n"},
        {"a\rb\nc\r\nd", "a\rb\nc\r\nd"},
        {"\r\r\n\n\r", "\r\r\n\n\r"},
        {"Time,A\r\n\r\n1,2\r\n,,\r\n", "Time,A\r\n\r\n1,2\r\n,,\r\n"},
        {std::string(300, 'x') + "\r\n" + std::string(700, 'y'), std::string(300, 'x') + "\r\n" + std::string(700, 'y')},
        {mark + "Pb206,U238\r\n1,2\r\n", "Pb206,U238\r\n1,2\r\n"},
        {mark, ""},
        {mark + "\r\n", "\r\n"},
        {"\xEF\xBB", "\xEF\xBB"},
        {"\xEF\n" + mark, "\xEF\n" + mark},
        {"a\r\n" + mark + "b", "a\r\n" + mark + "b"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> expected;
        LineCursor cursor(c.text);
        for (std::string_view line; cursor.next(line);) expected.emplace_back(line);
        ASSERT_TRUE(write_file_atomically(path("data.csv"), c.content));
        for (std::size_t piece : {std::size_t{1}, std::size_t{2}, std::size_t{3}, std::size_t{5}, std::size_t{64},
                                  FileLines::kPiece}) {
            SCOPED_TRACE(::testing::PrintToString(c.content) + " in pieces of " + std::to_string(piece));
            std::optional<FileLines> file = FileLines::open(path("data.csv"), piece);
            ASSERT_TRUE(file.has_value());
            EXPECT_EQ(lines_of(*file), expected);
            EXPECT_FALSE(file->holds_nul());
            EXPECT_FALSE(file->failed());
        }
    }
}

// The lines end before a NUL byte, which says that the file is no text.
TEST_F(FileLinesRead, TheLinesEndBeforeANulByte) {
    ASSERT_TRUE(write_file_atomically(path("data.csv"), std::string("a\r\nb\0c\r\nd\r\n", 11)));
    for (std::size_t piece : {std::size_t{1}, FileLines::kPiece}) {
        std::optional<FileLines> file = FileLines::open(path("data.csv"), piece);
        ASSERT_TRUE(file.has_value());
        EXPECT_EQ(lines_of(*file), (std::vector<std::string>{"a", "b"}));
        EXPECT_TRUE(file->holds_nul());
    }
}

}  // namespace
}  // namespace tarvik
