// Opening a batch from its master file and the batch start of the directory window.

#include "core/sequence/batch_open.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/base/file_io.h"
#include "core/files/settings_file.h"
#include "core/support/batch_fixture.h"
#include "core/support/calc_fixture.h"
#include "core/support/import_test_support.h"
#include "core/support/temp_folder_test.h"
#include "forms/scripted_ui.h"

namespace tarvik {
namespace {

namespace fs = std::filesystem;
using testing::ListedRow;

// Each test starts with the U-Pb defaults loaded, three exports written into the temporary folder,
// and that folder chosen as the batch's directory.
class BatchOpen : public testing::TempFolderTest {
protected:
    void SetUp() override {
        // The ASSERT stops the test if the defaults fail to load, because Start_Batch and the
        // isotope check below both depend on those settings.
        ASSERT_TRUE(Load_Defaults_UP(store, ui, (fs::path(TARVIK_STARTKIT_DIR) / "Tarvik-default-UPb.def").string()));
        write_export("sam-01.csv", {"Pb206", "Pb207", "Pb208", "Th232", "U238"});
        write_export("std-02.csv", {"Pb206", "Pb207", "Pb208", "Th232", "U238"});
        // std-03.csv has no Th232 column, unlike the other two exports;
        // TheFirstStandardOfAStartNeedsTh232 relies on that gap.
        write_export("std-03.csv", {"Pb206", "Pb207", "Pb208", "U238"});
        // The trailing slash is the form AMasterFileBecomesTheOpenBatch expects Open_Master_File
        // to restore.
        store.Seq_Dir = folder_.string() + "/";  // the folder chosen in the directory window
    }

    // Each of the 30 time steps gets value 100 * (column index + 1) + t, so the third column at t
    // = 5 holds 305.
    void write_export(const std::string& name, const std::vector<std::string>& columns) {
        // An ASSERT inside this void helper ends only the helper, but gtest still records the
        // failure against the test.
        ASSERT_TRUE(write_file_atomically(folder_ / name, testing::small_export(columns, 30, [](int t, int i) {
                                              return 100.0 * (i + 1) + t;
                                          })));
    }

    // The file is named "0-" plus the folder's own name plus ".msf", so folder "run" gives
    // "0-run.msf". EXPECT is used here because ASSERT cannot appear in a function that returns a
    // value.
    std::string write_master(const std::vector<ListedRow>& rows, const fs::path& folder) {
        const fs::path path = folder / ("0-" + folder.filename().string() + ".msf");
        EXPECT_TRUE(write_file_atomically(path, testing::new_master_file_text(rows)));
        return path.string();
    }

