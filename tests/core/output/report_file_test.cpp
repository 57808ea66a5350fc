// The report file: its bytes, the name offered, the overwrite question and
// the failures that must not pass for a saved report.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/base/file_io.h"
#include "core/output/report_file.h"
#include "core/support/file_size_limit.h"
#include "core/support/temp_folder_test.h"
#include "forms/scripted_ui.h"
#include "report_fixture.h"

namespace tarvik {
namespace {

// Each test gets the fixture's temporary folder, addressed through path() and folder_, and a store
// as handed over to Step 4. It also gets a ScriptedUi that replays queued answers and paths and
// records every message and dialog it was asked to show.
class ReportFile : public testing::TempFolderTest {
protected:
    std::unique_ptr<DataStore> store = testing::handed_over_store();
    ScriptedUi ui;
};

// The whole text is saved as one double-quoted field followed by CR LF, with its inner CRs kept:
// "A\rB\r" becomes "A\rB\r" in quotes, then \r\n.
TEST_F(ReportFile, TheTextIsOneQuotedFieldEndedByCrLf) {
    store->Output_Text = "A\rB\r";
    EXPECT_EQ(Save_Output_Text(*store, ui, path("r.txt")), SaveResult::Written);
    EXPECT_EQ(read_file(path("r.txt")), "\"A\rB\r\"\r\n");
    // A quote inside would end the field early.
    store->Output_Text = "name \"7\"\r";
    // r.txt exists from the first save, so a Yes is queued for the overwrite question.
    ui.queue_answer(MsgAnswer::Yes);
    EXPECT_EQ(Save_Output_Text(*store, ui, path("r.txt")), SaveResult::Written);
    EXPECT_EQ(read_file(path("r.txt")), "\"name '7'\r\"\r\n");
}

// Answering No returns Kept and leaves the old bytes untouched. The question has Yes and No
// buttons, a question icon, default button 2 and an empty title.
TEST_F(ReportFile, AnExistingFileIsReplacedOnlyAfterYes) {
    ASSERT_TRUE(write_file_atomically(path("r.txt"), "old"));
    store->Output_Text = "new\r";
    ui.queue_answer(MsgAnswer::No);
    EXPECT_EQ(Save_Output_Text(*store, ui, path("r.txt")), SaveResult::Kept);
    EXPECT_EQ(read_file(path("r.txt")), "old");
    const MessageRequest& asked = ui.messages().back().request;
    EXPECT_EQ(asked.text, "Overwrite existing file?");
    EXPECT_EQ(asked.buttons, MsgButtons::YesNo);
    EXPECT_EQ(asked.icon, MsgIcon::Question);
    EXPECT_EQ(asked.default_button, 2);
    EXPECT_EQ(asked.title, "");
}

TEST_F(ReportFile, SaveAsOffersTheSuffixedNameInTheDataFolder) {
    struct Case {
        const char* data_file;
        const char* offered;
    };
    const Case cases[] = {{"abc.csv", "abc_X_t10-t50.txt"}, {"abc.XL", "abc_X_t10-t50.txt"},
                          {"abcdefg", "abc_X_t10-t50.txt"}};
    // The rejection flags and the selection are fixed here so that every case expects the same
    // suffix.
    store->Manual_Rej = 0;
    store->MinMax_Applied = 1;
    store->Sel_Start = 10;
    store->Sel_End = 50;
    store->Data_Dir = folder_.string();
    for (const Case& c : cases) {
        store->Data_File = c.data_file;
        // An empty path answers the dialog as cancelled, so nothing is written and only the
        // recorded request is inspected.
        ui.queue_path("");
        save_report_as(*store, ui);
        EXPECT_EQ(ui.dialogs().back().file_name, c.offered);
    }
    const FileDialogRequest& dialog = ui.dialogs().back();
    EXPECT_EQ(dialog.filter, "All Files (*.*)|*.*|Tab delimited text files (*.txt)|*.txt");
    EXPECT_EQ(dialog.filter_index, 2);
    EXPECT_EQ(dialog.start_folder, folder_.string());
}

// Cancelling shows no message, leaves the earlier Dlg_File in place and creates no file.
TEST_F(ReportFile, CancelWritesAndSaysNothingAndKeepsTheLastPath) {
    store->Dlg_File = "earlier.txt";
    ui.queue_path("");
    save_report_as(*store, ui);
    EXPECT_TRUE(ui.messages().empty());
    EXPECT_EQ(store->Dlg_File, "earlier.txt");
    EXPECT_TRUE(std::filesystem::is_empty(folder_));
}

// A target inside a folder that does not exist still becomes Dlg_File. It gives exactly one
// exclamation message naming the path twice, separated by two CRs, and the missing folder is not
// created.
TEST_F(ReportFile, AFailedWriteIsReportedAndLeavesNoFile) {
    store->Output_Text = "A\r";
    const std::string unwritable = path("missing-folder/r.txt");
    ui.queue_path(unwritable);
    save_report_as(*store, ui);
    EXPECT_EQ(store->Dlg_File, unwritable);
    ASSERT_EQ(ui.message_texts(), std::vector<std::string>{"Error occurred while trying to save file: " + unwritable +
                                                           "\r\r" + unwritable + ": no such folder."});
    EXPECT_EQ(ui.messages()[0].request.icon, MsgIcon::Exclamation);
    EXPECT_FALSE(std::filesystem::exists(folder_ / "missing-folder"));

    // A following save to a valid path succeeds with no new message, so the failure left nothing
    // that blocks later saves.
    ui.queue_path(path("r.txt"));
    save_report_as(*store, ui);
    EXPECT_EQ(read_file(path("r.txt")), "\"A\r\"\r\n");
    EXPECT_EQ(ui.messages().size(), 1u);
}

// Under a 4096-byte file size limit the 64 KiB write fails. The old file must remain byte for byte
// and the folder must hold only r.txt, so no temporary file may be left behind.
TEST_F(ReportFile, ASaveCutShortKeepsTheOldReportWholeAndLeavesNoTemporary) {
    const std::string old = "\"old report\r\"\r\n";
    ASSERT_TRUE(write_file_atomically(path("r.txt"), old));
    store->Output_Text = std::string(64 * 1024, 'x');  // far beyond the limit
    // The lambda gets its own ScriptedUi that answers Yes to the overwrite question. The expected
    // result 1 stands for the lambda returning true, meaning the save reported Failed.
    const int result = testing::result_with_file_size_limit(4096, [&] {
        ScriptedUi child_ui;
        child_ui.queue_answer(MsgAnswer::Yes);
        return Save_Output_Text(*store, child_ui, path("r.txt")) == SaveResult::Failed;
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(read_file(path("r.txt")), old);
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder_)) names.push_back(entry.path().filename());
    EXPECT_EQ(names, std::vector<std::string>{"r.txt"});
}

}  // namespace
}  // namespace tarvik
