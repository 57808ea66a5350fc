// Mouse positions in twips with button and shift state, control arrays with
// one indexed handler, and menus.

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

#include "forms/check_box.h"
#include "forms/combo_box.h"
#include "forms/command_button.h"
#include "forms/control_array.h"
#include "forms/label.h"
#include "forms/menu.h"
#include "forms/option_button.h"
#include "forms/picture_box.h"
#include "forms/text_box.h"
#include "forms_fixture.h"

namespace tarvik {
namespace {

using Log = std::vector<std::string>;

// The window's handlers each append a line to log or store the event, so the tests can check which
// events fired and in what order.
struct PlotWindow : Form {
    explicit PlotWindow(Program& p) : Form(p) {
        set_client_size(6000, 4000);
        // Each mouse-down is kept whole, so the tests can read its button, shift state and
        // position in twips.
        pict1.on_mouse_down = [this](const MouseEvent& e) { downs.push_back(e); };
        pict1.on_click = [this] { log.push_back("pict1 click"); };
        lblBeam_St.on_click = [this] { log.push_back("lblBeam_St click"); };
        // Check boxes 1..3 sit at 300-twip steps; index 0 is never added.
        for (int k = 1; k <= 3; ++k) chkIs.add(k, *this, "iso " + std::to_string(k), TwipRect{0, 300.0 * k, 1200, 255});
        chkIs.on(&CheckBox::on_click, [this](int k) { log.push_back("chkIs " + std::to_string(k)); });
        // The handler is attached before the buttons are added, and the test still logs index 1,
        // so a handler reaches controls added later.
        cmdSaveAnd.on(&CommandButton::on_click, [this](int k) { log.push_back("cmdSaveAnd " + std::to_string(k)); });
        cmdSaveAnd.add(0, *this, "Save and previous", TwipRect{1500, 0, 1500, 375});
        cmdSaveAnd.add(1, *this, "Save and next", TwipRect{1500, 400, 1500, 375});
        // Menu indices are 0, 1 and 3, with 2 left out; the caption "-" makes item 1 a separator.
        mnuFile.add(0, File, "Open Data File");
        mnuFile.add(1, File, "-");
        mnuFile.add(3, File, "Exit");
        mnuFile.on(&MenuItem::on_click, [this](int k) { log.push_back("mnuFile " + std::to_string(k)); });
        // Setting key_ascii to 0 swallows the key, so 'x' never reaches the text.
        txtSD.on_key_press = [this](int& key_ascii) {
            log.push_back("txtSD key " + std::to_string(key_ascii));
            if (key_ascii == 'x') key_ascii = 0;
        };
        txtSD.on_lost_focus = [this] { log.push_back("txtSD lost focus"); };
    }

    Log log;
    std::vector<MouseEvent> downs;
    PictureBox pict1{*this, {1500, 1000, 3000, 2000}};
    Label lblBeam_St{pict1, "signal ON", {300, 300, 1200, 255}};
    ControlArray<CheckBox> chkIs;
    ControlArray<CommandButton> cmdSaveAnd;
    Menu File{*this, "&File"};
    ControlArray<MenuItem> mnuFile;
    TextBox txtSD{*this, "", {4800, 0, 600, 288}};
    ComboBox comboProc{*this, {4800, 600, 600, 288}, ComboStyle::DropdownList};
    OptionButton optLi{*this, "Lin", {4800, 1200, 750, 270}};
    OptionButton optLo{*this, "Log", {4800, 1500, 750, 270}};
};

class ControlEvents : public testing::FormsTest {
protected:
    ControlEvents() { window.show(); }

    // Sends a press and then a release at the same point. The press lists the button among the
    // held buttons and the release lists none, as Qt reports a finished click.
    static void press(QWidget* target, QPoint at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
        QMouseEvent down(QEvent::MouseButtonPress, at, target->mapToGlobal(at), button, button, modifiers);
        QApplication::sendEvent(target, &down);
        QMouseEvent up(QEvent::MouseButtonRelease, at, target->mapToGlobal(at), button, Qt::NoButton, modifiers);
        QApplication::sendEvent(target, &up);
    }

