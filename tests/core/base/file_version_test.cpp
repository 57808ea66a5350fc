#include "core/base/file_version.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "core/base/content_digest.h"
#include "core/base/file_faults.h"
#include "core/base/file_io.h"
#include "core/base/file_lines.h"
#include "core/support/reread_pauses.h"
#include "core/support/rewritten_in_place.h"
#include "core/support/temp_folder_test.h"

namespace tarvik {
namespace {

using namespace std::chrono_literals;
using FileVersions = testing::TempFolderTest;
using Lines = std::vector<std::string>;

// Writes `content` over the file where it stands.
void rewrite_in_place(const std::string& file, const std::string& content) {
    ASSERT_TRUE(testing::InPlaceWriter(file).write(content, 0, content.size()));
}

// The same bytes give the same digest however they arrive; a byte changed
// or added gives another.
TEST(ContentDigests, TheSameBytesInAnyPiecesGiveTheSameDigestAndAnyChangeAnother) {
    std::string text = testing::numbered_export(1000, 10);
    ContentDigest whole;
    whole.add(text.data(), text.size());
    for (std::size_t piece : {std::size_t{1}, std::size_t{3}, std::size_t{7}, std::size_t{8}, std::size_t{4101}}) {
        ContentDigest pieces;
        for (std::size_t at = 0; at < text.size(); at += piece)
            pieces.add(text.data() + at, std::min(piece, text.size() - at));
        EXPECT_EQ(pieces.value(), whole.value()) << "in pieces of " << piece;
    }
    struct Change {
        const char* what;
        std::string text;
    };
    std::string one_digit = text, swapped = text;
    one_digit[20000] = one_digit[20000] == '1' ? '2' : '1';
    std::swap(swapped[20000], swapped[30001]);
    for (const Change& c :
         {Change{"a digit changed", one_digit}, Change{"two bytes swapped", swapped},
          Change{"a NUL byte added", text + '\0'}, Change{"the last byte left out", text.substr(0, text.size() - 1)}}) {
        ContentDigest other;
        other.add(c.text.data(), c.text.size());
        EXPECT_NE(other.value(), whole.value()) << c.what;
    }
}

// Another program changes the file after the first line of a reading: the
// lines are read again, and those taken are the lines of one version. A
// file that changes at every reading is refused after the last attempt. A
// file that cannot be looked at after a reading is refused with the
// system's reason.
TEST_F(FileVersions, AFileChangedWhileItIsReadIsReadAgain) {
    const std::string first = "a,1\r\nb,2\r\n", second = "c,3\r\nd,4\r\n";
    const std::string file = path("data.csv");
    struct Case {
        const char* what;
        std::function<void(int reading)> change;  // after the first line of each reading, from 1
        Lines lines;                              // of the reading taken
        std::string reason;                       // where none was taken
        int readings = 0;                         // 0: as many as a recent file needs
    };
    const auto rewritten_at_every_reading_but_the_last = [&](const std::function<void()>& last) {
        return [&, last](int reading) {
            if (reading < kReadAttempts)
                rewrite_in_place(file, reading % 2 == 1 ? second : first);
            else
                last();
        };
    };
    const Case cases[] = {
        {"unchanged", [](int) {}, {"a,1", "b,2"}, ""},
        {"rewritten in place with the same size",
         [&](int reading) {
             if (reading == 1) rewrite_in_place(file, second);
         },
         {"c,3", "d,4"},
         ""},
        {"rewritten in place, its modification time set back",
         [&](int reading) {
             if (reading != 1) return;
             struct stat old {};
             ASSERT_EQ(::stat(file.c_str(), &old), 0);
             rewrite_in_place(file, second);
             const timespec times[2] = {old.st_atim, old.st_mtim};
             ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
         },
         {"c,3", "d,4"},
         ""},
        {"cut short",
         [&](int reading) {
             if (reading == 1) {
                 ASSERT_EQ(::truncate(file.c_str(), 5), 0);
             }
         },
         {"a,1"},
         ""},
        {"replaced by another file",
         [&](int reading) {
             if (reading == 1) {
                 ASSERT_TRUE(write_file_atomically(file, second + "e,5\r\n"));
             }
         },
         {"c,3", "d,4", "e,5"},
         ""},
        {"rewritten at every reading",
         [&](int reading) { rewrite_in_place(file, reading % 2 == 1 ? second : first); },
         {},
         "The file changes while it is read.",
         kReadAttempts},
        {"removed while it is read",
         [&](int) { ASSERT_TRUE(std::filesystem::remove(file)); },
         {},
         "The file does not exist.",
         1},
        {"rewritten at every reading and removed at the last",
         rewritten_at_every_reading_but_the_last([&] { ASSERT_TRUE(std::filesystem::remove(file)); }),
         {},
         "The file does not exist.",
         kReadAttempts},
        {"rewritten at every reading and a link to itself at the last",
         rewritten_at_every_reading_but_the_last([&] {
             ASSERT_TRUE(std::filesystem::remove(file));
             std::filesystem::create_symlink(file, file);
         }),
         {},
         "The file cannot be read: too many symbolic links.",
         kReadAttempts},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(file);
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
        if (c.reason.empty()) {
            EXPECT_FALSE(error) << error.message();
            EXPECT_EQ(lines, c.lines);
        } else {
            EXPECT_EQ(read_failure_text(error), c.reason);
        }
        if (c.readings != 0) {
            EXPECT_EQ(readings, c.readings);
        }
    }
}

// A file last changed an hour ago is read once, without a pause, and its
// times alone find a change made while it is read: it is read again, and
// the lines taken are those of the last version.
TEST_F(FileVersions, AChangeWhileAnOldFileIsReadIsFoundByItsTimes) {
    const std::string first = "a,1\r\nb,2\r\n";
    const std::string file = path("data.csv");
    struct Case {
        const char* what;
        std::function<void()> change;
        Lines lines;
    };
    const Case cases[] = {
        {"rewritten in place with the same size", [&] { rewrite_in_place(file, "c,3\r\nd,4\r\n"); }, {"c,3", "d,4"}},
        {"cut short", [&] { ASSERT_EQ(::truncate(file.c_str(), 5), 0); }, {"a,1"}},
        {"grown where it stands",
         [&] { ASSERT_TRUE(testing::InPlaceWriter(file).write(first + "e,5\r\n", first.size(), first.size() + 5)); },
         {"a,1", "b,2", "e,5"}},
        {"replaced by another file", [&] { ASSERT_TRUE(write_file_atomically(file, "f,6\r\n")); }, {"f,6"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(write_file_atomically(file, first));
        struct stat written {};
        ASSERT_EQ(::stat(file.c_str(), &written), 0);
        const timespec an_hour_before[2] = {{0, UTIME_OMIT}, {written.st_mtim.tv_sec - 3600, written.st_mtim.tv_nsec}};
        ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), an_hour_before, 0), 0);
        const testing::PausesTakenOver pauses({}, testing::file_time_plus(file, testing::kAnHour));
        int readings = 0;
        Lines lines;
        const std::error_code error = read_file_lines(file, [&](FileLines& read) {
            lines.clear();
            for (std::string_view line; read.next(line);) lines.emplace_back(line);
            if (++readings == 1) c.change();
        });
        EXPECT_FALSE(error) << error.message();
        EXPECT_EQ(lines, c.lines);
        EXPECT_EQ(readings, 2);
        EXPECT_EQ(pauses.pauses(), 0);
    }
}

// The readers: the whole bytes of a file, or its lines put together again.
struct Reader {
    const char* name;
    std::function<std::optional<std::string>(const std::string& file, std::error_code& error)> read;
};

const Reader kReaders[] = {
    {"bytes", [](const std::string& file, std::error_code& error) { return read_file(file, error); }},
    {"lines",
     [](const std::string& file, std::error_code& error) -> std::optional<std::string> {
         std::string text;
         error = read_file_lines(file, [&text](FileLines& lines) {
             text.clear();
             for (std::string_view line; lines.next(line);) text.append(line).append("\r\n");
         });
         if (error) return std::nullopt;
         return text;
     }},
};

// Another program rewrote the file where it stands up to its middle and
// was held up there since before the reading, so that the file's times
// show nothing; it finishes in the program's pause. A file whose times may
// hide such a change (changed within the last two seconds, stamped later
// than the program's clock, as by a server whose clock runs ahead, or
// stamped in whole seconds, as on a file system that keeps no more) is read
// again after a pause and taken once a second reading finds the same
// bytes: the finished version. A file changed longer ago is read once,
// without a pause: what stood is its version. One that changes at every
// pause is refused after the last reading.
TEST_F(FileVersions, AFileLeftHalfRewrittenIsTakenOnceASecondReadingAfterAPauseAgrees) {
    const std::string first = testing::numbered_export(400, 20), second = testing::another_version(first);
    constexpr std::size_t kHalf = 3 * testing::InPlaceWriter::kPiece;
    const std::string half_rewritten = second.substr(0, kHalf) + first.substr(kHalf);
    ASSERT_GT(first.size(), 2 * kHalf);
    const std::string file = path("export.csv");
    enum class Taken { Finished, WhatStood, None };
    struct Case {
        const char* what;
        std::chrono::milliseconds clock;  // from the file's last change
        bool whole_seconds;
        bool settles;  // finished in the first pause, or changed at every pause
        Taken taken;
        int pauses;
        bool cut_short = false;  // written up to its middle only, and on to its end in the pause
    };
    const Case cases[] = {
        {"changed 1.5 s ago", 1500ms, false, true, Taken::Finished, 2},
        {"changed 2.5 s ago", 2500ms, false, true, Taken::WhatStood, 0},
        {"stamped an hour later than the clock", -testing::kAnHour, false, true, Taken::Finished, 2},
        {"stamped in whole seconds an hour ago", testing::kAnHour, true, true, Taken::Finished, 2},
        {"changed 1.5 s ago and again at every pause", 1500ms, false, false, Taken::None, kReadAttempts},
        {"stamped in whole seconds and changed at every pause", testing::kAnHour, true, false, Taken::None,
         kReadAttempts},
        {"written up to its middle 1.5 s ago and on to its end in the pause", 1500ms, false, true, Taken::Finished, 2,
         true},
    };
    for (const Reader& reader : kReaders) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(reader.name) + ", " + c.what);
            ASSERT_TRUE(write_file_atomically(file, c.cut_short ? second.substr(0, kHalf) : half_rewritten));
            if (c.whole_seconds) {
                ASSERT_TRUE(testing::stamp_in_whole_seconds(file));
            }
            const testing::InPlaceWriter writer(file);
            const testing::PausesTakenOver pauses(
                [&](int pause) {
                    if (c.settles && pause > 1) return;
                    if (c.settles) {
                        ASSERT_TRUE(writer.write(second, kHalf, second.size()));
                    } else {
                        // Each pause writes over the first pieces what they did not hold.
                        ASSERT_TRUE(writer.write(pause % 2 == 1 ? first : second, 0, kHalf));
                    }
                    if (c.whole_seconds) {
                        ASSERT_TRUE(testing::stamp_in_whole_seconds(file));
                    }
                },
                testing::file_time_plus(file, c.clock));
            std::error_code error;
            const std::optional<std::string> taken = reader.read(file, error);
            switch (c.taken) {
                case Taken::Finished:
                    EXPECT_TRUE(taken == second);
                    break;
                case Taken::WhatStood:
                    EXPECT_TRUE(taken == half_rewritten);
                    break;
                case Taken::None:
                    EXPECT_EQ(read_failure_text(error), "The file changes while it is read.");
                    break;
            }
            EXPECT_EQ(pauses.pauses(), c.pauses);
        }
    }
}

}  // namespace
}  // namespace tarvik
