// The step to another file of a batch, up to what the window shows.

#include "core/sequence/sequence_load.h"

#include <gtest/gtest.h>

#include <filesystem>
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

// Start-kit folder taken from the build definition TARVIK_STARTKIT_DIR; SetUp reads the kit's U-Pb
// default settings from it.
const std::filesystem::path kKit = TARVIK_STARTKIT_DIR;

// Each test begins with the kit's U-Pb defaults loaded, a batch folder of five exports in the
// temporary folder, and a blank and selection already marked. The tests can then see what a step
// keeps from the former file and what it clears.
class SequenceStep : public testing::TempFolderTest {
protected:
    void SetUp() override {
        // ASSERT stops the test here, because every later check relies on these defaults being
        // loaded.
        ASSERT_TRUE(Load_Defaults_UP(store, ui, (kKit / "Tarvik-default-UPb.def").string()));
        // Starting at 0 lets a test see the step itself put Method to 1.
        store.Method = 0;  // the step sets the mode
        // Names handed to the step are read from this folder, as Data_File_Path in the second test
        // confirms.
        store.Seq_Dir = folder_.string() + "/";
        // The exports differ only in their columns. std-01 holds every isotope the checks look
        // for, including Th232. no207-02 lacks Pb207, hg-03 adds two Hg columns, run-04 has an
        // ending no reader takes, and no232-05 lacks only Th232.
        write_export("std-01.csv", {"Pb206", "Pb207", "Pb208", "Th232", "U238"});
        write_export("no207-02.csv", {"Pb206", "Pb208", "Th232", "U238"});
        write_export("hg-03.csv", {"Hg200", "Hg202", "Pb206", "Pb207", "Pb208", "U238"});
        write_export("run-04.dat", {"Pb206", "Pb207", "Pb208", "U238"});
        write_export("no232-05.csv", {"Pb206", "Pb207", "Pb208", "U238"});
        // Blank 5..40, selection 65..130 and X range 1200..2400 are the values a step must copy
        // into the Former_* fields.
        testing::set_blank(store, 5, 40);
        testing::set_selection(store, 65, 130);
        store.Sel_X1 = 1200.0;
        store.Sel_X2 = 2400.0;
    }

    // Each value is 100 * (column + 1) + t, so columns never repeat each other; for example,
    // column 2 at t = 10 holds 310.
    void write_export(const std::string& name, const std::vector<std::string>& columns) {
        ASSERT_TRUE(write_file_atomically(folder_ / name, testing::small_export(columns, 50, [](int t, int i) {
                                              return 100.0 * (i + 1) + t;
                                          })));
    }

    // Setting Dlg_File as the file dialog would, then calling Load_Sequence_File, makes each call
    // one step through the batch.
    SequenceLoad step_to(const std::string& name) {
        store.Dlg_File = name;
        return Load_Sequence_File(store, ui, windows);
    }

    // store must be declared after store_, since it binds to *store_ and members are initialised
    // in declaration order.
    std::unique_ptr<DataStore> store_ = testing::new_store();
    DataStore& store = *store_;
    ScriptedUi ui;
    testing::RecordingWindows windows;
};

// Even with no file to load, the step sets Method and Blank_From_Data and copies the current
// selection into the Former_* fields; no isotopes are read and no message is shown.
TEST_F(SequenceStep, AnEmptyNameOnlySetsTheModeAndTheFormerSelection) {
    EXPECT_EQ(step_to(""), SequenceLoad::NoFile);
    EXPECT_EQ(store.Method, 1);
    EXPECT_EQ(store.Blank_From_Data, 1);
    EXPECT_EQ(store.Former_Start, 65);
    EXPECT_EQ(store.Former_End, 130);
    EXPECT_EQ(store.Former_X1, 1200.0);
    EXPECT_EQ(store.Former_X2, 2400.0);
    EXPECT_EQ(store.Num_Iso, 0);
    EXPECT_TRUE(ui.messages().empty());
}

TEST_F(SequenceStep, AFileOfTheBatchFolderIsLoadedAndChecked) {
    // Set to 1 so the test can see a successful step clear it.
    store.Fresh_Load = 1;
    EXPECT_EQ(step_to("std-01.csv"), SequenceLoad::Ready);
    EXPECT_EQ(store.Data_File, "std-01.csv");
    EXPECT_EQ(store.Data_File_Path, (folder_ / "std-01.csv").string());
    EXPECT_EQ(store.Num_Iso, 5);
    EXPECT_EQ(store.Fresh_Load, 0);
    EXPECT_TRUE(store.Hg_Choice_Done);
    EXPECT_EQ(store.Former_Start, 65);  // the former file's interval stays as the guide
    EXPECT_TRUE(ui.messages().empty());

    // Pb207 is absent from this export, so the isotope check refuses it.
    EXPECT_EQ(step_to("no207-02.csv"), SequenceLoad::MissingIsotopes);
    // The Hg question comes for such a file every time it is opened.
    for (int visit = 0; visit < 2; ++visit) {
        // Reset on each visit, so that each visit shows the step clearing it again, while
        // Hg_Choice_Done stays false.
        store.Fresh_Load = 1;
        EXPECT_EQ(step_to("hg-03.csv"), SequenceLoad::ChooseHgIsotope);
        EXPECT_EQ(store.Fresh_Load, 0);
        EXPECT_FALSE(store.Hg_Choice_Done);
    }
}

TEST_F(SequenceStep, OnlyTheBatchStartNeedsTh232) {
    store.Sel_Start.reset();
    // Without the last argument the load is not a batch start, so a missing Th232 passes.
    EXPECT_EQ(Load_Batch_File(store, ui, windows, "no232-05.csv"), SequenceLoad::Ready);
    EXPECT_EQ(store.Method, 1);
    EXPECT_FALSE(store.Former_Start);  // only the step keeps the former selection
    // With true, the load is a batch start, and the absent Th232 makes the check fail.
    EXPECT_EQ(Load_Batch_File(store, ui, windows, "no232-05.csv", true), SequenceLoad::MissingIsotopes);
    EXPECT_FALSE(store.UPb_Check_Passed);
    // std-01 holds Th232, so the same batch-start load succeeds.
    EXPECT_EQ(Load_Batch_File(store, ui, windows, "std-01.csv", true), SequenceLoad::Ready);
    EXPECT_TRUE(ui.messages().empty());
}

TEST_F(SequenceStep, AFileThatCannotBeLoadedLeavesNoDataBehind) {
    struct Case {
        const char* name;
        const char* what;
    };
    const Case cases[] = {
        {"run-04.dat", "an ending no reader takes"},
        {"../std-01.csv", "a name outside the batch folder"},
        {"gone-05.csv", "a missing file"},
    };
    // For each bad name, a good load comes first and the blank and selection are marked again, so
    // there is data for the failed load to clear.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(step_to("std-01.csv"), SequenceLoad::Ready);
        testing::set_blank(store, 5, 40);
        testing::set_selection(store, 20, 45);
        // A fresh ScriptedUi, so the single expected message counts only this failed load.
        ScriptedUi fresh;
        store.Dlg_File = c.name;
        EXPECT_EQ(Load_Sequence_File(store, fresh, windows), SequenceLoad::LoadFailed);
        EXPECT_EQ(fresh.messages().size(), 1u);
        EXPECT_EQ(store.Num_Iso, 0);
        EXPECT_EQ(store.Num_Slices, 0);
        EXPECT_FALSE(store.Sel_Start || store.Blank_Start);
    }
}

}  // namespace
}  // namespace tarvik
