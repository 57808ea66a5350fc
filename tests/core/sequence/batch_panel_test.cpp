// The batch panel and the drift Accept as the master table held gives them,
// after each road that changes the table: a read of the file (another
// program, a process of its own, saved it first) raising or lowering the
// state, a save taken, refused or failed, a plot, an Accept.

#include "core/sequence/batch_panel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/base/file_io.h"
#include "core/files/master_file.h"
#include "core/sequence/drift.h"
#include "core/sequence/master_row.h"
#include "core/sequence/master_table_change.h"
#include "core/store/master_fields.h"
#include "core/support/another_program_saves.h"
#include "core/support/batch_fixture.h"
#include "core/support/calc_fixture.h"
#include "core/support/master_file_records.h"
#include "core/support/temp_folder_test.h"
#include "forms/scripted_ui.h"

namespace tarvik {
namespace {

namespace fs = std::filesystem;

// Five files: standards 91500, GJ-1, 91500 in rows 1, 3, 5, samples in 2 and 4.
// `stored` rows hold their measured ratios; `accepted` fills fields 5 and 7.
std::string batch_text(const std::string& counts, std::vector<int> stored, bool accepted = false,
                       const std::string& first_68 = "0.18282") {
    // Rows 1, 3 and 5 are the standards; rows 2 and 4 are samples with empty type and standard.
    const char* names[] = {"91500-1.csv", "gj1-2.csv", "gj1-3.csv", "gj1-4.csv", "91500-5.csv"};
    const char* types[] = {"Std", "", "Std", "", "Std"};
    const char* standards[] = {"91500", "", "GJ-1", "", "91500"};
    const char* measured[][3] = {{"", "1.88", "0.0750"},
                                 {"0.1", "0.8", "0.06"},
                                 {"0.09766", "0.80955", "0.06010"},
                                 {"0.1", "0.8", "0.06"},
                                 {"0.17566", "1.83", "0.0747"}};
    // The header carries the counts, such as "0005/0000/0003/0001"; across the constants below,
    // its last count equals the number of stored standards.
    std::string text = testing::master_header(counts);
    for (int row = 1; row <= 5; ++row) {
        const std::size_t i = static_cast<std::size_t>(row - 1);
        // The first four fields are quoted: name, row number, type and standard.
        std::vector<std::string> fields = {"\"" + std::string(names[i]) + "\"", "\"" + std::to_string(row) + "\"",
                                           "\"" + std::string(types[i]) + "\"",
                                           "\"" + std::string(standards[i]) + "\""};
        // The record is padded to 14 empty quoted fields so that indexes 5, 7 and 11 to 13 exist.
        // Rows left out of stored keep empty ratios.
        fields.resize(14, "\"\"");
        if (accepted) {
            // Accepted factors are written as bare numbers, unlike the quoted text fields.
            fields[5] = "0.98";
            fields[7] = "1.001";
        }
        if (std::find(stored.begin(), stored.end(), row) != stored.end()) {
            // Only row 1 takes first_68, so kFirstStandardChanged differs from kAllStandards only
            // in 0.25000 against 0.18282.
            fields[11] = row == 1 ? first_68 : measured[i][0];
            fields[12] = measured[i][1];
            fields[13] = measured[i][2];
        }
        text += testing::master_record(fields);
    }
    return text;
}

const std::string kOneStandard = batch_text("0005/0000/0003/0001", {1});
const std::string kTwoStandards = batch_text("0005/0000/0003/0002", {1, 3});
const std::string kAllStandards = batch_text("0005/0000/0003/0003", {1, 3, 5});
// Another program changed standard 1's 06/38.
const std::string kFirstStandardChanged = batch_text("0005/0000/0003/0003", {1, 3, 5}, false, "0.25000");
// Only kAccepted has a second count of 3, matching its filled fields 5 and 7.
const std::string kAccepted = batch_text("0005/0003/0003/0003", {1, 3, 5}, true);

enum class Event {
    Read,        // another program saves `text`, then the file is read
    OtherSaves,  // another program saves `text`; the table stays
    Save,        // the results of `row` stored and the file rewritten
    FailedSave,  // the same while the folder is gone
    Plot,
    Accept,
};

// text is used only by Read and OtherSaves; row is used only by Save and FailedSave.
struct Step {
    Event event;
    std::string text;
    int row = 0;
};

Step read(const std::string& text) { return {Event::Read, text}; }
Step other_saves(const std::string& text) { return {Event::OtherSaves, text}; }
Step save(int row) { return {Event::Save, "", row}; }
Step failed_save(int row) { return {Event::FailedSave, "", row}; }
const Step kPlot{Event::Plot, ""};
const Step kAccept{Event::Accept, ""};

class BatchPanelRule : public testing::TempFolderTest {
protected:
    void SetUp() override {
        testing::set_zircon_standards(store);
        // The master file lives in its own run subfolder so that FailedSave can take the folder
        // away by renaming it.
        fs::create_directories(folder_ / "run");
        store.Master_File = (folder_ / "run" / "batch.msf").string();
        store.Master_Name = "batch.msf";
        store.Data_File = "f.csv";
        store.Seq_Run = true;
        testing::set_blank(store, 5, 40);
        testing::set_selection(store, 65, 130);
    }