    PlotWindow& window = forms.get<PlotWindow>();
};

// Shift is a bit mask (shift 1, control 2, alt 4), so control+alt gives 6 and shift+control gives
// 3. The buttons are left 1, right 2 and middle 4.
TEST_F(ControlEvents, MouseDownGivesButtonShiftAndPositionInTwipsOfTheControl) {
    struct Case {
        Qt::MouseButton button;
        Qt::KeyboardModifiers modifiers;
        int button_code;
        int shift;
    };
    const Case cases[] = {
        {Qt::LeftButton, Qt::NoModifier, 1, 0},
        {Qt::RightButton, Qt::ShiftModifier, 2, 1},
        {Qt::LeftButton, Qt::ControlModifier | Qt::AltModifier, 1, 6},
        {Qt::MiddleButton, Qt::ShiftModifier | Qt::ControlModifier, 4, 3},
    };
    // The pixel point 100, 20 becomes 1500, 300 twips at 15 twips per pixel.
    for (const Case& c : cases) press(window.pict1.widget(), QPoint(100, 20), c.button, c.modifiers);

    ASSERT_EQ(window.downs.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(window.downs[i].button, cases[i].button_code) << i;
        EXPECT_EQ(window.downs[i].shift, cases[i].shift) << i;
        EXPECT_EQ(window.downs[i].x, 1500) << i;
        EXPECT_EQ(window.downs[i].y, 300) << i;
    }
    // Only the two left-button presses raise the click.
    EXPECT_EQ(window.log, (Log{"pict1 click", "pict1 click"}));  // the left presses
}

TEST_F(ControlEvents, ClickOnALabelInAPictureBoxIsTheLabelsAlone) {
    // The label takes the press, and the picture box under it gets neither a click nor a
    // mouse-down.
    press(window.lblBeam_St.widget(), QPoint(5, 5), Qt::LeftButton, Qt::NoModifier);
    EXPECT_EQ(window.log, (Log{"lblBeam_St click"}));
    EXPECT_TRUE(window.downs.empty());
}

TEST_F(ControlEvents, ControlArrayHandlerReceivesTheIndex) {
    // set_value fires the array's click handler with index 2; the disabled button's click logs
    // nothing.
    window.chkIs(2).set_value(1);
    window.cmdSaveAnd(1).click();
    window.cmdSaveAnd(0).set_enabled(false);
    window.cmdSaveAnd(0).click();
    EXPECT_EQ(window.log, (Log{"chkIs 2", "cmdSaveAnd 1"}));
    // Index 0 was never added, and an index that was never added throws std::out_of_range.
    EXPECT_FALSE(window.chkIs.contains(0));
    EXPECT_THROW(window.chkIs(4), std::out_of_range);
}

TEST_F(ControlEvents, ACheckBoxsMouseUpFollowsTheToggleOfItsClick) {
    CheckBox& box = window.chkIs(2);
    // The left click toggles the value to 1 before MouseUp runs, so the handler sees 1. The right
    // press raises MouseUp but neither a click nor a toggle.
    box.on_mouse_up = [&](const MouseEvent& e) {
        window.log.push_back("chkIs 2 up " + std::to_string(box.value()) + " button " + std::to_string(e.button));
    };
    press(box.widget(), QPoint(5, 5), Qt::LeftButton, Qt::NoModifier);
    press(box.widget(), QPoint(5, 5), Qt::RightButton, Qt::NoModifier);  // no toggle
    EXPECT_EQ(window.log, (Log{"chkIs 2", "chkIs 2 up 1 button 1", "chkIs 2 up 1 button 2"}));
}

TEST_F(ControlEvents, MenuItemsClickHideAndDisable) {
    window.mnuFile(0).click();
    // Disabled item 3 ignores its click; hiding item 0 and the menu reads back through visible().
    window.mnuFile(3).set_enabled(false);
    window.mnuFile(3).click();
    window.mnuFile(0).set_visible(false);
    window.File.set_visible(false);
    EXPECT_EQ(window.log, (Log{"mnuFile 0"}));
    EXPECT_FALSE(window.mnuFile(0).visible());
    EXPECT_FALSE(window.File.visible());
    EXPECT_EQ(window.mnuFile(1).caption(), "-");
    // The separator is a line alone: some styles draw a separator's text before it.
    const QAction* separator = window.File.qmenu().actions().at(1);
    EXPECT_TRUE(separator->isSeparator());
    EXPECT_TRUE(separator->text().isEmpty());
}

TEST_F(ControlEvents, KeyPressMaySwallowTheKey) {
    // Keys arrive as ASCII codes: '5' 53, 'x' 120, Return 13. The text ends as "5" because x is
    // swallowed and Return adds nothing.
    for (auto [key, text] : {std::pair{Qt::Key_5, "5"}, {Qt::Key_X, "x"}, {Qt::Key_Return, "\r"}}) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(window.txtSD.widget(), &event);
    }
    EXPECT_EQ(window.txtSD.text(), "5");
    EXPECT_EQ(window.log, (Log{"txtSD key 53", "txtSD key 120", "txtSD key 13"}));
}

TEST_F(ControlEvents, KeyDownMaySwallowTheKey) {
    ComboBox& list = window.comboProc;
    for (const char* item : {" 1", " 5", "10"}) list.add_item(item);
    list.set_text(" 5");
    bool swallow = true;
    std::vector<int> codes;
    // The down arrow arrives as key code 40. Setting it to 0 keeps the list on " 5"; once the key
    // passes, the list moves on to "10".
    list.on_key_down = [&](int& key_code, int) {
        codes.push_back(key_code);
        if (swallow) key_code = 0;
    };
    auto arrow_down = [&] {
        QKeyEvent event(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        QApplication::sendEvent(list.widget(), &event);
    };
    arrow_down();
    EXPECT_EQ(list.text(), " 5");
    swallow = false;
    arrow_down();
    EXPECT_EQ(list.text(), "10");
    EXPECT_EQ(codes, (std::vector<int>{40, 40}));
}

TEST_F(ControlEvents, LostFocusOnlyWhenTheFocusMovesWithinTheProgram) {
    // Only the tab reason raises LostFocus; focus leaving for another window or a popup does not.
    for (Qt::FocusReason reason : {Qt::ActiveWindowFocusReason, Qt::PopupFocusReason, Qt::TabFocusReason}) {
        QFocusEvent event(QEvent::FocusOut, reason);
        QApplication::sendEvent(window.txtSD.widget(), &event);
    }
    EXPECT_EQ(window.log, (Log{"txtSD lost focus"}));
}

TEST_F(ControlEvents, GeometryReadsBackInTwipsAsWritten) {
    // 1989 twips show as 133 pixels (1989 / 15 = 132.6, rounded to nearest) yet read back as 1989,
    // so the value in twips is kept as written.
    window.lblBeam_St.set_left(1989);
    EXPECT_EQ(window.lblBeam_St.left(), 1989);
    EXPECT_EQ(window.lblBeam_St.widget()->x(), 133);
    window.pict1.set_height(3100);
    EXPECT_EQ(window.pict1.height(), 3100);
}

// A MouseUp handler that selects its option, as the axis options do, keeps
// it selected: the option takes the release first.
TEST_F(ControlEvents, AnOptionsMouseUpFollowsTheSelectionOfItsClick) {
    // optLo starts selected. The handler logs optLi's value, which is already 1, then sets it
    // again, and optLo ends cleared.
    window.optLo.set_value(true);
    window.optLi.on_mouse_up = [this](const MouseEvent&) {
        window.log.push_back("optLi up " + std::to_string(window.optLi.value()));
        window.optLi.set_value(true);
    };
    press(window.optLi.widget(), QPoint(5, 5), Qt::LeftButton, Qt::NoModifier);
    EXPECT_EQ(window.log, (Log{"optLi up 1"}));
    EXPECT_TRUE(window.optLi.value());
    EXPECT_FALSE(window.optLo.value());
}

}  // namespace
}  // namespace tarvik
