// A label that names a file: the whole name where it fits, to the pixel;
// where it does not, its start and its end around an ellipsis that stand
// whole in the label, blanks around it kept; the whole path as its tool tip.
// A label as wide as its name stops at the edge it is given.

#include "common/file_label.h"

#include <QLabel>

#include "forms/forms_fixture.h"
#include "forms/host_fonts.h"
#include "forms/label.h"
#include "forms/window_layout_check.h"

namespace tarvik {
namespace {

constexpr char kName[] = "agilent_cps_2015_NIST610_spot9_run_with_long_name.csv";
constexpr char kPath[] = "/home/lab/2015/agilent_cps_2015_NIST610_spot9_run_with_long_name.csv";

struct NameForm : Form {
    explicit NameForm(Program& p) : Form(p) {
        set_client_size(9000, 1500);
        set_font_size(8);
    }
    Label name{*this, "", {120, 120, 6000, 240}};
    Label sized{*this, "", {120, 600, 0, 0}};
};

class FileLabel : public testing::FormsTest {
protected:
    NameForm& showing() {
        NameForm& w = forms.get<NameForm>();
        w.show();
        settle();
        return w;
    }
    static const QLabel& shown(const Label& label) { return static_cast<const QLabel&>(*label.widget()); }
    static int pixels(const Label& label) { return label.widget()->width(); }
};

// Every width from a few pixels wider than the whole name down to 40
// pixels: the whole name exactly while the label holds it, else an elision
// that the label holds to its last pixel.
TEST_F(FileLabel, TheNameIsWholeExactlyWhereItFitsAndElidedWithinTheLabelElsewhere) {
    TARVIK_SKIP_WITHOUT_HOST_FONTS();
    NameForm& w = showing();
    show_file_name(w.name, kName, kPath);
    EXPECT_EQ(w.name.caption(), std::string("  ") + kName + "  ");
    EXPECT_EQ(w.name.tool_tip_text(), kPath);
    w.name.set_width(9000);
    const int needed = shown(w.name).sizeHint().width();
    ASSERT_EQ(shown(w.name).text().toStdString(), std::string("  ") + kName + "  ");

    for (int width = needed + 3; width >= 40; --width) {
        SCOPED_TRACE(width);
        w.name.set_width(width * 15);
        ASSERT_EQ(pixels(w.name), width);
        const QString text = shown(w.name).text();
        if (width >= needed) {
            EXPECT_EQ(text.toStdString(), std::string("  ") + kName + "  ");
            continue;
        }
        EXPECT_TRUE(text.startsWith("  a") && text.endsWith("v  ") && text.contains(QChar(0x2026)))
            << text.toStdString();
        testing::LayoutFaults faults;
        testing::layout_detail::label_faults(shown(w.name), "the name", faults);
        EXPECT_EQ(faults.count(), 0) << faults.report();
    }
}

// The texts of three widths, in the fonts the checks measure in.
TEST_F(FileLabel, ALongNameKeepsItsStartAndItsEnd) {
    TARVIK_SKIP_WITHOUT_HOST_FONTS();
    NameForm& w = showing();
    show_file_name(w.name, kName, kPath);
    const struct {
        int pixels;
        const char* shown;
    } cases[] = {
        {300, "  agilent_cps_2015_NIST6…run_with_long_name.csv  "},
        {200, "  agilent_cps_20…_long_name.csv  "},
        {80, "  agil….csv  "},
    };
    for (const auto& c : cases) {
        w.name.set_width(c.pixels * 15);
        EXPECT_EQ(shown(w.name).text().toStdString(), c.shown) << c.pixels;
    }
}

// Sized to its name, up to the edge given: a short name takes its own
// width, a long one stops at the edge and is elided there; the label keeps
// the height of its line.
TEST_F(FileLabel, ALabelAsWideAsItsNameStopsAtTheEdgeGiven) {
    TARVIK_SKIP_WITHOUT_HOST_FONTS();
    NameForm& w = showing();
    show_file_name(w.sized, "f1.csv", "/data/f1.csv", 4000);
    const double short_width = w.sized.width();
    EXPECT_LT(short_width, 4000 - 120);
    EXPECT_EQ(shown(w.sized).text().toStdString(), "  f1.csv  ");
    EXPECT_GE(pixels(w.sized), shown(w.sized).sizeHint().width());
    EXPECT_GT(w.sized.height(), 0);

    show_file_name(w.sized, kName, kPath, 4000);
    EXPECT_EQ(w.sized.left() + w.sized.width(), 4000);
    EXPECT_TRUE(shown(w.sized).text().contains(QChar(0x2026)));
    EXPECT_LE(shown(w.sized).sizeHint().width(), pixels(w.sized));
    EXPECT_EQ(w.sized.tool_tip_text(), kPath);
}

}  // namespace
}  // namespace tarvik
