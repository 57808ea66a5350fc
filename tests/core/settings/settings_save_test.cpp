/*
 * Tests save_if_requested and save_settings_as, which ask a ScriptedUi for a path with the filter
 * of the file kind. They then write a defaults (.def) or settings (.set) file. save_if_requested
 * acts only while Save_Request is set and clears it whether or not a file is written. Only a
 * written defaults file changes Settings_File.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/base/file_io.h"
#include "core/files/settings_file.h"
#include "core/settings/settings_save.h"
#include "core/store/data_store.h"
#include "core/support/startup_fixtures.h"
#include "forms/scripted_ui.h"

namespace tarvik {
namespace {

class SettingsSave : public ::testing::Test {
protected:
    // The file in use is named inside the temporary folder but never written, so the dialog has a
    // folder to start in.
    SettingsSave() {
        Load_Defaults_UP(*store, ui, std::string(TARVIK_STARTKIT_DIR) + "/Tarvik-default-UPb.def");
        store->Settings_File = "in-use.def";
        store->Settings_File_Path = (folder / "in-use.def").string();
    }

    testing::TempFolder temp;
    // folder is declared after temp because members are built in declaration order and temp must
    // exist before its path is read.
    const std::filesystem::path folder = temp.path();
    std::unique_ptr<DataStore> store = std::make_unique<DataStore>();
    ScriptedUi ui;
};

TEST_F(SettingsSave, TheDialogStartsBesideTheFileInUseAndTheDefaultsNameTheWrittenFile) {
    const std::string chosen = (folder / "new.def").string();
    ui.queue_path(chosen);
    store->Save_Request = true;
    save_if_requested(*store, ui, SettingsFileKind::Defaults);
    ASSERT_EQ(ui.dialogs().size(), 1u);
    EXPECT_EQ(ui.dialogs()[0].filter, "Default Files (*.def)|*.def|All Files (*.*)|*.*|");
    EXPECT_EQ(ui.dialogs()[0].filter_index, 1);
    EXPECT_EQ(ui.dialogs()[0].start_folder, folder.string());
    // The dialog proposes the path of the file in use as the file name.
    EXPECT_EQ(ui.dialogs()[0].file_name, store->Settings_File_Path);
    EXPECT_TRUE(file_exists(chosen));
    // A written defaults file has 86 + 8 = 94 CRLF lines.
    EXPECT_EQ(testing::crlf_lines(testing::read_text(chosen)).size(), 86u + 8u);
    // Settings_File takes the written file's name, while Settings_File_Path still names the file
    // in use.
    EXPECT_EQ(store->Settings_File, "new.def");
    EXPECT_EQ(store->Settings_File_Path, (folder / "in-use.def").string());
    EXPECT_FALSE(store->Save_Request);

    // Without a request nothing is asked.
    save_if_requested(*store, ui, SettingsFileKind::Defaults);
    EXPECT_EQ(ui.dialogs().size(), 1u);
}

TEST_F(SettingsSave, NothingWrittenLeavesTheFileInUseNamed) {
    const std::string existing = (folder / "old.def").string();
    ASSERT_TRUE(write_file_atomically(existing, "kept"));
    struct Case {
        const char* what;
        std::string path;
        bool answer_no;
    };
    // An empty path cancels the dialog; choosing the existing file asks whether to overwrite it,
    // and the queued No declines.
    for (const Case& c : {Case{"cancelled dialog", "", false}, Case{"No to overwriting", existing, true}}) {
        SCOPED_TRACE(c.what);
        ui.queue_path(c.path);
        if (c.answer_no) ui.queue_answer(MsgAnswer::No);
        store->Dlg_File = "before";
        store->Save_Request = true;
        save_if_requested(*store, ui, SettingsFileKind::Defaults);
        EXPECT_EQ(store->Settings_File, "in-use.def");
        EXPECT_FALSE(store->Save_Request);
        EXPECT_EQ(testing::read_text(existing), "kept");
        // The queued No was consumed, so the overwrite question was asked.
        EXPECT_TRUE(ui.answers_used_up());
    }
    EXPECT_EQ(store->Dlg_File, existing);  // the dialog's answer, not the proposal
    EXPECT_FALSE(file_exists(folder / "in-use.def"));
}

TEST_F(SettingsSave, TheSettingsFileIsWrittenWithoutRenamingTheFileInUse) {
    const std::string chosen = (folder / "new.set").string();
    ui.queue_path(chosen);
    store->Save_Request = true;
    save_if_requested(*store, ui, SettingsFileKind::Settings);
    EXPECT_EQ(ui.dialogs().at(0).filter, "Setting Files (*.set)|*.set|All Files (*.*)|*.*|");
    // A written settings file has 183 CRLF lines.
    EXPECT_EQ(testing::crlf_lines(testing::read_text(chosen)).size(), 183u);
    EXPECT_EQ(store->Settings_File, "in-use.def");
}

TEST_F(SettingsSave, ARefusedTakeDropsTheRequest) {
    store->Save_Request = true;
    // refuse_take clears the request, so no dialog opens.
    refuse_take(*store);
    save_if_requested(*store, ui, SettingsFileKind::Defaults);
    EXPECT_TRUE(ui.dialogs().empty());
}

TEST_F(SettingsSave, WithoutAFileInUseTheDialogStartsInTheWorkingFolder) {
    store->Settings_File_Path.clear();
    store->Start_Dir = folder.string();
    // The empty answer cancels, so only the dialog's start folder is checked.
    ui.queue_path("");
    save_settings_as(*store, ui, SettingsFileKind::Settings);
    EXPECT_EQ(ui.dialogs().at(0).start_folder, folder.string());
}

}  // namespace
}  // namespace tarvik
