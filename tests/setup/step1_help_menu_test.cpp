// The Help menu of Step 1: every item reaches its document, the web page or
// the help window through the Ui, in every mode.

#include <string>
#include <vector>

#include "common/help_documents.h"
#include "core/store/data_store.h"
#include "core/base/file_io.h"
#include "core/base/paths.h"
#include "setup/frm_help1.h"
#include "step1_fixture.h"

namespace tarvik {
namespace {

using Step1HelpMenu = testing::Step1Test;

// Items 2 to 7 name documents in the program folder and item 9 names the home page. Each click
// must add its target to the Ui's opened documents in the order of the clicks, and none of them
// may open a message or the help window.
TEST_F(Step1HelpMenu, DocumentItemsOpenTheProgramFoldersDocumentsAndTheWebPage) {
    frm1_Settings& step1 = start(0);
    const std::vector<std::pair<int, std::string>> items = {
        {2, join_path(store->Prog_Dir, "tvk-steps.pdf")},
        {3, join_path(store->Prog_Dir, "Intro-to-Tarvik-H.pdf")},
        {4, join_path(store->Prog_Dir, "tvk-files.pdf")},
        {5, join_path(store->Prog_Dir, "Example-files-for-Tarvik.pdf")},
        {6, join_path(store->Prog_Dir, "tvk-equ-01.pdf")},
        {7, join_path(store->Prog_Dir, "tvk-out.pdf")},
        {9, std::string(kHomepage)},
    };
    std::vector<std::string> expected;
    for (const auto& [item, document] : items) {
        step1.hlp1Item(item).click();
        expected.push_back(document);
    }
    // The separator is clicked last, so anything it opened would show as an extra entry at the end
    // of the list compared below.
    step1.hlp1Item(8).click();  // the separator does nothing
    // Comparing the whole list catches a missing, extra or reordered document in one check.
    EXPECT_EQ(ui.opened_documents(), expected);
    EXPECT_TRUE(ui.messages().empty());
    EXPECT_FALSE(forms.is_loaded<frmHelp1>());
}

// Items 1 and 10 go through the help window instead, which reads Help_Mode to know what to show: 1
// for the read-me text, 9 for About.
TEST_F(Step1HelpMenu, ReadMeAndAboutOpenTheHelpWindowInEveryMode) {
    for (int method : {0, 1, 3}) {
        SCOPED_TRACE(method);
        start_up(method);
        // The read-me is written before Step 1 is built. Its text, CRLF included, must come back
        // unchanged in Help_Text.
        ASSERT_TRUE(write_file_atomically(join_path(store->Prog_Dir, kReadMeFileName), "Read me first.\r\n"));
        frm1_Settings& step1 = show_new_step1();

        step1.hlp1Item(1).click();
        settle();
        EXPECT_EQ(store->Help_Mode, 1);
        EXPECT_EQ(store->Help_Text, "Read me first.\r\n");
        ASSERT_TRUE(forms.is_loaded<frmHelp1>());
        // The read-me window is unloaded first, so the About check sees a newly loaded help window
        // and not the one still open.
        forms.get<frmHelp1>().unload();
        settle();

        // The about box shows the trace-element panel's version line whatever the mode.
        step1.hlp1Item(10).click();
        settle();
        EXPECT_EQ(store->Help_Mode, 9);
        EXPECT_EQ(store->Help_Version, "version beta H03.  -  18 April 2009");
        ASSERT_TRUE(forms.is_loaded<frmHelp1>());
        EXPECT_TRUE(forms.get<frmHelp1>().visible());
        EXPECT_TRUE(step1.visible());
        forms.get<frmHelp1>().unload();
        settle();
    }
    EXPECT_TRUE(ui.messages().empty());
}

}  // namespace
}  // namespace tarvik
