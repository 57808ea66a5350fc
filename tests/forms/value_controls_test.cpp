// Values set by the program run the control's own handler at once, nested,
// exactly when the value changes, also on a disabled control.

#include <QScrollBar>
#include <QTest>

#include "forms/check_box.h"
#include "forms/combo_box.h"
#include "forms/frame.h"
#include "forms/list_box.h"
#include "forms/option_button.h"
#include "forms/scroll_bar.h"
#include "forms/text_box.h"
#include "forms_fixture.h"

namespace tarvik {
namespace {

using Log = std::vector<std::string>;

// Each handler logs its control's name and the value it reads at that moment, so a test can tell
// from the log's order whether a handler ran, ran once, and ran inside the setter that caused it.
struct Panel : Form {
    explicit Panel(Program& p) : Form(p) {
        optLi.on_click = [this] { log.push_back("optLi " + std::to_string(optLi.value())); };
        optLo.on_click = [this] { log.push_back("optLo"); };
        optOther.on_click = [this] { log.push_back("optOther"); };
        chkHgCorr.on_click = [this] { log.push_back("chkHgCorr " + std::to_string(chkHgCorr.value())); };
        List1.on_click = [this] { log.push_back("List1 " + std::to_string(List1.list_index())); };
        comboIso.on_click = [this] { log.push_back("comboIso " + comboIso.text()); };
        VScroll3.on_change = [this] { log.push_back("VScroll3 " + std::to_string(VScroll3.value())); };
        txtSD.on_change = [this] { log.push_back("txtSD " + txtSD.text()); };
    }

