#include "core/base/file_version.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <system_error>
#include <vector>

#include "core/base/file_faults.h"
#include "core/base/file_io.h"
#include "core/base/file_lines.h"
#include "core/support/file_clock.h"
#include "core/support/loop_file_system.h"
#include "core/support/mounted_file_system.h"
#include "core/support/skip_unless_ci.h"
#include "core/support/rewritten_in_place.h"
#include "core/support/temp_folder_test.h"
#include "core/support/writer_process.h"
#include "forms/scripted_ui.h"

namespace tarvik {
namespace {

using namespace std::chrono_literals;
using FileVersions = testing::TempFolderTest;
using Lines = std::vector<std::string>;

// Writes `content` over the file where it stands.
void rewrite_in_place(const std::string& file, const std::string& content) {
    ASSERT_TRUE(testing::InPlaceWriter(file).write(content, 0, content.size()));
}

// The readers: the whole bytes of a file, or its lines put together again;
// the lines reader counts its readings.
struct Reader {
    const char* name;
    std::function<std::optional<std::string>(const std::string& file, Ui& desktop, int& readings)> read;
};

const Reader kReaders[] = {
    {"bytes",
     [](const std::string& file, Ui& desktop, int& readings) -> std::optional<std::string> {
         std::optional<std::string> bytes = read_file(file, &desktop);
         readings = bytes ? 1 : 0;
         return bytes;
     }},
    {"lines",
     [](const std::string& file, Ui& desktop, int& readings) -> std::optional<std::string> {
         std::string text;
         const std::error_code error = read_file_lines(file, &desktop, [&](FileLines& lines) {
             ++readings;
             text.clear();
             for (std::string_view line; lines.next(line);) text.append(line).append("\r\n");
         });
         if (error) return std::nullopt;
         return text;
     }},
};

// A file whose last change lies two seconds or more before the reading
// starts has stood still: it is read once, at once, without the busy
// pointer, whatever the resolution of its times. One changed more lately
// is read once it has stood still; on a file system that stamps whole
// seconds (ext4 with 128-byte inodes) a time counts as the end of its
// second. Here the file's times stand still and the clock runs on as the
// system's does.
TEST_F(FileVersions, AFileIsReadOnceItHasStoodStillTwoSeconds) {
    const std::string content = "Time,A\r\n1,2\r\n";
    std::filesystem::create_directories(folder_ / "whole-seconds");
    testing::LoopFileSystem disk(folder_ / "whole-seconds", testing::LoopFileSystem::Times::WholeSeconds);
    if (!disk.unavailable().empty()) TARVIK_SKIP_UNLESS_CI(disk.unavailable());
    struct Case {
        const char* what;
        bool whole_seconds;
        std::chrono::milliseconds since;  // from the second its modification time holds
        std::chrono::milliseconds wait;   // before the reading
    };
    const Case cases[] = {
        {"changed an hour ago", false, 3600s, 0ms},
        {"stamped on a whole second an hour ago", true, 3600s, 0ms},
        {"changed 2.5 s ago", false, 2500ms, 0ms},
        {"stamped on a whole second 3.5 s ago", true, 3500ms, 0ms},
        {"changed 1.5 s ago", false, 1500ms, 500ms},
        {"stamped on a whole second 2.5 s ago", true, 2500ms, 500ms},
    };
    for (const Reader& reader : kReaders) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(reader.name) + ", " + c.what);
            // Written by another program.
            const std::string file = c.whole_seconds ? (disk.root() / "export.csv").string() : path("export.csv");
            std::filesystem::remove(file);
            std::ofstream(file, std::ios::binary) << content;
            struct stat written {};
            ASSERT_EQ(::stat(file.c_str(), &written), 0);
            const std::chrono::nanoseconds changed =
                c.whole_seconds ? std::chrono::seconds(written.st_mtim.tv_sec) : testing::last_change_of(file);
            ScriptedUi desktop;
            testing::set_files_clock_at(desktop, changed + c.since);
            int readings = 0;
            EXPECT_EQ(reader.read(file, desktop, readings), content);
            EXPECT_EQ(readings, 1);
            if (c.wait == 0ms) {
                EXPECT_TRUE(desktop.held_file_waits().empty());
                EXPECT_TRUE(desktop.busy_shown().empty());
            } else {
                ASSERT_EQ(desktop.held_file_waits().size(), 1u);
                const ScriptedUi::HeldFileWait& wait = desktop.held_file_waits()[0];
                EXPECT_EQ(wait.file, file);
                EXPECT_GE(wait.ended_at, c.wait - 20ms);
                EXPECT_LT(wait.ended_at, kStandStill - 100ms);
                EXPECT_FALSE(wait.window_shown_at);
                EXPECT_EQ(desktop.busy_shown(), (std::vector<bool>{true, false}));
            }
        }
    }
}

