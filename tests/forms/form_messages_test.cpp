// Windows ask their questions through the program's Ui; tests answer them
// from a script and read the transcript.

#include "core/base/ui.h"
#include "forms/command_button.h"
#include "forms_fixture.h"

namespace tarvik {
namespace {

struct AskingForm : Form {
    explicit AskingForm(Program& p) : Form(p) {
        cmdSave.on_click = [this] {
            const MsgAnswer answer =
                ui().message_box({"Overwrite existing file?", MsgButtons::YesNo, MsgIcon::Question, "", 2});
            if (answer == MsgAnswer::Yes) ++written;
        };
    }
    int written = 0;
    CommandButton cmdSave{*this, "Save", {0, 0, 1200, 375}};
};

using FormMessages = testing::FormsTest;

TEST_F(FormMessages, ScriptedAnswerDecidesAndTheTranscriptKeepsTheQuestion) {
    AskingForm& form = forms.get<AskingForm>();
    form.show();
    ui.queue_answer(MsgAnswer::Yes);
    form.cmdSave.click();
    form.cmdSave.click();  // nothing queued: the default button, No

    EXPECT_EQ(form.written, 1);
    ASSERT_EQ(ui.messages().size(), 2u);
    const ScriptedUi::Shown& first = ui.messages()[0];
    EXPECT_EQ(first.request.text, "Overwrite existing file?");
    EXPECT_EQ(first.request.buttons, MsgButtons::YesNo);
    EXPECT_EQ(first.request.icon, MsgIcon::Question);
    EXPECT_EQ(first.request.title, "");
    EXPECT_EQ(first.answer, MsgAnswer::Yes);
    EXPECT_EQ(ui.messages()[1].answer, MsgAnswer::No);
}

}  // namespace
}  // namespace tarvik
