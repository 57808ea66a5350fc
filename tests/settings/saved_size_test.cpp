// What the settings windows save they can read back: a comment pasted into
// the comment box that makes the file exactly as large as its kind can be
// is saved and read back as pasted. One byte more is refused by the box with
// a message naming the limit; where another box makes the file larger, Save
// As refuses it with a message naming the file and the limit, and nothing
// is written.

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/base/file_io.h"
#include "core/files/load_messages.h"
#include "settings/frm_set_is.h"
#include "settings/frm_set_up.h"
#include "settings/settings_fixture.h"

namespace tarvik {
namespace {

namespace fs = std::filesystem;

class SavedSize : public testing::SettingsDialogTest {
protected:
    // The dialog's comment box given `comment` as a user pastes it through
    // the clipboard over what it held.
    template <typename Dialog>
    Dialog& paste(const std::function<void()>& open_dialog, const std::string& comment) {
        open_dialog();
        settle();
        Dialog& dialog = forms.get<Dialog>();
        QWidget& box = *dialog.txtComments.widget();
        QApplication::clipboard()->setText(QString::fromStdString(comment));
        box.setFocus(Qt::MouseFocusReason);
        for (const QKeySequence::StandardKey key : {QKeySequence::SelectAll, QKeySequence::Paste}) {
            const QKeyCombination keys = QKeySequence(key)[0];
            QKeyEvent press(QEvent::KeyPress, keys.key(), keys.keyboardModifiers());
            QApplication::sendEvent(&box, &press);
        }
        return dialog;
    }

    // `keys` typed at the end of the comment: the box's text after them.
    static std::string type_at_end(TextArea& comments, const std::string& keys) {
        QWidget& box = *comments.widget();
        QKeyEvent end(QEvent::KeyPress, Qt::Key_End, Qt::ControlModifier);
        QApplication::sendEvent(&box, &end);
        for (const char key : keys) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(QChar(key)));
            QApplication::sendEvent(&box, &press);
        }
        return comments.text();
    }

    // The comment pasted, `typed` added to the abbreviation box, then Save As to `path`.
    template <typename Dialog>
    void paste_and_save(const std::function<void()>& open_dialog, const std::string& comment, const fs::path& path,
                        const std::string& typed = "") {
        Dialog& dialog = paste<Dialog>(open_dialog, comment);
        ASSERT_EQ(dialog.txtComments.text().size(), comment.size());
        dialog.txtAbbrSTD.set_text(dialog.txtAbbrSTD.text() + typed);
        ui.queue_path(path.string());
        dialog.cmdSaveAs.click();
        settle();
    }

    // A text of `size` bytes in lines of 80, as a user pastes a long note.
    static std::string pasted_text(std::size_t size) {
        std::string text;
        while (text.size() < size) text += text.size() % 81 == 80 ? '\n' : 'c';
        return text;
    }

    // The messages shown since `shown` were.
    std::vector<std::string> messages_since(std::size_t shown) const {
        const std::vector<std::string> all = messages();
        return {all.begin() + static_cast<std::ptrdiff_t>(shown), all.end()};
    }

    // A comment that makes the file exactly 1 MB, the kind's limit, is saved
    // and read back as pasted. One a byte longer is refused by the box with
    // its message, which keeps its text, and so is a letter typed at its
    // end; the longest with a letter typed into another box is refused by
    // Save As, and nothing is written.
    // The dialog is opened by `open`; `read_back` reads the comment of a
    // saved file as the program loads it.
    template <typename Dialog>
    void check_limit(const std::function<void()>& open, const std::function<std::string(const fs::path&)>& read_back,
                     const std::string& ending, const std::string& box_refusal, const std::string& save_refusal) {
        // The size of the file around its comment, as saved.
        const fs::path probe = folder_ / ("probe" + ending);
        paste_and_save<Dialog>(open, "short", probe);
        ASSERT_TRUE(fs::exists(probe));
        const std::uintmax_t around = fs::file_size(probe) - 5;

        const fs::path largest = folder_ / ("largest" + ending);
        const std::string longest = pasted_text(1'000'000 - around);
        std::size_t shown = ui.messages().size();
        paste_and_save<Dialog>(open, longest, largest);
        EXPECT_EQ(messages_since(shown), std::vector<std::string>{});
        EXPECT_EQ(fs::file_size(largest), 1'000'000u);
        // Its line breaks read back as blanks.
        std::string read_as = longest;
        std::replace(read_as.begin(), read_as.end(), '\n', ' ');
        EXPECT_TRUE(read_back(largest) == read_as);

        shown = ui.messages().size();
        EXPECT_TRUE(paste<Dialog>(open, longest + "c").txtComments.text() == longest);
        EXPECT_EQ(messages_since(shown), std::vector<std::string>{box_refusal});
        // A letter typed at the end of the full box: refused as well.
        shown = ui.messages().size();
        EXPECT_TRUE(type_at_end(forms.get<Dialog>().txtComments, "x") == longest);
        EXPECT_EQ(messages_since(shown),
                  std::vector<std::string>{box_refusal.substr(0, box_refusal.find("The comments can take")) +
                                           "The comments can take 0 more bytes, the text has 1."});

        const fs::path refused = folder_ / ("refused" + ending);
        shown = ui.messages().size();
        paste_and_save<Dialog>(open, longest, refused, "x");
        EXPECT_EQ(messages_since(shown),
                  std::vector<std::string>{std::string(kSaveFailed) + "\r\r" + refused.string() + save_refusal});
        EXPECT_FALSE(fs::exists(refused));
    }
};

