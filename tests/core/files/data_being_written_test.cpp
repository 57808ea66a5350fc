// A lab opens an export from the folder that the instrument software or a
// copy tool is still writing, in a process of its own and at its own pace.
// A load takes the table of one version of the file, the one that stood
// still, or says that the file changes while it is read: never a table
// mixed of two versions, cut short or missing its last slices.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "core/base/file_version.h"
#include "core/files/data_import.h"
#include "core/support/import_test_support.h"
#include "core/support/rewritten_in_place.h"
#include "core/support/writer_process.h"

namespace tarvik {
namespace {

using namespace std::chrono_literals;

// What a load took: the names and the values of every slice.
std::vector<std::string> table_taken(const DataStore& store) {
    std::vector<std::string> table;
    for (int i = 1; i <= store.Num_Iso; ++i) table.push_back(store.Iso_Name[i]);
    for (int t = 1; t <= store.Num_Slices; ++t) {
        std::string slice;
        for (int i = 1; i <= store.Num_Iso; ++i) slice += std::to_string(store.Raw_Counts(t, i)) + ",";
        table.push_back(slice);
    }
    return table;
}

// What a load of the export in a fresh store gave, one line each: the
// table it took, or the messages it showed.
std::string load_outcome(const std::string& file, ScriptedUi& ui) {
    auto store = std::make_unique<DataStore>();
    store->setCSVisoLINE = 1;
    store->setCSVdatLINE = 2;
    store->setCSVfirstCOL = 2;
    store->setCPS_IS = 1;
    testing::RecordingWindows windows;
    std::string outcome;
    const bool loaded = Load_Data_File(*store, ui, windows, file);
    for (const std::string& line : loaded ? table_taken(*store) : ui.message_texts()) outcome += line + "\n";
    return outcome;
}

const std::string kFirst = testing::numbered_export(2000, 20), kSecond = testing::another_version(kFirst);
const std::size_t kHalf = kFirst.size() / 2 / testing::PieceWriter::kPiece * testing::PieceWriter::kPiece;

// A writer of the export: what the file holds before, what it does, and
// the version it leaves.
struct Writer {
    const char* name;
    std::string before;
    std::function<bool(testing::PieceWriter&)> writes;
    std::string finished;
};

const Writer kWriters[] = {
    {"HeldUpMidFile", kFirst,
     [](testing::PieceWriter& w) {
         return w.write(kSecond, 0, kHalf) && (std::this_thread::sleep_for(500ms), true) &&
                w.write(kSecond, kHalf, kSecond.size());
     },
     kSecond},
    {"HeldUpMidFileStampedOnWholeSeconds", kFirst,
     [](testing::PieceWriter& w) {
         return w.write(kSecond, 0, kHalf) && w.stamp_in_whole_seconds() &&
                (std::this_thread::sleep_for(500ms), true) && w.write(kSecond, kHalf, kSecond.size()) &&
                w.stamp_in_whole_seconds();
     },
     kSecond},
    {"HeldUpMidFileOnAServerWhoseClockRunsAnHourAhead", kFirst,
     [](testing::PieceWriter& w) {
         return w.write(kSecond, 0, kHalf) && w.stamp_ahead(1h) && (std::this_thread::sleep_for(500ms), true) &&
                w.write(kSecond, kHalf, kSecond.size()) && w.stamp_ahead(1h);
     },
     kSecond},
    {"PausingBetweenPieces", kFirst, [](testing::PieceWriter& w) { return w.write(kSecond, 0, kSecond.size(), 20ms); },
     kSecond},
    {"Growing", kFirst.substr(0, kHalf),
     [](testing::PieceWriter& w) {
         return w.write(kFirst, kHalf, kHalf + testing::PieceWriter::kPiece) &&
                (std::this_thread::sleep_for(200ms), true) &&
                w.write(kFirst, kHalf + testing::PieceWriter::kPiece, kFirst.size());
     },
     kFirst},
    {"CutShortAndWrittenOn", kFirst,
     [](testing::PieceWriter& w) { return w.cut_to(0) && w.write(kSecond, 0, kSecond.size(), 20ms); }, kSecond},
};

void PrintTo(const Writer& writer, std::ostream* out) { *out << writer.name; }

class ExportBeingWritten : public testing::TempFolderTest, public ::testing::WithParamInterface<Writer> {};

// The load begins while the writer writes. It waits, with the busy
// pointer, until the file has stood still for two seconds, and takes the
// version the writer finished whole.
TEST_P(ExportBeingWritten, LoadsTheFinishedVersionOnceTheFileHasStoodStill) {
    const Writer& writer = GetParam();
    const std::string finished = path("finished.csv"), file = path("being-written.csv");
    ASSERT_TRUE(write_file_atomically(finished, writer.finished));
    ScriptedUi finished_ui;
    const std::string expected = load_outcome(finished, finished_ui);
    ASSERT_TRUE(write_file_atomically(file, writer.before));
    testing::WriterProcess writing(file, writer.writes);
    ScriptedUi ui;
    ui.files_on_system_clock();
    EXPECT_EQ(load_outcome(file, ui), expected);
    EXPECT_TRUE(writing.finished_well());
    ASSERT_EQ(ui.held_file_waits().size(), 1u);
    EXPECT_GE(ui.held_file_waits()[0].ended_at, 1000ms);
    EXPECT_EQ(ui.busy_shown(), (std::vector<bool>{true, false}));
}

INSTANTIATE_TEST_SUITE_P(Writers, ExportBeingWritten, ::testing::ValuesIn(kWriters),
                         [](const ::testing::TestParamInfo<Writer>& info) { return std::string(info.param.name); });

using ExportRewrittenAgainAndAgain = testing::TempFolderTest;

// Another program rewrites the export where it stands every tenth of a
// second, and has begun when the load begins; the load runs on the system's
// clock. A writer that stops after five seconds leaves its last version,
// which loads once it has stood still for two seconds, within the ten
// seconds of the wait. One that goes on for twelve seconds gets the message
// that the file changes while it is read when the wait has lasted ten.
TEST_F(ExportRewrittenAgainAndAgain, TheLastVersionLoadsOnceTheWriterStopsAndTheMessageComesAtTheLimit) {
    const std::string file = path("being-written.csv");
    std::vector<std::string> versions;
    for (const std::string* version : {&kFirst, &kSecond}) {
        ASSERT_TRUE(write_file_atomically(file, *version));
        ScriptedUi ui;
        versions.push_back(load_outcome(file, ui));
    }
    const std::string changes = "Error occurred while trying to load file: " + file +
                                " , please retry or check the file.\r\rThe file changes while it is read.\n";
    struct Case {
        const char* what;
        std::chrono::seconds rewriting;
        bool loads;
    };
    for (const Case& c : {Case{"stops after 5 s", 5s, true}, Case{"goes on for 12 s", 12s, false}}) {
        SCOPED_TRACE(c.what);
        testing::WriterProcess writing(file, [&c](testing::PieceWriter& w) {
            const auto end = std::chrono::steady_clock::now() + c.rewriting;
            for (int rewrite = 0; std::chrono::steady_clock::now() < end; ++rewrite) {
                if (!w.write(rewrite % 2 == 0 ? kSecond : kFirst, 0, kFirst.size())) return false;
                std::this_thread::sleep_for(100ms);
            }
            return true;
        });
        ScriptedUi ui;
        ui.files_on_system_clock();
        const std::string outcome = load_outcome(file, ui);
        ASSERT_TRUE(writing.finished_well());
        ASSERT_EQ(ui.held_file_waits().size(), 1u);
        if (c.loads) {
            EXPECT_TRUE(outcome == versions[0] || outcome == versions[1]) << outcome.substr(0, 200);
            EXPECT_GE(ui.held_file_waits()[0].ended_at, c.rewriting);
            EXPECT_LT(ui.held_file_waits()[0].ended_at, kStillWaitLimit);
        } else {
            EXPECT_EQ(outcome, changes);
            EXPECT_GE(ui.held_file_waits()[0].ended_at, kStillWaitLimit);
        }
    }
}

}  // namespace
}  // namespace tarvik