    void run(const Step& step) {
        switch (step.event) {
            case Event::Read:
                // The table is replaced only through Load_Master_File; OtherSaves stops after the
                // disk write, so the table in memory no longer matches the file.
                ASSERT_TRUE(testing::saved_by_another_program(store.Master_File, step.text));
                ASSERT_TRUE(Load_Master_File(store, ui, store.Master_File));
                break;
            case Event::OtherSaves:
                ASSERT_TRUE(testing::saved_by_another_program(store.Master_File, step.text));
                break;
            case Event::Save:
                store_row(step.row);
                break;
            case Event::FailedSave: {
                const fs::path gone = folder_ / "gone";
                // While run is renamed, the rewrite of batch.msf has no folder to write into;
                // renaming it back lets later steps and header_on_disk read the file again.
                fs::rename(folder_ / "run", gone);
                store_row(step.row);
                fs::rename(gone, folder_ / "run");
                break;
            }
            case Event::Plot:
                Plot_Drift(store, ui);
                break;
            case Event::Accept:
                Accept_Drift(store, ui);
                break;
        }
    }

    // Store_Results_Row's part on the table: the row counted, its ratios set, the file rewritten.
    void store_row(int row) {
        // The change is opened before the table is touched and saved afterwards. According to the
        // cases, a save after another program's save leaves that program's file on disk, and a
        // failed save leaves the old header.
        MasterTableChange change(store);
        count_first_store(store, row);
        // The 06/38 value varies with the row: row 5 gets 0.17912 + 0.005 = 0.18412.
        store.master(row, 11) = Value(0.17912 + row / 1000.0);
        store.master(row, 12) = Value(1.85);
        store.master(row, 13) = Value(0.0749);
        change.save(ui);
    }

    std::string header_on_disk() {
        // The file is loaded into a second store so that reading it never alters the store under
        // test.
        auto file = testing::new_store();
        EXPECT_TRUE(Load_Master_File(*file, ui, store.Master_File));
        return file->Master_Head[0].text();
    }

