#include "core/base/file_lines.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "core/base/file_faults.h"
#include "core/base/file_io.h"
#include "core/base/text_lines.h"
#include "core/support/temp_folder_test.h"

namespace tarvik {
namespace {

using FileLinesRead = testing::TempFolderTest;
using Lines = std::vector<std::string>;

Lines lines_of(FileLines& file) {
    Lines lines;
    for (std::string_view line; file.next(line);) lines.emplace_back(line);
    return lines;
}

// Read piece by piece, however small the pieces, a file gives the lines of
// its text: line ends split between two pieces, lines longer than the
// buffer and a last line without its end included. A UTF-8 byte-order mark
// at the start is no part of the first line; elsewhere it is text. A text
// held whole gives the same lines, its mark included.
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
            std::error_code error;
            std::optional<FileLines> file = FileLines::open(path("data.csv"), error, piece);
            ASSERT_TRUE(file.has_value());
            EXPECT_EQ(lines_of(*file), c.lines);
            EXPECT_FALSE(file->holds_nul());
            EXPECT_FALSE(file->failed());
        }
        if (c.content.starts_with(mark)) continue;
        Lines held;
        LineCursor cursor(c.content);
        for (std::string_view line; cursor.next(line);) held.emplace_back(line);
        EXPECT_EQ(held, c.lines) << ::testing::PrintToString(c.content);
    }
}

// The lines end before a NUL byte, which says that the file is no text.
TEST_F(FileLinesRead, TheLinesEndBeforeANulByte) {
    ASSERT_TRUE(write_file_atomically(path("data.csv"), std::string("a\r\nb\0c\r\nd\r\n", 11)));
    for (std::size_t piece : {std::size_t{1}, FileLines::kPiece}) {
        std::error_code error;
        std::optional<FileLines> file = FileLines::open(path("data.csv"), error, piece);
        ASSERT_TRUE(file.has_value());
        EXPECT_EQ(lines_of(*file), (Lines{"a", "b"}));
        EXPECT_TRUE(file->holds_nul());
    }
}

// Another program changes the file after the first line of a reading: the
// lines are read again, and those taken are the lines of one version. A
// file that changes at every reading is refused after the last attempt.
TEST_F(FileLinesRead, AFileChangedWhileItIsReadIsReadAgain) {
    const std::string first = "a,1\r\nb,2\r\n", second = "c,3\r\nd,4\r\n";
    const std::string file = path("data.csv");
    const auto rewrite_in_place = [&](const std::string& content) {
        const int fd = ::open(file.c_str(), O_WRONLY);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::pwrite(fd, content.data(), content.size(), 0), static_cast<ssize_t>(content.size()));
        ::close(fd);
    };
    struct Case {
        const char* what;
        std::function<void(int reading)> change;  // after the first line of each reading, from 1
        Lines lines;                              // of the last reading
        std::error_code error;
        int readings = 0;  // 0: as many as a recent file needs
    };
    const Case cases[] = {
        {"unchanged", [](int) {}, {"a,1", "b,2"}, {}},
        {"rewritten in place with the same size",
         [&](int reading) {
             if (reading == 1) rewrite_in_place(second);
         },
         {"c,3", "d,4"}, {}},
        {"rewritten in place, its modification time set back",
         [&](int reading) {
             if (reading != 1) return;
             struct stat old {};
             ASSERT_EQ(::stat(file.c_str(), &old), 0);
             rewrite_in_place(second);
             const timespec times[2] = {old.st_atim, old.st_mtim};
             ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
         },
         {"c,3", "d,4"}, {}},
        {"cut short",
         [&](int reading) {
             if (reading == 1) {
                 ASSERT_EQ(::truncate(file.c_str(), 5), 0);
             }
         },
         {"a,1"}, {}},
        {"replaced by another file",
         [&](int reading) {
             if (reading == 1) {
                 ASSERT_TRUE(write_file_atomically(file, second + "e,5\r\n"));
             }
         },
         {"c,3", "d,4", "e,5"}, {}},
        {"rewritten at every reading",
         [&](int reading) { rewrite_in_place(reading % 2 == 1 ? second : first); },
         {"a,1", "b,2"}, FileFault::ChangesWhileRead, kReadAttempts},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(write_file_atomically(file, first));
        int readings = 0;
        Lines lines;
        const std::error_code error = read_file_lines(file, [&](FileLines& read) {
            lines.clear();
            std::string_view line;
            if (read.next(line)) lines.emplace_back(line);
            c.change(++readings);
            while (read.next(line)) lines.emplace_back(line);
        });
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(lines, c.lines);
        if (c.readings != 0) {
            EXPECT_EQ(readings, c.readings);
        }
    }
}

}  // namespace
}  // namespace tarvik
