// Every writer of the program under a file-size limit, as on a full disk:
// the save fails with its own message and, on a line of its own, the file
// and the system's reason; the old file stays whole and no temporary file
// is left.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/base/file_io.h"
#include "core/exports/results_text.h"
#include "core/exports/upb_results_fixture.h"
#include "core/files/load_messages.h"
#include "core/files/settings_file.h"
#include "core/output/quick_results.h"
#include "core/output/report_file.h"
#include "core/output/report_fixture.h"
#include "core/startup/start_up.h"
#include "core/support/file_size_limit.h"
#include "core/support/quick_results_failure.h"
#include "core/support/temp_folder_test.h"
#include "forms/scripted_ui.h"

namespace tarvik {
namespace {

using testing::kQuickResultsFailure;

namespace fs = std::filesystem;

// The old content is 10 bytes. Every case seeds its file with it and expects it back unchanged
// after the failed save.
constexpr const char* kOld = "precious\r\n";
// The expected message ends with this text, after the file path.
constexpr const char* kTooLarge = ": the file would be larger than the file-size limit allows.";

using WriteFailures = testing::TempFolderTest;

// For each writer, the test seeds the target, runs the save under a 32-byte file-size limit and
// checks three things: that the last message shown is the expected one, that the old content is
// still in the file, and that the folder listing has not changed.
TEST_F(WriteFailures, EveryWriterTellsWhyAndKeepsTheOldFile) {
    struct Case {
        const char* what;
        fs::path file;  // holds kOld before the save
        // Runs one save against a fresh ScriptedUi, queuing beforehand any answers or paths the
        // save will ask for.
        std::function<void(ScriptedUi&)> save;
        std::string message;  // the writer's own text, before the reason
    };
    const fs::path kit = TARVIK_STARTKIT_DIR;
    const fs::path settings = folder_ / "a.set", defaults = folder_ / "a.def", report = folder_ / "run7.txt";
    const fs::path quick = folder_ / kQuickResultsFile, summary = folder_ / kSummaryFile;
    // This path lies inside folder_/config, the folder the start-path case sets as
    // XDG_CONFIG_HOME, so the save lands here.
    const fs::path start_path = folder_ / "config" / "tarvik" / kStartPathName;
    const std::string quick_failure = kQuickResultsFailure;
    // The kit's file read, then saved over the old file.
    auto settings_save = [&kit](const char* kit_file, const fs::path& target, bool defaults) {
        // The closure captures by value because it runs after settings_save has returned, when
        // kit_file, target and defaults would otherwise be gone.
        return [=](ScriptedUi& ui) {
            auto store = std::make_unique<DataStore>();
            const std::string read = (kit / kit_file).string();
            defaults ? Load_Defaults_UP(*store, ui, read) : Load_Settings_IS(*store, ui, read);
            // Dlg_File is set to the target so the save goes over the seeded file rather than over
            // the kit file that was read.
            store->Dlg_File = target.string();
            ui.queue_answer(MsgAnswer::Yes);
            defaults ? Save_Defaults_UP(*store, ui, "") : Save_Settings_IS(*store, ui, "");
        };
    };
    const Case cases[] = {
        {"settings file", settings, settings_save("Tarvik-default-h.set", settings, false), kSaveFailed},
        {"defaults file", defaults, settings_save("Tarvik-default-UPb.def", defaults, true), kSaveFailed},
        {"report", report,
         [&](ScriptedUi& ui) {
             auto store = testing::handed_over_store();
             // 4096 characters are far over the 32-byte limit, so the write must fail.
             store->Output_Text = std::string(4096, 'r');
             ui.queue_path(report.string());
             ui.queue_answer(MsgAnswer::Yes);
             save_report_as(*store, ui);
         },
         "Error occurred while trying to save file: " + report.string()},
        {"quick results", quick,
         [&](ScriptedUi& ui) {
             auto store = testing::handed_over_store();
             // Data_Dir puts the quick-results file in the test folder, where it was seeded.
             store->Data_Dir = folder_.string();
             Append_Quick_Results(*store, ui);
         },
         quick_failure},
        {"summary", summary,
         [&](ScriptedUi& ui) {
             auto store = testing::upb_results_store();
             store->Data_Dir = folder_.string();
             Results_Button_Click(*store, ui, ResultsButton::Append, {"0 / 5", 3.0});
         },
         "Error occurred while trying to save file: " + summary.string()},
        {"start path", start_path,
         [&](ScriptedUi& ui) {
             ::setenv("XDG_CONFIG_HOME", (folder_ / "config").c_str(), 1);
             // A 200-character path makes the saved content larger than the 32-byte limit.
             Save_Start_Path(ui, folder_ / "prog", "/lab/" + std::string(200, 'k'));
         },
         kSaveFailed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The start-path case needs config/tarvik to exist before it can be seeded.
        fs::create_directories(c.file.parent_path());
        // The file is seeded before the size limit applies. If seeding fails, the checks below
        // would mean nothing.
        ASSERT_TRUE(write_file_atomically(c.file, kOld));
        // Compared at the end, this listing shows that no temporary file was left behind.
        const std::vector<std::string> before = names_inside();
        // For example, the report case expects its own message naming run7.txt, then two carriage
        // returns, then the path again and kTooLarge.
        const std::string expected = c.message + "\r\r" + c.file.string() + kTooLarge;
        const int result = testing::result_with_file_size_limit(32, [&] {
            ScriptedUi ui;
            c.save(ui);
            const std::vector<std::string> shown = ui.message_texts();
            // Only the last message is compared, so messages shown earlier in the save do not
            // matter.
            return !shown.empty() && shown.back() == expected;
        });
        // A result of 1 is taken as the check inside the lambda having passed. The expected text
        // is printed on failure.
        EXPECT_EQ(result, 1) << expected;
        EXPECT_EQ(read_file(c.file), kOld);
        EXPECT_EQ(names_inside(), before);
    }
}

}  // namespace
}  // namespace tarvik
