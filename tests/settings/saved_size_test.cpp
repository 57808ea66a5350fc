// What the settings windows save they can read back: a comment pasted into
// the comment box that makes the file exactly as large as its kind can be
// is saved and read back as pasted; one byte more is refused by Save As
// with a message naming the file and the limit, and nothing is written.

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/files/load_messages.h"
#include "settings/frm_set_is.h"
#include "settings/frm_set_up.h"
#include "settings/settings_fixture.h"

namespace tarvik {
namespace {

namespace fs = std::filesystem;

class SavedSize : public testing::SettingsDialogTest {
protected:
    // The dialog's comment box given `comment` as a user pastes it over
    // what it held, then Save As to `path`.
    template <typename Dialog>
    void paste_and_save(const std::function<void()>& open_dialog, const std::string& comment, const fs::path& path) {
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
        ASSERT_EQ(dialog.txtComments.text().size(), comment.size());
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

    // Saves through `save` a comment that makes the file exactly 1 MB, the
    // kind's limit, and one a byte longer; `read_back` reads the comment of
    // a saved file as the program loads it.
    void check_limit(const std::function<void(const std::string& comment, const fs::path& path)>& save,
                     const std::function<std::string(const fs::path& path)>& read_back, const std::string& ending,
                     const std::string& refusal) {
        // The size of the file around its comment, as saved.
        const fs::path probe = folder_ / ("probe" + ending);
        save("short", probe);
        ASSERT_TRUE(fs::exists(probe));
        const std::uintmax_t around = fs::file_size(probe) - 5;

        const fs::path largest = folder_ / ("largest" + ending);
        const std::string longest = pasted_text(1'000'000 - around);
        std::size_t shown = ui.messages().size();
        save(longest, largest);
        EXPECT_EQ(messages_since(shown), std::vector<std::string>{});
        EXPECT_EQ(fs::file_size(largest), 1'000'000u);
        // Its line breaks read back as blanks.
        std::string read_as = longest;
        std::replace(read_as.begin(), read_as.end(), '\n', ' ');
        EXPECT_TRUE(read_back(largest) == read_as);

        const fs::path refused = folder_ / ("refused" + ending);
        shown = ui.messages().size();
        save(longest + "c", refused);
        EXPECT_EQ(messages_since(shown),
                  std::vector<std::string>{std::string(kSaveFailed) + "\r\r" + refused.string() + refusal});
        EXPECT_FALSE(fs::exists(refused));
    }
};

TEST_F(SavedSize, TheSettingFilesCommentUpToItsLimitIsSavedAndOneByteMoreIsRefused) {
    start_with_settings();
    check_limit(
        [&](const std::string& comment, const fs::path& path) {
            paste_and_save<frm_SetIS>([&] { windows.open_internal_standards_from_step1(); }, comment, path);
        },
        [&](const fs::path& path) {
            auto read = std::make_unique<DataStore>();
            return Load_Settings_IS(*read, ui, path.string()) ? read->setComments_IS.text() : "(not read)";
        },
        ".set", ": the file would be larger than a Setting File can be (at most 1 MB).");
}

TEST_F(SavedSize, TheDefaultFilesCommentUpToItsLimitIsSavedAndOneByteMoreIsRefused) {
    start_with_defaults(1);
    check_limit(
        [&](const std::string& comment, const fs::path& path) {
            paste_and_save<frm_SetUP>([&] { windows.open_upb_defaults(); }, comment, path);
        },
        [&](const fs::path& path) {
            auto read = std::make_unique<DataStore>();
            return Load_Defaults_UP(*read, ui, path.string()) ? read->setComments.text() : "(not read)";
        },
        ".def", ": the file would be larger than a Default File can be (at most 1 MB).");
}

}  // namespace
}  // namespace tarvik
