// A row of the master table from the statistics of the file shown, and its
// store by the U-Pb window's save buttons.

#include "core/sequence/master_row.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/base/file_io.h"
#include "core/files/master_file.h"
#include "core/support/another_program_saves.h"
#include "core/support/batch_fixture.h"
#include "core/support/calc_fixture.h"
#include "core/support/loop_file_system.h"
#include "core/support/skip_unless_ci.h"
#include "core/support/temp_folder_test.h"
#include "core/upb/stats_origin.h"
#include "forms/scripted_ui.h"

namespace tarvik {
namespace {

constexpr LocalTime kToday{2026, 12, 14, 9, 30, 0};

// A batch of four rows (Std, sample, Std, sample) whose file is loaded and
// whose statistics belong to the marked intervals.
class MasterRow : public testing::TempFolderTest {
protected:
    void SetUp() override {
        master_file = path("0-run.msf");
        ASSERT_TRUE(write_file_atomically(
            master_file, testing::new_master_file_text({{"s1.csv", "Std", "91500"}, {"z2.csv", "", ""},
                                                        {"s3.csv", "Std", "91500"}, {"z4.csv", "", ""}})));
        ASSERT_TRUE(Load_Master_File(store, ui, master_file));
        store.Master_File = master_file;
        store.Seq_Index = 1;
        store.setAver = 0;
        store.setMean_UP = 0;
        store.setPbAver = 0;
        store.setTzero = 1;
        store.setDelay = 5;
        store.setErr_times = 2;
        store.Pos_U238 = 1;
        store.Pos_Pb208 = 2;
        store.Pos_Pb207 = 3;
        store.Pos_Pb206 = 4;
        store.Pos_Pb204 = 5;
        for (int c = 1; c <= 5; ++c) {
            store.Sel_Mean_Cps[c] = ResultCell::number(1001.0 * c + 0.5);  // halves: to the even neighbour
            store.Sel_SD_Cps[c] = ResultCell::number(10.0 * c + 0.4);
            store.Blank_Mean[c] = 2.5 * c;
            store.Blank_SD[c] = 1.5;
        }
        store.Mean_68 = 0.1791234;
        store.Median_68 = 0.1781234;
        store.LR68_T0 = 0.1771234;
        store.Mean_75 = 1.8501;
        store.Median_75 = 1.8401;
        store.LR75_T0 = 1.8301;
        store.Mean_76 = 0.07498765;
        store.Median_76 = 0.07488765;
        store.LR76_T0 = 0.07478765;
        store.Err_68 = 0.000125;
        store.Err_75 = 0.0123456;
        store.Err_76 = 0.000135;
        store.Tz_Err_68 = 0.0002;
        store.Tz_Err_75 = 0.0224;
        store.Tz_Err_76 = 0.0003;
        testing::set_blank(store, 5, 40);
        testing::set_selection(store, 65, 130);
        mark_statistics_current(store);
    }

    Value field(int f) const { return store.master(store.Seq_Index, f); }

    std::unique_ptr<DataStore> store_ = testing::new_store();
    DataStore& store = *store_;
    ScriptedUi ui;
    std::string master_file;
};

TEST_F(MasterRow, RatiosAndErrorsFollowTheRatioRule) {
    struct Case {
        const char* what;
        int aver, mean_up, pb_aver;
        std::array<double, 6> expected;  // fields 11, 12, 13, 17, 18, 19
    };
    const Case cases[] = {
        {"means", 0, 0, 1, {0.17912, 1.8501, 0.07499, 0.00012, 0.01235, 0.00014}},
        {"medians", 0, 1, 1, {0.17812, 1.8401, 0.07489, 0.00012, 0.01235, 0.00014}},
        {"zero-time values", 1, 0, 0, {0.17712, 1.8301, 0.07479, 0.0002, 0.0224, 0.0003}},
        {"zero-time values, Pb/Pb as mean", 1, 1, 1, {0.17712, 1.8301, 0.07499, 0.0002, 0.0224, 0.00014}},
    };
    const std::array<int, 6> fields = {11, 12, 13, 17, 18, 19};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        store.setAver = c.aver;
        store.setMean_UP = c.mean_up;
        store.setPbAver = c.pb_aver;
        Fill_Master_Row(store, 1, kToday);
        for (std::size_t k = 0; k < fields.size(); ++k) EXPECT_EQ(field(fields[k]), Value(c.expected[k])) << fields[k];
    }