    // store_ is declared before the reference store, so the reference binds only after the
    // DataStore exists.
    std::unique_ptr<DataStore> store_ = testing::new_store();
    DataStore& store = *store_;
    ScriptedUi ui;
    testing::RecordingWindows windows;
};

TEST_F(BatchOpen, AMasterFileBecomesTheOpenBatch) {
    const std::string path = write_master({{"sam-01.csv", "", ""}, {"std-02.csv", "Std", "91500"}}, folder_);
    store.Seq_Dir.clear();
    ASSERT_TRUE(Open_Master_File(store, ui, path));
    EXPECT_EQ(store.Master_File, path);
    EXPECT_EQ(store.Master_Name, folder_.filename().string().insert(0, "0-") + ".msf");
    EXPECT_EQ(store.Seq_Dir, folder_.string() + "/");
    EXPECT_EQ(first_row_of_kind(store, true), 2);
    EXPECT_EQ(first_row_of_kind(store, false), 1);

    // A separate ScriptedUi keeps the refused open's traffic out of ui.
    ScriptedUi refused;
    EXPECT_FALSE(Open_Master_File(store, refused, (folder_ / "missing.msf").string()));
    EXPECT_EQ(store.Master_File, path);  // a refused file changes nothing
}

TEST_F(BatchOpen, ProcessStartsAtTheFirstStandardOfTheFoldersMasterFile) {
    store.Master_File = write_master({{"sam-01.csv", "", ""}, {"std-02.csv", "Std", "91500"}}, folder_);
    // Row 1 is a sample, so the start skips it: Seq_Index 2 and Data_File std-02.csv name the
    // first standard.
    EXPECT_EQ(Start_Batch(store, ui, windows), SequenceLoad::Ready);
    EXPECT_EQ(store.Seq_Run, true);
    EXPECT_EQ(store.Seq_Index, 2);
    EXPECT_EQ(store.Data_File, "std-02.csv");
    EXPECT_EQ(store.Master_State, 1);
    EXPECT_TRUE(ui.messages().empty());
}

TEST_F(BatchOpen, ProcessWithoutAMasterFileOrAStandardOfTheFolderStartsNothing) {
    const testing::TempFolder other;
    const std::string usable = write_master({{"std-02.csv", "Std", "91500"}}, folder_);
    const std::string no_defaults =
        "No Default File (.DEF) has been read, and Step 2 needs its settings. Open one with \"Browse ...\" in the "
        "Default File row, or with the menu Defaults, \"Open default file\", please.";
    // Every case expects NoFile with exactly one message, no isotopes counted and Seq_Run left
    // unset.
    struct Case {
        const char* what;
        std::string master_file;
        std::string message;
        // The default member initializer gives the first three cases a defaults file name; only
        // the last case clears it.
        std::string defaults_file = "Tarvik-default-UPb.def";
    };
    const std::vector<Case> cases = {
        {"no master file", "", kNoMasterFileOfFolder},
        {"another folder's", write_master({{"std-02.csv", "Std", ""}}, other.path()), kNoMasterFileOfFolder},
        {"no standard row", write_master({{"sam-01.csv", "", ""}}, folder_), kNoStandardRow},
        // The U-Pb mode set by a settings file alone.
        {"no Default File read", usable, no_defaults, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedUi fresh;
        // Both fields are reset on every pass so one case's values never carry into the next.
        store.Master_File = c.master_file;
        store.Defaults_File = c.defaults_file;
        EXPECT_EQ(Start_Batch(store, fresh, windows), SequenceLoad::NoFile);
        EXPECT_EQ(fresh.message_texts(), std::vector<std::string>{c.message});
        EXPECT_EQ(store.Num_Iso, 0);
        EXPECT_FALSE(store.Seq_Run.has_value());
    }
}

TEST_F(BatchOpen, TheFirstStandardOfAStartNeedsTh232) {
    store.Master_File = write_master({{"sam-01.csv", "", ""}, {"std-03.csv", "Std", ""}}, folder_);
    EXPECT_EQ(Start_Batch(store, ui, windows), SequenceLoad::MissingIsotopes);
    // The start still moves to the standard's row 2 before it reports the missing Th232.
    EXPECT_EQ(store.Seq_Index, 2);
}

// A master file that another program has just written, on the system's
// clock: the batch's readers of it, the opening and the types of the
// folder's files, wait for it to stand still through the desktop, with its
// busy pointer, and then read it.
TEST_F(BatchOpen, AMasterFileJustWrittenIsWaitedForThroughTheDesktop) {
    const fs::path path = folder_ / "0-run.msf";
    // This is set once before the loop, so both readers below run under it.
    ui.files_on_system_clock();
    for (const auto& read : std::vector<std::function<bool()>>{
             [&] { return Open_Master_File(store, ui, path.string()); },
             [&] { return listed_file_types(store, ui)[2] == "Std"; },
         }) {
        // The file is rewritten, truncated, on each pass so the second reader also meets a freshly
        // written file.
        std::ofstream(path, std::ios::binary | std::ios::trunc)
            << testing::new_master_file_text({{"sam-01.csv", "", ""}, {"std-02.csv", "Std", "91500"}});
        store.Master_File = path.string();
        // The directory list is filled by hand so that listed_file_types can match row 2 to
        // std-02.csv.
        store.Num_Dir_Files = 2;
        store.Seq_Dir_Files[1] = "sam-01.csv";
        store.Seq_Dir_Files[2] = "std-02.csv";
        const std::size_t waits = ui.held_file_waits().size();
        EXPECT_TRUE(read());
        ASSERT_EQ(ui.held_file_waits().size(), waits + 1);
        EXPECT_EQ(ui.held_file_waits().back().file, path.string());
        // Each wait must end at 1500 ms or later.
        EXPECT_GE(ui.held_file_waits().back().ended_at, std::chrono::milliseconds(1500));
    }
    EXPECT_TRUE(ui.messages().empty());
}

}  // namespace
}  // namespace tarvik
