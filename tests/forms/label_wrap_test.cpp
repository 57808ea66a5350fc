// A wrapped label breaks its lines at blanks only: never after the hyphen
// inside a word such as '-X' or min.-maX., where the text layout alone
// would break; its caption stays as written.

#include <QFontMetrics>
#include <QLabel>
#include <QStringList>
#include <cmath>
#include <string>

#include "forms/label.h"
#include "forms_fixture.h"

namespace tarvik {
namespace {

const std::string kNote =
    "File name completed by  '-M', '-G', '-X' or '-S' in case of applying Manual, Grubbs, min.-maX. or "
    "Standard deviation rejection.";

struct NoteWindow : Form {
    explicit NoteWindow(Program& p) : Form(p) { set_client_size(6000, 3000); }
    Label note{*this, kNote, {120, 120, 3000, 1500}};
};

class LabelWrap : public testing::FormsTest {};

TEST_F(LabelWrap, ALineBreaksAtABlankAndNotInsideAWord) {
    NoteWindow& w = forms.get<NoteWindow>();
    w.show();
    settle();
    const QLabel& shown = static_cast<const QLabel&>(*w.note.widget());
    // The width that the text layout alone would break after "'-" of '-X'.
    const QString before_break = "File name completed by  '-M', '-G', '-";
    const int pixels = QFontMetrics(shown.font()).horizontalAdvance(before_break) + 2;
    w.note.set_width(15.0 * pixels + 15.0 * 2 * shown.frameWidth());
    settle();
    const QStringList lines = testing::wrapped_lines(shown);
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines[0].toStdString(), "File name completed by  '-M', '-G', ");
    EXPECT_TRUE(lines[1].startsWith("'-X' or ")) << lines[1].toStdString();
    for (qsizetype k = 0; k + 1 < lines.size(); ++k) EXPECT_TRUE(lines[k].endsWith(' ')) << lines[k].toStdString();
    // The caption as written; what the label shows reads the same.
    EXPECT_EQ(w.note.caption(), kNote);
    EXPECT_EQ(QString(shown.text()).remove(QChar(0x2060)).toStdString(), kNote);
    EXPECT_EQ(lines.join("").toStdString(), kNote);
}

}  // namespace
}  // namespace tarvik