    // No rule for these settings: the six fields stay as they are.
    for (const auto& [aver, mean_up] : {std::pair{2, 0}, std::pair{0, 2}}) {
        store.setAver = aver;
        store.setMean_UP = mean_up;
        store.master(1, 11) = Value("kept");
        Fill_Master_Row(store, 1, kToday);
        EXPECT_EQ(field(11), Value("kept"));
        EXPECT_EQ(field(19), Value(0.00014));
    }

    // A statistic that was not computed leaves its field empty.
    store.setAver = 0;
    store.setMean_UP = 0;
    store.Mean_75.reset();
    Fill_Master_Row(store, 1, kToday);
    EXPECT_TRUE(field(12).is_empty());
}

TEST_F(MasterRow, TheAverageFieldNamesHowTheRatiosWereObtained) {
    struct Case {
        int aver, mean_up, tzero, pb_aver;
        const char* text;
    };
    const Case cases[] = {
        {0, 0, 1, 1, "mean"},
        {0, 1, 1, 1, "median"},
        {1, 0, 0, 1, "Tzero intercept at start selection, but Pb/Pb = mean"},
        {1, 0, 1, 1, "Tzero intercept at start laser ,but Pb/Pb = mean"},
        {1, 0, 2, 1, "Tzero intercept at 5 steps after start laser, but Pb/Pb = mean"},
        {1, 0, 1, 0, "Tzero intercept at start laser"},
        {1, 1, 3, 1, "median"},  // no text for this zero time
    };
    for (const Case& c : cases) {
        store.setAver = c.aver;
        store.setMean_UP = c.mean_up;
        store.setTzero = c.tzero;
        store.setPbAver = c.pb_aver;
        Fill_Master_Row(store, 1, kToday);
        EXPECT_EQ(field(26), Value(c.text));
    }
}

TEST_F(MasterRow, TheRejectionFieldGivesTheFactorInForceWithItsSignBlank) {
    Fill_Master_Row(store, 1, kToday);
    EXPECT_EQ(field(28), Value("no"));

    store.Reject_Outliers = true;
    store.OL_Factor = 2.0;
    store.Num_Slices = 200;
    store.Outlier_Count = 3;  // of the 66 slices 65 to 130, as lblOM shows them
    Fill_Master_Row(store, 1, kToday);
    EXPECT_EQ(field(28), Value("3 / 66, rejected by  2 s.d."));
    store.OL_Factor = 2.5;
    Fill_Master_Row(store, 1, kToday);
    EXPECT_EQ(field(28), Value("3 / 66, rejected by  2.5 s.d."));
}

TEST_F(MasterRow, DateIntervalsMultiplierAndCountRates) {
    Fill_Master_Row(store, 1, kToday);
    EXPECT_EQ(field(23), Value("14 Dec. 2026"));
    EXPECT_EQ(field(24), Value("5 to 40"));
    EXPECT_EQ(field(25), Value("65 to 130"));
    EXPECT_EQ(field(27), Value(2));
    // U238, U235 (no column), Th232 (no column), Pb208, Pb207, Pb206, Pb204, Hg (none used).
    const std::array<double, 8> cps = {1002, 0, 0, 2002, 3004, 4004, 5006, 0};
    const std::array<double, 8> sd = {10, 0, 0, 20, 30, 40, 50, 0};
    const std::array<double, 8> blank = {2, 0, 0, 5, 8, 10, 12, 0};
    const std::array<double, 8> blank_sd = {2, 0, 0, 2, 2, 2, 2, 0};
    for (int k = 0; k < 8; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(field(32 + k), Value(cps[k]));
        EXPECT_EQ(field(40 + k), Value(sd[k]));
        EXPECT_EQ(field(48 + k), Value(blank[k]));
        EXPECT_EQ(field(56 + k), Value(blank_sd[k]));
    }
    // Fields nobody fills keep the empty text they were created with.
    for (int f : {4, 5, 6, 7, 14, 15, 16, 20, 29, 30, 31, 64, 69}) EXPECT_EQ(field(f), Value("")) << f;
}

// With every selected slice rejected there is no signal and no spread:
// "---" where the isotope has a column, the blank as it was.
TEST_F(MasterRow, WithoutAKeptSliceTheSignalsAndSpreadsHaveNoValue) {
    for (int c = 1; c <= 5; ++c) store.Sel_Mean_Cps[c] = store.Sel_SD_Cps[c] = ResultCell::no_column();
    Fill_Master_Row(store, 1, kToday);
    const std::array<bool, 8> column = {true, false, false, true, true, true, true, false};
    for (int k = 0; k < 8; ++k) {
        SCOPED_TRACE(k);
        const Value expected = column[static_cast<std::size_t>(k)] ? Value("---") : Value(0.0);
        EXPECT_EQ(field(32 + k), expected);
        EXPECT_EQ(field(40 + k), expected);
    }
    EXPECT_EQ(field(48), Value(2.0));
    EXPECT_EQ(field(56), Value(2.0));
}

TEST_F(MasterRow, CorrectedRatiosOnlyOnceTheDriftIsAccepted) {
    store.master(1, 5) = Value(1.02);
    store.master(1, 7) = Value(0.995);
    store.Master_State = 2;
    Fill_Master_Row(store, 1, kToday);
    EXPECT_EQ(field(14), Value(""));
    store.Master_State = 3;
    Fill_Master_Row(store, 1, kToday);
    EXPECT_EQ(field(14), Value(0.1827));    // 0.17912 x 1.02 = 0.1827024
    EXPECT_EQ(field(16), Value(0.07462));   // 0.07499 x 0.995 = 0.07461505
}

TEST_F(MasterRow, AStoreCountsEachRowOnceAndRewritesTheFile) {
    ASSERT_EQ(store.Master_State, 1);
    ASSERT_TRUE(Store_Results_Row(store, ui, kToday));
    ASSERT_TRUE(Store_Results_Row(store, ui, kToday));  // the same standard again
    EXPECT_EQ(store.Num_Std_Done, 1);
    EXPECT_EQ(store.Num_Done, 0);
    EXPECT_EQ(store.List_Mode, 1);
    const std::string text = read_file(master_file).value_or("");
    EXPECT_EQ(text.substr(0, 21), "\"0004/0000/0002/0001\"");
    EXPECT_NE(text.find("\"s1.csv\",\"1\",\"Std\",\"91500\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",0.17912,1.8501,"),
              std::string::npos);

    store.Seq_Index = 3;
    ASSERT_TRUE(Store_Results_Row(store, ui, kToday));
    store.Seq_Index = 2;  // standards done, the drift accepted: a sample counts as a file done
    store.master(1, 5) = Value(0.98);
    store.Master_State = 3;
    ASSERT_TRUE(Store_Results_Row(store, ui, kToday));
    EXPECT_EQ(store.Num_Std_Done, 2);
    EXPECT_EQ(store.Num_Done, 1);

    // A stored 206/238 of exactly 0 reads as not stored: counted again.
    store.Mean_68 = 0.0;
    mark_statistics_current(store);
    ASSERT_TRUE(Store_Results_Row(store, ui, kToday));
    EXPECT_EQ(store.Num_Done, 1);
    ASSERT_TRUE(Store_Results_Row(store, ui, kToday));
    EXPECT_EQ(store.Num_Done, 2);
    EXPECT_TRUE(ui.messages().empty());
}

// The counters tell the kinds apart only by the phase: a row of the other
// kind is refused with its message, and nothing is counted or written.
TEST_F(MasterRow, ARowOfTheOtherPhasesKindIsNotStored) {
    struct Case {
        int master_state;
        int row;
    };
    const std::string before = read_file(master_file).value_or("");
    for (const Case& c : {Case{1, 2}, Case{2, 4}, Case{3, 1}}) {
        SCOPED_TRACE(std::to_string(c.master_state) + " " + std::to_string(c.row));
        ScriptedUi fresh;
        store.Master_State = c.master_state;
        store.Seq_Index = c.row;
        EXPECT_FALSE(Store_Results_Row(store, fresh, kToday));
        EXPECT_EQ(fresh.message_texts(), std::vector<std::string>{kRowOfOtherPhase});
        EXPECT_EQ(field(11), Value(""));
        EXPECT_EQ(store.Num_Std_Done, 0);
        EXPECT_EQ(store.Num_Done, 0);
        EXPECT_EQ(read_file(master_file), before);
    }
}

TEST_F(MasterRow, StatisticsOfAnotherSelectionAreNotStored) {
    const std::string before = read_file(master_file).value_or("");
    testing::set_selection(store, 65, 131);  // marked anew, not yet computed
    EXPECT_FALSE(Store_Results_Row(store, ui, kToday));
    EXPECT_EQ(ui.message_texts(), std::vector<std::string>{kStaleResultsMessage});
    EXPECT_EQ(field(11), Value(""));
    EXPECT_EQ(store.Num_Std_Done, 0);
    EXPECT_EQ(read_file(master_file), before);
}

// A write that fails (the batch's folder gone) is told, and the row and
// the counts stay as the file has them: nothing counts as stored that the
// file does not hold. The next save of the row stores it.
TEST_F(MasterRow, AFailedWriteIsToldAndLeavesTheRowAndCountsAsTheFileHasThem) {
    store.Master_File = path("gone") + "/0-run.msf";
    EXPECT_FALSE(Store_Results_Row(store, ui, kToday));
    EXPECT_EQ(ui.message_texts(), std::vector<std::string>{std::string(kMasterSaveFailed) + "\r\r" +
                                                           store.Master_File + ": no such folder."});
    EXPECT_EQ(field(11), Value(""));
    EXPECT_EQ(field(23), Value(""));
    EXPECT_EQ(store.Num_Std_Done, 0);
    EXPECT_EQ(store.Master_State, 1);

    store.Master_File = master_file;
    ASSERT_TRUE(Store_Results_Row(store, ui, kToday));
    ASSERT_TRUE(Load_Master_File(store, ui, master_file));
    EXPECT_EQ(store.master(1, 11), Value(0.17912));
    EXPECT_EQ(store.Num_Std_Done, 1);
}

// On the system's clock: "Save & next" rewrites the master file, and the
// file list that follows reads the file this program has just written at
// once, without a wait.
TEST_F(MasterRow, SaveAndNextThenTheFileListReadsTheFileAtOnce) {
    ui.files_on_system_clock();
    ASSERT_TRUE(Store_Results_Row(store, ui, kToday));
    ASSERT_TRUE(Load_Master_File(store, ui, master_file));
    EXPECT_EQ(store.master(1, 11), Value(0.17912));
    EXPECT_TRUE(ui.held_file_waits().empty());
    EXPECT_TRUE(ui.busy_shown().empty());
    EXPECT_TRUE(ui.messages().empty());
}

constexpr const char* kChangedElsewhere =
    ": another program has saved the file since it was read; it is left as it stands. Press \"Open\" or "
    "\"Table\" to read it again, then save again, please.";

// Another program, a process of its own, saves the master file after the
// batch has read it (a note typed into a standard's field): storing a row
// does not write over it. The message says so, the file stays as the other
// program saved it, and the row and counts stay as the file has them. Once
// the file is read again, the row is stored beside the other program's note.
TEST_F(MasterRow, AMasterFileAnotherProgramSavedSinceItWasReadIsLeftAsItStands) {
    const std::string saved = testing::new_master_file_text(
        {{"s1.csv", "Std", "91500 checked"}, {"z2.csv", "", ""}, {"s3.csv", "Std", "91500"}, {"z4.csv", "", ""}});
    ASSERT_TRUE(testing::saved_by_another_program(master_file, saved));
    EXPECT_FALSE(Store_Results_Row(store, ui, kToday));
    EXPECT_EQ(ui.message_texts(),
              std::vector<std::string>{std::string(kMasterSaveFailed) + "\r\r" + master_file + kChangedElsewhere});
    EXPECT_EQ(read_file(master_file, &ui), saved);
    EXPECT_EQ(field(11), Value(""));
    EXPECT_EQ(store.Num_Std_Done, 0);

    ASSERT_TRUE(Load_Master_File(store, ui, master_file));
    ASSERT_TRUE(Store_Results_Row(store, ui, kToday));
    ASSERT_TRUE(Load_Master_File(store, ui, master_file));
    EXPECT_EQ(store.master(1, 3), Value("91500 checked"));
    EXPECT_EQ(store.master(1, 11), Value(0.17912));
    EXPECT_EQ(store.Num_Std_Done, 1);
}

// A master file that another program made, and that this program has only
// read, takes the row: the table came from that very version.
TEST_F(MasterRow, AMasterFileAnotherProgramMadeAndThisProgramOnlyReadTakesTheRow) {
    const std::string made = testing::new_master_file_text(
        {{"s1.csv", "Std", "91500"}, {"z2.csv", "", ""}, {"s3.csv", "Std", "91500"}, {"z4.csv", "", "note"}});
    ASSERT_TRUE(testing::saved_by_another_program(master_file, made));
    ScriptedUi reader;
    reader.files_on_system_clock();
    ASSERT_TRUE(Load_Master_File(store, reader, master_file));
    ASSERT_TRUE(Store_Results_Row(store, ui, kToday));
    EXPECT_TRUE(ui.messages().empty()) << ui.message_texts().front();
    auto on_disk = testing::new_store();
    ASSERT_TRUE(Load_Master_File(*on_disk, ui, master_file));
    EXPECT_EQ(on_disk->master(1, 11), Value(0.17912));
    EXPECT_EQ(on_disk->master(4, 3), Value("note"));
}

// The table replaces only the version of the file it was read from or last
// written as: not one that another program saved and that the file list
// then read for its types, and still its own after hundreds of other files
// were read and written.
TEST_F(MasterRow, TheTableReplacesOnlyTheVersionItCameFrom) {
    const std::string saved = testing::new_master_file_text(
        {{"s1.csv", "Std", "91500"}, {"z2.csv", "", "typed by hand"}, {"s3.csv", "Std", "91500"}, {"z4.csv", "", ""}});
    ASSERT_TRUE(testing::saved_by_another_program(master_file, saved));
    ASSERT_TRUE(master_file_types(master_file, ui));
    EXPECT_FALSE(Store_Results_Row(store, ui, kToday));
    EXPECT_EQ(ui.message_texts(),
              std::vector<std::string>{std::string(kMasterSaveFailed) + "\r\r" + master_file + kChangedElsewhere});
    EXPECT_EQ(read_file(master_file, &ui), saved);

    ASSERT_TRUE(Load_Master_File(store, ui, master_file));
    for (int other = 0; other < 300; ++other) {
        const std::string name = path("other-" + std::to_string(other) + ".txt");
        ASSERT_TRUE(write_file_atomically(name, "x"));
        ASSERT_TRUE(read_file(name, &ui));
    }
    ASSERT_TRUE(Store_Results_Row(store, ui, kToday));
    EXPECT_EQ(ui.messages().size(), 1u);
}

// Another program saves the master file in place at the moment this
// program has begun to rewrite it: its temporary file is being written and
// synced to disk. The check just before the rename sees the save, which
// stays, and the row is not counted; a save that comes after the rename
// lands in the new file. Either way the file holds what the other program
// saved. On a disk of its own (an ext4 file system with a journal), where
// the sync takes a moment, as on a network share.
TEST_F(MasterRow, AnotherProgramsSaveWhileTheRewriteIsUnderWayIsKept) {
    testing::LoopFileSystem disk(folder_, testing::LoopFileSystem::Times::Nanoseconds);
    if (!disk.unavailable().empty()) TARVIK_SKIP_UNLESS_CI(disk.unavailable());
    std::vector<testing::ListedRow> rows(500, {"z.csv", "", ""});
    rows[0] = {"s1.csv", "Std", "91500"};
    const std::string on_disk = (disk.root() / "0-run.msf").string();
    ASSERT_TRUE(write_file_atomically(on_disk, testing::new_master_file_text(rows)));
    ASSERT_TRUE(Load_Master_File(store, ui, on_disk));
    store.Master_File = on_disk;
    rows[1].standard = "typed while the program saved";
    const std::string saved = testing::new_master_file_text(rows);
    testing::SaveWhenARewriteBegins other(on_disk, saved);
    ASSERT_TRUE(other.watching());
    if (!Store_Results_Row(store, ui, kToday)) {
        EXPECT_EQ(ui.message_texts(),
                  std::vector<std::string>{std::string(kMasterSaveFailed) + "\r\r" + on_disk + kChangedElsewhere});
        EXPECT_EQ(store.Num_Std_Done, 0);
    }
    EXPECT_TRUE(other.saved());
    EXPECT_EQ(read_file(on_disk, &ui), saved);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(disk.root()), {}), 2)  // the file and lost+found
        << "a temporary file left";
}

}  // namespace
}  // namespace tarvik
