// The readers refuse a damaged or unreadable file alike for every user:
// run by root and by another user (a child process of uid 65534), each
// refusal names the file and the reason, and the store keeps what it held.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/base/file_io.h"
#include "core/files/data_import.h"
#include "core/files/reference_files.h"
#include "core/files/settings_file.h"
#include "core/files/stat_tables.h"
#include "core/support/import_test_support.h"
#include "core/support/processes.h"
#include "core/support/skip_unless_ci.h"

namespace tarvik {
namespace {

namespace fs = std::filesystem;

using RefusalsForEveryUser = testing::TempFolderTest;

// Each file fails a different check: a text followed by more after its closing quote, two
// byte-order marks, a bare double quote, an empty mode, and two links to themselves that cannot be
// opened.
TEST_F(RefusalsForEveryUser, DamagedAndUnreadableFilesAreRefusedWithTheirReason) {
    // A non-empty reason means the folder could not be opened to the other user; it is handed to
    // TARVIK_SKIP_UNLESS_CI.
    if (const std::string unavailable = testing::open_to_other_user(folder_); !unavailable.empty())
        TARVIK_SKIP_UNLESS_CI(unavailable);
    // The Grubbs table's first data field is the quoted "1.1" with a 5 right after its closing
    // quote.
    std::string grubbs = "header\r\n\"1.1\"5,1,2,3,4,5\r\n";
    ASSERT_TRUE(write_file_atomically(path("grubbs.dat"), grubbs));
    ASSERT_TRUE(write_file_atomically(path("two-marks.stm"), "\xEF\xBB\xBF\xEF\xBB\xBF\"Mg25\",5,1\r\n"));
    ASSERT_TRUE(write_file_atomically(path("bare.blk"), "Mg25\",5,1\r\n"));
    ASSERT_TRUE(write_file_atomically(path("mode.set"), ",\"Method\"\r\n"));
    fs::create_symlink("loop.csv", path("loop.csv"));
    fs::create_symlink("loop.set", path("loop.set"));
    // Read permission for owner, group and others and no write permission, so the other user can
    // read these files and neither user can change them.
    for (const char* name : {"grubbs.dat", "two-marks.stm", "bare.blk", "mode.set"})
        fs::permissions(path(name), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

    // Every load refused, each message on its own line; "kept" when the
    // store still holds what it held before.
    const auto refusals = [this] {
        // A fresh store for each run, marked with known values, so "kept" shows that no refused
        // load wrote into it.
        auto store = std::make_unique<DataStore>();
        store->Stm_Count = store->Blk_Count = 1;
        store->Stm_Iso[1] = store->Blk_Iso[1] = "Li7";
        store->Grubbs_10[3] = 1.1531;
        store->Method = 1;
        ScriptedUi ui;
        testing::RecordingWindows windows;
        // || stops at the first load that returns true, so the expected text, which holds all six
        // messages, also proves that each load failed.
        const bool any_taken = Load_Grubbs_Table(*store, ui, path("grubbs.dat")) ||
                               Load_Std_Measurement(*store, ui, path("two-marks.stm")) ||
                               Load_Blank_File(*store, ui, path("bare.blk")) ||
                               Load_Data_File(*store, ui, windows, path("loop.csv")) ||
                               Load_Settings_IS(*store, ui, path("mode.set")) ||
                               Load_Settings_IS(*store, ui, path("loop.set"));
        std::string shown;
        for (const std::string& text : ui.message_texts()) shown += text + "\n";
        // "kept" needs every load refused and each marked value unchanged.
        const bool kept = !any_taken && store->Stm_Iso[1] == "Li7" && store->Blk_Iso[1] == "Li7" &&
                          store->Grubbs_10[3] == 1.1531 && store->Method == 1;
        return shown + (kept ? "kept" : "changed");
    };
    const std::string load = "Error occurred while trying to load file: ";
    const std::string please = " , please retry or check the file.\r\r";
    const std::string hint =
        "\r\rSpecify the path using the menu of 'File Selection' window: [Settings] / [Specify the path to the "
        "StartKit directory].\r\r";
    // The Grubbs message names the file in quotes rather than by its path and adds its own advice;
    // of the settings files only the loop link gets the start-kit hint, while mode.set's line
    // fault stands alone.
    const std::string expected =
        load + "'grubbs.dat'\r\rThis statistical table must be in the directory where the EXE file is placed.\r\r"
               "Record 1 (line 2), field 1: the text \"1.1\" is followed by 5 after its closing quote.\n" +
        load + path("two-marks.stm") + please +
        "Record 1 (line 1), field 1: the unquoted value \xEF\xBB\xBF\"Mg25\" holds a byte-order mark.\n" + load +
        path("bare.blk") + please + "Record 1 (line 1), field 1: the unquoted value Mg25\" holds a double quote.\n" +
        load + path("loop.csv") + please + "The file cannot be read: too many symbolic links.\n" + load +
        path("mode.set") + "\r\r" +
        "Line 1 of mode.set: it is empty; expected a whole number and the key \"Method\".\n" + load +
        path("loop.set") + hint + "The file cannot be read: too many symbolic links.\nkept";
    EXPECT_EQ(refusals(), expected);
    // The same lambda, run as the other user through text_as_other_user, must give the same text.
    EXPECT_EQ(testing::text_as_other_user(022, refusals), std::optional<std::string>(expected));
}

}  // namespace
}  // namespace tarvik