TEST_F(SavedSize, TheSettingFilesCommentUpToItsLimitIsSavedAndOneByteMoreIsRefused) {
    start_with_settings();
    check_limit<frm_SetIS>(
        [this] { windows.open_internal_standards_from_step1(); },
        [this](const fs::path& path) {
            auto read = std::make_unique<DataStore>();
            return Load_Settings_IS(*read, ui, path.string()) ? read->setComments_IS.text() : "(not read)";
        },
        ".set",
        "The text was not added to the comments: with it, the file would be larger than a Setting File can be (at "
        "most 1 MB). The comments can take 997352 more bytes, the text has 997353.",
        ": the file would be larger than a Setting File can be (at most 1 MB).");
}

TEST_F(SavedSize, TheDefaultFilesCommentUpToItsLimitIsSavedAndOneByteMoreIsRefused) {
    start_with_defaults(1);
    check_limit<frm_SetUP>(
        [this] { windows.open_upb_defaults(); },
        [this](const fs::path& path) {
            auto read = std::make_unique<DataStore>();
            return Load_Defaults_UP(*read, ui, path.string()) ? read->setComments.text() : "(not read)";
        },
        ".def",
        "The text was not added to the comments: with it, the file would be larger than a Default File can be (at "
        "most 1 MB). The comments can take 997953 more bytes, the text has 997954.",
        ": the file would be larger than a Default File can be (at most 1 MB).");
}

// A line without a break pasted through the clipboard: 1 MB, more than the
// file can hold beside its other lines, is refused whole with the message,
// and the box keeps the kit's comment; 200 kB is taken and shown wrapped
// within the box, and Save As writes it byte for byte as the file's last
// line.
TEST_F(SavedSize, ALinePastedWithoutABreakIsTakenWhereTheFileHoldsItAndRefusedWhereItDoesNot) {
    start_with_settings();
    const auto open = [this] { windows.open_internal_standards_from_step1(); };
    const std::string kit_comment =
        "TARVIK start kit: LA-ICP-MS trace elements with Ca43 as internal standard, calibrated on NIST SRM 610 (see "
        "README.md)";

    std::size_t shown = ui.messages().size();
    EXPECT_EQ(paste<frm_SetIS>(open, std::string(1'000'000, '7')).txtComments.text(), kit_comment);
    EXPECT_EQ(messages_since(shown),
              std::vector<std::string>{"The text was not added to the comments: with it, the file would be larger "
                                       "than a Setting File can be (at most 1 MB). The comments can take 997352 more "
                                       "bytes, the text has 1000000."});

    const std::string line(200'000, '7');
    const fs::path saved = folder_ / "one-line.set";
    shown = ui.messages().size();
    frm_SetIS& dialog = paste<frm_SetIS>(open, line);
    look_at(dialog, "frm_SetIS-comments-a-line-of-200kB");
    ui.queue_path(saved.string());
    dialog.cmdSaveAs.click();
    settle();
    EXPECT_EQ(messages_since(shown), std::vector<std::string>{});
    const std::string bytes = read_file(saved.string()).value_or("");
    EXPECT_EQ(bytes.size(), 2648u + 200'000u);
    EXPECT_TRUE(bytes.ends_with("\r\n\"" + line + "\",\"setComments_IS\"\r\n"));
}

}  // namespace
}  // namespace tarvik
