// The Help menu of Step 1 and the help window: documents opened from the
// program folder, the read-me text, the about box with its citation, and
// the interval-marking panel. Each layout is also saved as a picture (in
// the build's picture folder) to be looked at.

#include "setup/help_menu.h"

#include <QFontMetrics>
#include <QLabel>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "common/help_documents.h"
#include "core/base/file_io.h"
#include "core/base/paths.h"
#include "core/store/data_store.h"
#include "core/support/temp_folder_test.h"
#include "forms/forms_fixture.h"
#include "forms/host_fonts.h"
#include "setup/frm_help1.h"

namespace tarvik {
namespace {

constexpr const char* kVersionLine = "version beta H03.  -  18 April 2009";

// The help window takes its height when it loads, before the desktop has
// framed it, so its outer height may exceed the one set by the frame.
constexpr double kFrameTwips = 75;

class HelpMenu : public testing::FormsTest {
protected:
    HelpMenu() { store->Prog_Dir = TARVIK_PROGRAM_DIR; }

    void run(int item) {
        run_help_item(forms.program(), item, kVersionLine);
        settle();
    }
    frmHelp1& help() { return forms.get<frmHelp1>(); }

    // Every shown label of the container shows its whole caption inside it.
    static void expect_captions_fit(const std::vector<const Label*>& labels, const Control& container) {
        if (!testing::host_fonts_measure_text()) return;
        for (const Label* label : labels) {
            const auto* widget = static_cast<const QLabel*>(label->widget());
            EXPECT_LE(widget->heightForWidth(widget->width()), widget->height()) << label->caption();
            EXPECT_LE(label->left() + label->width(), container.width()) << label->caption();
            EXPECT_LE(label->top() + label->height(), container.height()) << label->caption();
        }
    }
};

TEST_F(HelpMenu, DocumentItemsOpenTheirDocumentsOfTheProgramFolderAndNineTheWebPage) {
    // Every item but the two that show the help window; 8 is the separator.
    for (int item : {0, 2, 3, 4, 5, 6, 7, 8, 9, 11}) run(item);
    const std::vector<std::string> expected = {
        join_path(TARVIK_PROGRAM_DIR, "tvk-steps.pdf"),
        join_path(TARVIK_PROGRAM_DIR, "Intro-to-Tarvik-H.pdf"),
        join_path(TARVIK_PROGRAM_DIR, "tvk-files.pdf"),
        join_path(TARVIK_PROGRAM_DIR, "Example-files-for-Tarvik.pdf"),
        join_path(TARVIK_PROGRAM_DIR, "tvk-equ-01.pdf"),
        join_path(TARVIK_PROGRAM_DIR, "tvk-out.pdf"),
        std::string(kHomepage),
    };
    EXPECT_EQ(ui.opened_documents(), expected);
    for (std::size_t i = 0; i + 1 < expected.size(); ++i) EXPECT_TRUE(file_exists(expected[i])) << expected[i];
    EXPECT_TRUE(ui.messages().empty());
    EXPECT_FALSE(forms.is_loaded<frmHelp1>());
}

TEST_F(HelpMenu, ReadMeShowsTheProgramFolderTextInAFixedPitchScrolledBox) {
    run(1);
    ASSERT_TRUE(forms.is_loaded<frmHelp1>());
    frmHelp1& w = help();
    const std::string text = read_file(join_path(TARVIK_PROGRAM_DIR, kReadMeFileName)).value_or("?");
    EXPECT_EQ(store->Help_Mode, 1);
    EXPECT_EQ(store->Help_Text, text);
    EXPECT_TRUE(w.visible());
    EXPECT_EQ(w.caption(), "TARVIK  -  Help");
    EXPECT_TRUE(w.txt1.visible());
    EXPECT_FALSE(w.pictAbout.visible());
    EXPECT_FALSE(w.pictMarking.visible());
    EXPECT_EQ(w.txt1.text(), text);
    // Every character of the text as wide as the others, so its columns line
    // up, whatever the desktop says of the font's pitch.
    const QFontMetrics metrics(w.txt1.widget()->font());
    std::set<char> characters;
    for (char c : text) {
        if (c >= ' ' && c <= '~') characters.insert(c);
    }
    ASSERT_GT(characters.size(), 40u);
    const int advance = metrics.horizontalAdvance(QChar('M'));
    for (char c : characters) EXPECT_EQ(metrics.horizontalAdvance(QChar(c)), advance) << "'" << c << "'";
    EXPECT_NEAR(w.height(), 6615, kFrameTwips);
    EXPECT_TRUE(ui.messages().empty());
    save_picture(w, "read-me");
}

// A read-me that is missing, or larger than a help text can be (1 MB), gives
// the message naming the old file name, the reason on its last line.
TEST_F(HelpMenu, AReadMeThatCannotBeReadGivesTheMessageWithTheReasonAndShowsNoWindow) {
    const testing::TempFolder program_folder;
    store->Prog_Dir = program_folder.path().string();
    store->Help_Text = "kept";
    const std::string message =
        "Error occurred while trying to load a help file. Maybe the start directory (where the TARVIK.EXE is) does "
        "not contain the following file: \r\rtvk-red-me.txt\r\rThe program is able to run, just the Help will be "
        "incomplete.\r\r";
    const std::string too_large = std::string(1'000'001, 'x');
    for (const auto& [content, reason] :
         {std::pair<const std::string*, std::string>{nullptr, "The file does not exist."},
          {&too_large, "The file is larger than the read-me text can be (at most 1 MB)."}}) {
        if (content) {
            ASSERT_TRUE(write_file_atomically(program_folder.path() / "tvk-read-me.riz", *content));
        }
        ui = ScriptedUi();
        run(1);
        ASSERT_EQ(ui.messages().size(), 1u);
        const MessageRequest& box = ui.messages().front().request;
        EXPECT_EQ(box.text, message + reason);
        EXPECT_EQ(box.title, "TARVIK");
        EXPECT_EQ(box.icon, MsgIcon::Exclamation);
        EXPECT_EQ(box.buttons, MsgButtons::Ok);
        EXPECT_EQ(store->Help_Text, "kept");
        EXPECT_FALSE(forms.is_loaded<frmHelp1>());
    }
}

TEST_F(HelpMenu, AboutShowsTheVersionLineItIsGivenAndTheCitation) {
    store->Method = 1;  // the trace-element panel's line whatever the mode
    run(10);
    frmHelp1& w = help();
    EXPECT_EQ(store->Help_Mode, 9);
    EXPECT_EQ(store->Help_Version, kVersionLine);
    EXPECT_TRUE(w.pictAbout.visible());
    EXPECT_FALSE(w.txt1.visible());
    EXPECT_EQ(w.lblRizsa(6).caption(), kVersionLine);
    EXPECT_EQ(w.lblRizsa(4).caption(), std::string(kHomepage));
    EXPECT_NE(w.lblRizsa(2).caption().find("TARVIK"), std::string::npos);
    EXPECT_EQ(w.pictAbout.back_colour(), (Rgb{255, 255, 192}));
    EXPECT_NEAR(w.height(), 6045, kFrameTwips);
    std::vector<const Label*> lines;
    w.lblRizsa.for_each([&](int, const Label& label) { lines.push_back(&label); });
    expect_captions_fit(lines, w.pictAbout);
    EXPECT_LE(w.cmdCopy.top() + w.cmdCopy.height(), w.pictAbout.height());
    save_picture(w, "about");
}

TEST_F(HelpMenu, CopyCitationReplacesTheTextBufferAndTheClipboard) {
    run(10);
    store->Output_Text = "an earlier export";
    ui.clipboard_set_text("something else");
    help().cmdCopy.click();
    const std::string citation = help().lblRizsa(2).caption();
    EXPECT_EQ(store->Output_Text, citation);
    EXPECT_EQ(ui.clipboard_text(), citation);
}

TEST_F(HelpMenu, ShowingTheOpenWindowAgainKeepsItsLayoutAndCloseUnloadsIt) {
    run(1);
    run(10);
    EXPECT_EQ(store->Help_Mode, 9);
    EXPECT_TRUE(help().txt1.visible());
    EXPECT_FALSE(help().pictAbout.visible());
    help().cmdClose.click();
    settle();
    EXPECT_FALSE(forms.is_loaded<frmHelp1>());
    run(10);
    EXPECT_TRUE(help().pictAbout.visible());
}

TEST_F(HelpMenu, ModeTwentyExplainsTheMarkingOfIntervals) {
    store->Help_Mode = 20;
    frmHelp1& w = help();
    w.show();
    settle();
    EXPECT_TRUE(w.pictMarking.visible());
    EXPECT_FALSE(w.txt1.visible());
    EXPECT_FALSE(w.pictAbout.visible());
    EXPECT_NE(w.lblMarking.caption().find("[Shift] left and right mouse clicks"), std::string::npos);
    EXPECT_NEAR(w.height(), 4590, kFrameTwips);
    expect_captions_fit({&w.lblMarkingTitle, &w.lblMarking}, w.pictMarking);
    save_picture(w, "marking");
}

}  // namespace
}  // namespace tarvik