// Another program changes the file after the first line of a reading: the
// file's size, times or place under the name tell it, and it is read again
// once it has stood still; the lines taken are those of one version. A file
// that changes at every reading is refused when the wait has lasted ten
// seconds. A file that cannot be looked at after a reading is refused with
// the system's reason. The wait runs on the desktop's scripted clock.
TEST_F(FileVersions, AFileChangedWhileItIsReadIsReadAgainOnceItHasStoodStill) {
    const std::string first = "a,1\r\nb,2\r\n", second = "c,3\r\nd,4\r\n";
    const std::string file = path("data.csv");
    struct Case {
        const char* what;
        std::function<void(int reading)> change;  // after the first line of each reading, from 1
        Lines lines;                              // of the reading taken
        std::string reason;                       // where none was taken
        int readings;
        std::chrono::milliseconds waited;
    };
    const auto rewritten_until = [&](int last, const std::function<void()>& then) {
        return [&, last, then](int reading) {
            if (reading < last)
                rewrite_in_place(file, reading % 2 == 1 ? second : first);
            else
                then();
        };
    };
    const Case cases[] = {
        {"unchanged", [](int) {}, {"a,1", "b,2"}, "", 1, 0ms},
        {"rewritten in place with the same size",
         [&](int reading) {
             if (reading == 1) rewrite_in_place(file, second);
         },
         {"c,3", "d,4"},
         "",
         2,
         2000ms},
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
         "",
         2,
         2000ms},
        {"cut short",
         [&](int reading) {
             if (reading == 1) {
                 ASSERT_EQ(::truncate(file.c_str(), 5), 0);
             }
         },
         {"a,1"},
         "",
         2,
         2000ms},
        {"grown where it stands",
         [&](int reading) {
             if (reading == 1) {
                 ASSERT_TRUE(testing::InPlaceWriter(file).write(first + "e,5\r\n", first.size(), first.size() + 5));
             }
         },
         {"a,1", "b,2", "e,5"},
         "",
         2,
         2000ms},
        {"replaced by another file",
         [&](int reading) {
             if (reading == 1) {
                 ASSERT_TRUE(write_file_atomically(file, second + "e,5\r\n"));
             }
         },
         {"c,3", "d,4", "e,5"},
         "",
         2,
         2000ms},
        {"rewritten at every reading",
         [&](int reading) { rewrite_in_place(file, reading % 2 == 1 ? second : first); },
         {},
         "The file changes while it is read.",
         6,
         10000ms},
        {"removed while it is read",
         [&](int) { ASSERT_TRUE(std::filesystem::remove(file)); },
         {},
         "The file does not exist.",
         1,
         0ms},
        {"rewritten twice and removed at the third reading",
         rewritten_until(3, [&] { ASSERT_TRUE(std::filesystem::remove(file)); }),
         {},
         "The file does not exist.",
         3,
         4000ms},
        {"rewritten twice and a link to itself at the third reading",
         rewritten_until(3,
                         [&] {
                             ASSERT_TRUE(std::filesystem::remove(file));
                             std::filesystem::create_symlink(file, file);
                         }),
         {},
         "The file cannot be read: too many symbolic links.",
         3,
         4000ms},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(file);
        ASSERT_TRUE(write_file_atomically(file, first));
        ScriptedUi desktop;
        desktop.time_waits_by_script();
        int readings = 0;
        Lines lines;
        const std::error_code error = read_file_lines(file, &desktop, [&](FileLines& read) {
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
        EXPECT_EQ(readings, c.readings);
        if (c.waited == 0ms) {
            EXPECT_TRUE(desktop.held_file_waits().empty());
        } else {
            ASSERT_EQ(desktop.held_file_waits().size(), 1u);
            EXPECT_EQ(desktop.held_file_waits()[0].ended_at, c.waited);
        }
    }
}

// On the system's clock: a file that this program has just written, as it
// wrote it, is read at once; once another program has changed it, written
// in place or only its times set, it is waited for as any other. A change
// whose modification time is set back an hour still has a recent change
// time, which no program may set: it is waited for too.
TEST_F(FileVersions, AFileThisProgramJustWroteIsReadAtOnceAndOneChangedSinceIsWaitedFor) {
    const std::string content = "Time,A\r\n1,2\r\n", changed = "Time,B\r\n3,4\r\n";
    const std::string file = path("settings.set");
    struct Case {
        const char* what;
        std::function<void()> after_the_write;
        std::string read;
        bool waited;
    };
    const Case cases[] = {
        {"as written", [] {}, content, false},
        {"rewritten in place by another program", [&] { rewrite_in_place(file, changed); }, changed, true},
        {"rewritten in place, its modification time set back an hour",
         [&] {
             rewrite_in_place(file, changed);
             ASSERT_TRUE(testing::stamp_ahead(file, -1h));
         },
         changed, true},
        {"its modification time set", [&] { ASSERT_TRUE(testing::stamp_ahead(file, -1h)); }, content, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(file);
        ASSERT_TRUE(write_file_atomically(file, content));
        c.after_the_write();
        ScriptedUi desktop;
        desktop.files_on_system_clock();
        EXPECT_EQ(read_file(file, &desktop), c.read);
        if (c.waited) {
            ASSERT_EQ(desktop.held_file_waits().size(), 1u);
            EXPECT_EQ(desktop.held_file_waits()[0].waits_for, HeldFileWaitFor::StandStill);
            EXPECT_GE(desktop.held_file_waits()[0].ended_at, kStandStill - 100ms);
        } else {
            EXPECT_TRUE(desktop.held_file_waits().empty());
            EXPECT_TRUE(desktop.busy_shown().empty());
        }
    }
}

// Another program cuts the file short and writes it again every 2.3 s, so
// that each version has stood still before it is cut: the system shows the
// file empty a moment before it shows its new times. Loads one after the
// other on the system's clock meanwhile never take it empty.
TEST_F(FileVersions, AFileCutShortAndWrittenAgainIsNeverTakenEmpty) {
    const std::string content = testing::numbered_export(100, 3);
    ASSERT_LT(content.size(), testing::PieceWriter::kPiece);
    const std::string file = path("export.csv");
    ASSERT_TRUE(write_file_atomically(file, content));
    testing::WriterProcess writing(file, [&content](testing::PieceWriter& writer) {
        for (int cut = 0; cut < 3; ++cut) {
            std::this_thread::sleep_for(2300ms);
            if (!writer.cut_to(0) || !writer.write(content, 0, content.size())) return false;
        }
        return true;
    });
    int loads = 0, empty = 0;
    const auto end = std::chrono::steady_clock::now() + 7500ms;
    while (std::chrono::steady_clock::now() < end) {
        ScriptedUi desktop;
        desktop.files_on_system_clock();
        const std::optional<std::string> read = read_file(file, &desktop);
        ASSERT_TRUE(read);
        ++loads;
        if (read->empty()) ++empty;
        else ASSERT_EQ(*read, content);
    }
    EXPECT_TRUE(writing.finished_well());
    EXPECT_GT(loads, 100);
    EXPECT_EQ(empty, 0) << "of " << loads << " loads";
}

// A file stamped an hour ahead, as a server whose clock runs ahead stamps
// it, stands still once it has been seen unchanged for two seconds. The
// server's program writes it again piece by piece, 0.4 s apart for 2.8 s,
// and the load begins after its first piece; each piece is stamped an hour
// ahead and starts the two seconds again, and the version taken is the one
// it finished.
TEST_F(FileVersions, AFileStampedAheadThatChangesInTheWaitIsSeenUnchangedAnew) {
    const std::string first = testing::numbered_export(1000, 4), second = testing::another_version(first);
    const std::string file = path("export.csv");
    ASSERT_TRUE(write_file_atomically(file, first));
    ASSERT_TRUE(testing::stamp_ahead(file, 1h));
    ScriptedUi desktop;
    desktop.files_on_system_clock();
    testing::WriterProcess writing(file, [&second](testing::PieceWriter& writer) {
        for (std::size_t at = 0; at < second.size(); at += testing::PieceWriter::kPiece) {
            if (!writer.write(second, at, std::min(at + testing::PieceWriter::kPiece, second.size())) ||
                !writer.stamp_ahead(3600s))
                return false;
            std::this_thread::sleep_for(400ms);
        }
        return true;
    });
    EXPECT_EQ(read_file(file, &desktop), second);
    EXPECT_TRUE(writing.finished_well());
    ASSERT_EQ(desktop.held_file_waits().size(), 1u);
}

// A file whose modification time is set a day ahead (a copy keeping the
// times of a computer whose clock runs ahead, an archive unpacked) stands
// still once seen unchanged for two seconds, and teaches nothing of the
// clock of its file system: another program whose clock runs 10 s ahead,
// stamping each piece it writes so and held up for a second half way, is
// waited for until it has finished, on the system's clock. So too on a
// folder that shows the modification times as change times (bindfs
// --ctime-from-mtime), once this program has written a file there.
TEST_F(FileVersions, AModificationTimeSetAheadTeachesNothingOfItsFileSystemsClock) {
    std::filesystem::create_directories(folder_ / "share");
    testing::MountedFileSystem share(testing::MountKind::BindfsCtimeFromMtime, folder_ / "share");
    if (!share.unavailable().empty()) TARVIK_SKIP_UNLESS_CI(share.unavailable());
    for (const std::filesystem::path& at : {folder_, share.folder()}) {
        SCOPED_TRACE(at.string());
        const std::string touched = (at / "copied-keeping-times.csv").string();
        ASSERT_TRUE(write_file_atomically(touched, "Time,A\r\n1,2\r\n"));
        ASSERT_TRUE(testing::stamp_ahead(touched, 24h));
        ScriptedUi desktop;
        desktop.files_on_system_clock();
        EXPECT_EQ(read_file(touched, &desktop), "Time,A\r\n1,2\r\n");
        ASSERT_EQ(desktop.held_file_waits().size(), 1u);
        EXPECT_GE(desktop.held_file_waits()[0].ended_at, kStandStill - 100ms);

        const std::string first = testing::numbered_export(1000, 4), second = testing::another_version(first);
        const std::string file = (at / "export.csv").string();
        ASSERT_TRUE(write_file_atomically(file, first));
        const std::size_t half = second.size() / 2;
        testing::WriterProcess writing(file, [&](testing::PieceWriter& writer) {
            const bool begun = writer.write(second, 0, half) && writer.stamp_ahead(10s);
            std::this_thread::sleep_for(1s);
            return begun && writer.write(second, half, second.size()) && writer.stamp_ahead(10s);
        });
        const std::optional<std::string> read = read_file(file, &desktop);
        EXPECT_TRUE(read == second) << (read ? "a reading of two versions, " + std::to_string(read->size()) + " bytes"
                                             : std::string("nothing read"));
        EXPECT_TRUE(writing.finished_well());
    }
}

// Each file system is stamped by a clock of its own: a stick whose files
// are stamped a day ahead, change times included, teaches nothing of a file
// server whose clock runs an hour ahead. Its file is waited for until it
// has been seen unchanged for two seconds, on the system's clock.
TEST_F(FileVersions, AClockLeadIsLearntForItsOwnFileSystemAlone) {
    std::filesystem::create_directories(folder_ / "stick");
    std::filesystem::create_directories(folder_ / "server");
    testing::LoopFileSystem stick(folder_ / "stick", testing::LoopFileSystem::Times::Nanoseconds);
    testing::LoopFileSystem server(folder_ / "server", testing::LoopFileSystem::Times::Nanoseconds);
    if (!stick.unavailable().empty()) TARVIK_SKIP_UNLESS_CI(stick.unavailable());
    const std::string content = "Time,A\r\n1,2\r\n";
    ASSERT_TRUE(write_file_atomically(stick.root() / "a.csv", content));
    ASSERT_TRUE(write_file_atomically(server.root() / "b.csv", content));
    ASSERT_TRUE(stick.stamp_everything_ahead(24h));
    ASSERT_TRUE(server.stamp_everything_ahead(1h));
    ScriptedUi desktop;
    desktop.files_on_system_clock();
    for (const std::filesystem::path& file : {stick.root() / "a.csv", server.root() / "b.csv"}) {
        SCOPED_TRACE(file.string());
        const std::size_t waits = desktop.held_file_waits().size();
        EXPECT_EQ(read_file(file, &desktop), content);
        ASSERT_EQ(desktop.held_file_waits().size(), waits + 1);
        EXPECT_EQ(desktop.held_file_waits().back().file, file.string());
        EXPECT_GE(desktop.held_file_waits().back().ended_at, kStandStill - 100ms);
    }
}

// A stick whose files are stamped a day ahead, change times included,
// teaches that its clock runs a day ahead. Unmounted and mounted again from
// the same loop device, under the same device number, with its files now
// stamped an hour ahead, it is another mounted file system: its file is not
// dated back a day, but waited for until seen unchanged for two seconds.
TEST_F(FileVersions, AClockLeadIsForgottenOnceItsFileSystemIsUnmounted) {
    std::filesystem::create_directories(folder_ / "stick");
    testing::LoopFileSystem stick(folder_ / "stick", testing::LoopFileSystem::Times::Nanoseconds);
    if (!stick.unavailable().empty()) TARVIK_SKIP_UNLESS_CI(stick.unavailable());
    const std::string content = "Time,A\r\n1,2\r\n";
    const std::string file = (stick.root() / "a.csv").string();
    ASSERT_TRUE(write_file_atomically(file, content));
    ASSERT_TRUE(stick.stamp_everything_ahead(24h));
    struct stat first {};
    ASSERT_EQ(::stat(file.c_str(), &first), 0);
    ScriptedUi desktop;
    desktop.files_on_system_clock();
    EXPECT_EQ(read_file(file, &desktop), content);
    ASSERT_EQ(desktop.held_file_waits().size(), 1u);

    ASSERT_TRUE(stick.stamp_everything_ahead(1h));
    struct stat again {};
    ASSERT_EQ(::stat(file.c_str(), &again), 0);
    ASSERT_EQ(again.st_dev, first.st_dev);
    EXPECT_EQ(read_file(file, &desktop), content);
    ASSERT_EQ(desktop.held_file_waits().size(), 2u) << "dated back by the lead of the file system unmounted";
    EXPECT_GE(desktop.held_file_waits().back().ended_at, kStandStill - 100ms);
}

}  // namespace
}  // namespace tarvik