    std::unique_ptr<DataStore> store_ = testing::new_store();
    DataStore& store = *store_;
    ScriptedUi ui;
};

TEST_F(BatchPanelRule, EveryControlFollowsTheTableHeldAfterEachRoad) {
    // Every refusal message starts with kDriftNotWritten and two carriage returns, then the file's
    // path and ": ".
    const std::string not_written = std::string(kDriftNotWritten) + "\r\r";
    struct Case {
        const char* what;
        std::vector<Step> steps;
        int row;  // the row the window holds
        // The state is checked both as the panel reports it and as Master_State holds it.
        int state;
        std::string standards, samples;
        bool interpolation, plot, save, accept;
        std::string header;                  // the counts the file holds afterwards
        std::optional<std::string> message;  // the last message, after the file's name
    };
    // For example, "the last standard's save failed" keeps the header at 0002 and the state at 1,
    // while the same save taken raises them to 0003 and 2.
    const Case cases[] = {
        {"read: standards remain", {read(kOneStandard)}, 3, 1, "3 / 1 done", "2", false, false, true, false,
         "0005/0000/0003/0001", {}},
        {"read again, raising 1 to 2", {read(kOneStandard), read(kAllStandards)}, 1, 2, "3 / ALL DONE", "2", true,
         false, true, false, "0005/0000/0003/0003", {}},
        {"read again, lowering 3 to 1", {read(kAccepted), read(kTwoStandards)}, 2, 1, "3 / 2 done", "2", false,
         false, false, false, "0005/0000/0003/0002", {}},
        {"read again, lowering 2 to 1", {read(kAllStandards), read(kTwoStandards)}, 5, 1, "3 / 2 done", "2", false,
         false, true, false, "0005/0000/0003/0002", {}},
        {"the last standard stored", {read(kTwoStandards), save(5)}, 5, 2, "3 / ALL DONE", "2", true, false, true,
         false, "0005/0000/0003/0003", {}},
        {"the last standard's save refused", {read(kTwoStandards), other_saves(kOneStandard), save(5)}, 5, 1,
         "3 / 2 done", "2", false, false, true, false, "0005/0000/0003/0001", {}},
        {"the last standard's save failed", {read(kTwoStandards), failed_save(5)}, 5, 1, "3 / 2 done", "2", false,
         false, true, false, "0005/0000/0003/0002", {}},
        {"a plot of all standards", {read(kAllStandards), kPlot}, 1, 2, "3 / ALL DONE", "2", true, false, true, true,
         "0005/0000/0003/0003", {}},
        {"a plot while standards remain", {read(kTwoStandards), kPlot}, 5, 1, "3 / 2 done", "2", false, false, true,
         false, "0005/0000/0003/0002", {}},
        {"a plot, then the file read again with standard 1 changed",
         {read(kAllStandards), kPlot, read(kFirstStandardChanged)}, 1, 2, "3 / ALL DONE", "2", true, false, true,
         false, "0005/0000/0003/0003", {}},
        {"a plot, then a standard stored again", {read(kAllStandards), kPlot, save(1)}, 1, 2, "3 / ALL DONE", "2",
         true, false, true, false, "0005/0000/0003/0003", {}},
        {"a plot of the table read again", {read(kAllStandards), read(kFirstStandardChanged), kPlot}, 1, 2,
         "3 / ALL DONE", "2", true, false, true, true, "0005/0000/0003/0003", {}},
        {"a plot, accepted", {read(kAllStandards), kPlot, kAccept}, 2, 3, "3 / ALL DONE", "2 / 0 done", false, true,
         true, false, "0005/0003/0003/0003", {}},
        {"a plot, the file read again with standard 1 changed, accept refused",
         {read(kAllStandards), kPlot, read(kFirstStandardChanged), kAccept}, 1, 2, "3 / ALL DONE", "2", true, false,
         true, false, "0005/0000/0003/0003", std::string(kDriftTableChanged)},
        {"a plot, the file read again lowering 2 to 1, accept refused",
         {read(kAllStandards), kPlot, read(kTwoStandards), kAccept}, 5, 1, "3 / 2 done", "2", false, false, true,
         false, "0005/0000/0003/0002", std::string(kDriftOutOfPhase)},
        {"a plot, another program's save, accept refused by the writer",
         {read(kAllStandards), kPlot, other_saves(kTwoStandards), kAccept}, 1, 2, "3 / ALL DONE", "2", true, false,
         true, true, "0005/0000/0003/0002", {}},
    };
    // All cases share one store and one file. Each begins with a read that replaces the table, and
    // the version and drift source are reset so no earlier plot carries over.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        store.Master_Version.reset();
        store.Drift_Source.reset();
        // Only messages shown after this count are checked against c.message.
        const std::size_t shown = ui.messages().size();
        for (const Step& step : c.steps) run(step);
        // The window's row is set after the steps, just before the panel is built from it.
        store.Seq_Index = c.row;
        const BatchPanel panel = batch_panel(store, true);
        EXPECT_EQ(panel.state, c.state);
        EXPECT_EQ(store.Master_State, c.state);
        EXPECT_EQ(panel.standards, c.standards);
        EXPECT_EQ(panel.samples, c.samples);
        EXPECT_EQ(panel.interpolation_visible, c.interpolation);
        EXPECT_EQ(panel.plot_enabled, c.plot);
        EXPECT_EQ(panel.save_enabled, c.save);
        EXPECT_EQ(drift_accept_enabled(store), c.accept);
        EXPECT_EQ(header_on_disk(), c.header);
        // Cases without a message do not check whether one was shown.
        if (c.message) {
            ASSERT_GT(ui.messages().size(), shown);
            EXPECT_EQ(ui.message_texts().back(), not_written + store.Master_File + ": " + *c.message);
        }
    }
}

// Lines plotted before another program changed standard 1's 06/38 are not
// written once the file is read again: nothing on disk changes. Plotted
// again, Accept writes the factors the file's own standards give.
TEST_F(BatchPanelRule, AcceptWritesOnlyLinesOfTheTableItWritesTo) {
    run(read(kAllStandards));
    run(kPlot);
    run(read(kFirstStandardChanged));
    // The plot was made from the earlier table, so Accept refuses and writes nothing.
    EXPECT_FALSE(Accept_Drift(store, ui));
    EXPECT_EQ(ui.message_texts(), std::vector<std::string>{std::string(kDriftNotWritten) + "\r\r" +
                                                           store.Master_File + ": " + kDriftTableChanged});
    // The file stays exactly as the other program saved it.
    EXPECT_EQ(read_file(store.Master_File, &ui), kFirstStandardChanged);
    EXPECT_TRUE(field_is_empty(store.master(1, 5)));

    // A new plot of the table now held makes Accept write.
    run(kPlot);
    ASSERT_TRUE(Accept_Drift(store, ui));
    // The 06/38 factors of the file's standards: 0.179163 / 0.25, 0.097663 / 0.09766, 0.179163 / 0.17566
    // at rows 1, 3, 5, and their least-squares line at each row.
    const double x[] = {1, 3, 5}, y[] = {0.179163 / 0.25, 0.097663 / 0.09766, 0.179163 / 0.17566};
    const double mean_y = (y[0] + y[1] + y[2]) / 3;
    // The rows' mean is 3 and the sum of squared deviations is (-2)² + 0 + 2² = 8. Row 3 adds
    // nothing, giving slope (0.391112 + 0.215468) / 8 ≈ 0.0758225, so row 1 ≈ 0.760563.
    const double slope = ((x[0] - 3) * (y[0] - mean_y) + (x[2] - 3) * (y[2] - mean_y)) / 8.0;
    auto file = testing::new_store();
    ASSERT_TRUE(Load_Master_File(*file, ui, store.Master_File));
    for (int row = 1; row <= 5; ++row) {
        ASSERT_TRUE(file->master(row, 5).is_number()) << row;
        // The 5e-6 tolerance allows for the field's five decimals; the 1e-12 covers floating-point
        // slack.
        EXPECT_NEAR(file->master(row, 5).num(), mean_y + slope * (row - 3), 5e-6 + 1e-12) << row;
    }
    // After Accept the header's second count becomes 3, the same as kAccepted's header.
    EXPECT_EQ(file->Master_Head[0], Value("0005/0003/0003/0003"));
}

}  // namespace
}  // namespace tarvik