    Log log;
    OptionButton optLi{*this, "Lin", {0, 0, 900, 255}};
    OptionButton optLo{*this, "Log", {0, 300, 900, 255}};
    Frame Frame1{*this, "Elsewhere", {2000, 0, 2000, 1000}};
    // optOther sits in Frame1, not on the form, so it forms an option group apart from optLi and
    // optLo.
    OptionButton optOther{Frame1, "Other", {120, 240, 1200, 255}};
    CheckBox chkHgCorr{*this, "Hg --> Pb204 correction", {0, 600, 2400, 255}};
    ListBox List1{*this, {0, 1000, 1500, 1000}};
    ComboBox comboIso{*this, {0, 2100, 1500, 315}};
    ScrollBar VScroll3{*this, {4200, 0, 200, 3000}, ScrollOrientation::Vertical};
    TextBox txtSD{*this, "2", {0, 2500, 600, 288}};
};

class ValueControls : public testing::FormsTest {
protected:
    // Members initialise in declaration order, so panel exists before log binds to its vector;
    // swapping the two lines would bind log to an unmade form.
    Panel& panel = forms.get<Panel>();
    Log& log = panel.log;
};

// "optLi 1" falling between "before" and "after" shows the handler ran nested inside set_value;
// the second set_value(true) changes nothing and logs nothing.
TEST_F(ValueControls, OptionSetInCodeRunsItsHandlerOnceEvenWhenDisabled) {
    panel.optLi.set_enabled(false);
    log.push_back("before");
    panel.optLi.set_value(true);
    log.push_back("after");
    panel.optLi.set_value(true);
    EXPECT_EQ(log, (Log{"before", "optLi 1", "after"}));
}

// Selecting optLo clears optLi without an "optLi" entry, and set_value(false) on optLo logs
// nothing either.
TEST_F(ValueControls, OptionsOfOneContainerFormAGroupAndDeselectingRunsNothing) {
    panel.optLi.set_value(true);
    panel.optOther.set_value(true);  // another container: optLi stays
    EXPECT_TRUE(panel.optLi.value());
    panel.optLo.set_value(true);
    EXPECT_FALSE(panel.optLi.value());
    panel.optLo.set_value(false);
    EXPECT_FALSE(panel.optLo.value());
    EXPECT_EQ(log, (Log{"optLi 1", "optOther", "optLo"}));
}

TEST_F(ValueControls, MouseClickRunsTheHandlerOfAnUnselectedOptionOnly) {
    panel.show();
    panel.optLi.set_value(true);
    log.clear();
    // The press lands 6 px from the left at half height, meant to hit the option's circle rather
    // than its caption.
    const auto click = [](OptionButton& option) {
        QWidget* button = option.widget();
        const QPoint on_the_circle(6, button->height() / 2);
        QTest::mousePress(button, Qt::LeftButton, Qt::NoModifier, on_the_circle);
        QTest::mouseRelease(button, Qt::LeftButton, Qt::NoModifier, on_the_circle);
    };
    click(panel.optLo);
    EXPECT_TRUE(panel.optLo.value());
    EXPECT_FALSE(panel.optLi.value());
    click(panel.optLo);  // the selected one
    click(panel.optLi);
    EXPECT_EQ(log, (Log{"optLo", "optLi 1"}));
}

// Of the three calls only the two that change the value log, and being disabled stops none of
// them.
TEST_F(ValueControls, CheckBoxRunsItsHandlerOnEachChangeOfValue) {
    panel.chkHgCorr.set_enabled(false);
    panel.chkHgCorr.set_value(1);
    panel.chkHgCorr.set_value(1);
    panel.chkHgCorr.set_value(0);
    EXPECT_EQ(log, (Log{"chkHgCorr 1", "chkHgCorr 0"}));
}

// The repeated index 1 logs once; clear() logs nothing.
TEST_F(ValueControls, ListIndexSetInCodeIsAClickWhenItChanges) {
    panel.List1.add_item("a.csv");
    panel.List1.add_item("b.csv");
    panel.List1.set_list_index(1);
    panel.List1.set_list_index(1);
    panel.List1.clear();
    EXPECT_EQ(log, (Log{"List1 1"}));
}

// set_text shows "Zr91" yet logs no click and chooses no index; only set_list_index(2) counts as a
// choice, and only on its first call.
TEST_F(ValueControls, ComboClickIsAChoiceFromTheListNotATextSet) {
    for (const char* name : {"Ca43", "Zr91", "U238"}) panel.comboIso.add_item(name);
    EXPECT_EQ(panel.comboIso.list_index(), -1);
    panel.comboIso.set_text("Zr91");
    EXPECT_EQ(panel.comboIso.text(), "Zr91");
    panel.comboIso.set_list_index(2);
    panel.comboIso.set_list_index(2);
    EXPECT_EQ(log, (Log{"comboIso U238"}));
}

TEST_F(ValueControls, TextSetInCodeRunsTheChangeHandler) {
    panel.txtSD.set_text("2.5");
    panel.txtSD.set_text("2.5");
    EXPECT_EQ(log, (Log{"txtSD 2.5"}));
}

// With min 20 above max 5 the bar runs downward: 20 is at the top and each step toward the maximum
// lowers the value.
TEST_F(ValueControls, ReversedScrollBarRunsFromItsMinAtTheTop) {
    ScrollBar& bar = panel.VScroll3;
    bar.set_min(20);
    bar.set_max(5);
    // Setting 20 before clearing the log means the later set_value(20) changes nothing and must
    // log nothing.
    bar.set_value(20);
    log.clear();

    bar.set_value(20);
    auto& qt_bar = static_cast<QScrollBar&>(*bar.widget());
    // triggerAction drives the Qt slider as an arrow click would, so the handler has to follow the
    // Qt value back: 20 becomes 19.
    qt_bar.triggerAction(QAbstractSlider::SliderSingleStepAdd);  // the lower arrow
    EXPECT_EQ(bar.value(), 19);
    qt_bar.triggerAction(QAbstractSlider::SliderToMaximum);  // the bottom end
    EXPECT_EQ(bar.value(), 5);
    // 100 is outside 5..20 and lands on 20, the top, which is a change from 5 and so logs.
    bar.set_value(100);  // beyond the range: its nearer end, the top
    EXPECT_EQ(log, (Log{"VScroll3 19", "VScroll3 5", "VScroll3 20"}));
}

}  // namespace
}  // namespace tarvik
