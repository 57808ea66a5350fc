#include "core/base/file_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <system_error>
#include <vector>

#include "core/base/file_io.h"
#include "core/base/text_lines.h"
#include "core/support/temp_folder_test.h"

namespace tarvik {
namespace {

using FileLinesRead = testing::TempFolderTest;
using Lines = std::vector<std::string>;

// The lines of the file read `piece` bytes at a time, and whether they
// ended at a NUL byte.
struct LinesRead {
    Lines lines;
    bool nul = false;
    std::error_code error;
};

LinesRead read_lines(const std::string& file, std::size_t piece) {
    LinesRead read;
    read.error = read_file_lines(
        file, nullptr,
        [&read](FileLines& lines) {
            read.lines.clear();
            for (std::string_view line; lines.next(line);) read.lines.emplace_back(line);
            read.nul = lines.holds_nul();
        },
        piece);
    return read;
}

// Read piece by piece, however small the pieces, a file gives the lines of
// its text: line ends split between two pieces, lines longer than the
// buffer and a last line without its end included. A UTF-8 byte-order mark
// at the start is no part of the first line; elsewhere it is text. The
// same bytes held in memory give the same lines through the same reader; a
// text held whole gives them too, its mark included.
TEST_F(FileLinesRead, GivesTheLinesOfTheTextWhateverThePieces) {
    const std::string mark = "\xEF\xBB\xBF";
    const std::string xs(300, 'x'), ys(700, 'y');
    struct Case {
        std::string content;
        Lines lines;
    };
    const Case cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\n", {"a"}},
        {"a\rb\nc\r\nd", {"a", "b", "c", "d"}},
        {"\r\r\n\n\r", {"", "", "", ""}},
        {"Time,A\r\n\r\n1,2\r\n,,\r\n", {"Time,A", "", "1,2", ",,"}},
        {xs + "\r\n" + ys, {xs, ys}},
        {"A\n\r1\r\n", {"A", "", "1"}},
        {mark + "Pb206,U238\r\n1,2\r\n", {"Pb206,U238", "1,2"}},
        {mark, {}},
        {mark + "\r\n", {""}},
        {"\xEF\xBB", {"\xEF\xBB"}},
        {"\xEF\n" + mark, {"\xEF", mark}},
        {"a\r\n" + mark + "b", {"a", mark + "b"}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(write_file_atomically(path("data.csv"), c.content));
        for (std::size_t piece : {std::size_t{1}, std::size_t{2}, std::size_t{3}, std::size_t{5}, std::size_t{64},
                                  FileLines::kPiece}) {
            SCOPED_TRACE(::testing::PrintToString(c.content) + " in pieces of " + std::to_string(piece));
            const LinesRead read = read_lines(path("data.csv"), piece);
            EXPECT_EQ(read.lines, c.lines);
            EXPECT_FALSE(read.nul);
            EXPECT_FALSE(read.error);
        }
        FileLines in_memory(c.content);
        Lines from_memory;
        for (std::string_view line; in_memory.next(line);) from_memory.emplace_back(line);
        EXPECT_EQ(from_memory, c.lines) << ::testing::PrintToString(c.content);
        EXPECT_FALSE(in_memory.holds_nul());
        if (c.content.starts_with(mark)) continue;
        Lines held;
        LineCursor cursor(c.content);
        for (std::string_view line; cursor.next(line);) held.emplace_back(line);
        EXPECT_EQ(held, c.lines) << ::testing::PrintToString(c.content);
    }
}

// The lines end before a NUL byte, which says that the file is no text;
// in memory as in the file.
TEST_F(FileLinesRead, TheLinesEndBeforeANulByte) {
    const std::string content("a\r\nb\0c\r\nd\r\n", 11);
    ASSERT_TRUE(write_file_atomically(path("data.csv"), content));
    for (std::size_t piece : {std::size_t{1}, FileLines::kPiece}) {
        const LinesRead read = read_lines(path("data.csv"), piece);
        EXPECT_EQ(read.lines, (Lines{"a", "b"}));
        EXPECT_TRUE(read.nul);
        EXPECT_FALSE(read.error);
    }
    FileLines in_memory(content);
    Lines lines;
    for (std::string_view line; in_memory.next(line);) lines.emplace_back(line);
    EXPECT_EQ(lines, (Lines{"a", "b"}));
    EXPECT_TRUE(in_memory.holds_nul());
}

}  // namespace
}  // namespace tarvik
