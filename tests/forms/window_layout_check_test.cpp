// The layout check finds what a user would see wrong: a cut caption, a
// caption wrapped beyond its control, controls over each other, two texts
// run together, a number too wide for its cell or heading, a grid in another
// font than asked for, a window too tall for the screen and one whose title
// bar is off it; a tidy window passes. A panel allowed to run past the
// window's edge passes only while all it holds is in sight; controls allowed
// to meet pass only within their strip; a panel laid over another passes
// only while it covers none of the other's controls.

#include "forms/window_layout_check.h"

#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>
#include <functional>

#include "forms/command_button.h"
#include "forms/label.h"
#include "forms/picture_box.h"
#include "forms/scroll_bar.h"
#include "forms_fixture.h"

namespace tarvik {
namespace {

struct TidyForm : Form {
    explicit TidyForm(Program& p) : Form(p) {
        set_client_size(6000, 4000);
        set_font_size(7);
        grid->setModel(&model);
        grid->setGeometry(8, 64, 300, 120);
        grid->setFont(QFont(grid->font().family(), 7));
        grid->horizontalHeader()->setDefaultSectionSize(40);
        grid->verticalHeader()->setDefaultSectionSize(18);
        model.setItem(0, 0, new QStandardItem("1234"));
        model.setHorizontalHeaderItem(0, new QStandardItem("t1"));
    }
    Label caption{*this, "Selected:", {120, 120, 1200, 240}};
    Label value{*this, "141", {1380, 120, 600, 240}};
    CommandButton ok{*this, "OK", {2100, 120, 900, 375}};
    QStandardItemModel model{2, 2};
    QTableView* grid = new QTableView(client_widget());
};

struct Case {
    const char* name;
    std::function<void(TidyForm&)> spoil;
    const char* fault;  // part of the line the check reports; none for a tidy window
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class WindowLayoutCheck : public testing::FormsTest, public ::testing::WithParamInterface<Case> {};

TEST_P(WindowLayoutCheck, FindsTheFaultAUserWouldSee) {
    TARVIK_SKIP_WITHOUT_HOST_FONTS();
    TidyForm& w = forms.get<TidyForm>();
    GetParam().spoil(w);
    w.show();
    settle();
    const testing::LayoutFaults faults = testing::layout_faults(w, {.grid_points = 7});
    if (GetParam().fault[0] == '\0') {
        EXPECT_EQ(faults.count(), 0) << faults.report();
    } else {
        EXPECT_NE(faults.report().find(GetParam().fault), std::string::npos) << faults.report();
    }
}

const Case kCases[] = {
    {"Tidy", [](TidyForm&) {}, ""},
    {"CutLabel", [](TidyForm& w) { w.caption.set_caption("Selected time slices and their blank:"); }, "wraps beyond"},
    {"CutWord", [](TidyForm& w) { w.caption.set_caption("Concentrations"); w.caption.set_width(500); },
     "is wider than the label"},
    {"WrappedButton", [](TidyForm& w) { w.ok.set_caption("Deselect all of them at once"); }, "cut below"},
    {"Overlap", [](TidyForm& w) { w.ok.set_left(1400); }, "lies over"},
    // "Selected:" ends where its label's text does, and the next text follows at once.
    {"TextsRunTogether",
     [](TidyForm& w) {
         w.value.set_left(w.caption.left() + w.caption.text_width() - 15);
     },
     "runs into QLabel \"141\""},
    {"OutsideItsWindow", [](TidyForm& w) { w.ok.set_left(5500); }, "leaves its container"},
    {"NumberWiderThanItsCell", [](TidyForm& w) { w.model.setItem(1, 1, new QStandardItem("7056301.8")); },
     "cell 2,2 \"7056301.8\""},
    // A grid that elides in the middle may cut a text that its tool tip holds whole.
    {"NameCutInTheMiddleWithItsToolTip",
     [](TidyForm& w) {
         w.grid->setTextElideMode(Qt::ElideMiddle);
         auto* name = new QStandardItem("agilent_spot9.csv");
         name->setToolTip("agilent_spot9.csv");
         w.model.setItem(1, 1, name);
     },
     ""},
    {"NameCutInTheMiddleWithoutItsToolTip",
     [](TidyForm& w) {
         w.grid->setTextElideMode(Qt::ElideMiddle);
         w.model.setItem(1, 1, new QStandardItem("agilent_spot9.csv"));
     },
     "cell 2,2 \"agilent_spot9.csv\""},
    // A number cut reads as another, whatever its tool tip says.
    {"NumberCutInTheMiddleWithItsToolTip",
     [](TidyForm& w) {
         w.grid->setTextElideMode(Qt::ElideMiddle);
         auto* number = new QStandardItem("6.08323118523513E-07");
         number->setToolTip("6.08323118523513E-07");
         w.model.setItem(1, 1, number);
     },
     "cell 2,2 \"6.08323118523513E-07\""},
    {"NameCutAtTheEndWithItsToolTip",
     [](TidyForm& w) {
         auto* name = new QStandardItem("agilent_spot9.csv");
         name->setToolTip("agilent_spot9.csv");
         w.model.setItem(1, 1, name);
     },
     "cell 2,2 \"agilent_spot9.csv\""},
    {"HeadingWiderThanItsSection",
     [](TidyForm& w) { w.model.setHorizontalHeaderItem(1, new QStandardItem("Av. counts per second")); },
     "heading of column 2"},
    {"GridInAnotherFont", [](TidyForm& w) { w.grid->setFont(QFont(w.grid->font().family(), 9)); }, "at 9"},
    // The forms keep their windows on the screen; a window resized past them does not fit.
    {"TallerThanTheScreen",
     [](TidyForm& w) {
         w.show();
         w.window_widget()->resize(400, 1100);
     },
     "does not fit the free area"},
    {"ReachingBelowTheScreen",
     [](TidyForm& w) {
         w.show();
         w.window_widget()->move(100, 1080 - w.window_widget()->frameGeometry().height() + 15);
     },
     "reaches past the free area"},
    // The headless frame has no title bar: the style's stands above the client.
    {"TitleBarAboveTheScreen",
     [](TidyForm& w) {
         w.show();
         w.window_widget()->move(100, 0);
     },
     "placed at 100,-"},
};

INSTANTIATE_TEST_SUITE_P(Windows, WindowLayoutCheck, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

using PlacementCheck = testing::FormsTest;

// What no font decides is checked on every host: a control over another
// that draws no text, a control outside its window, a window the screen
// cannot hold. Cut, wrapped and crowded texts are left to the hosts with the
// fonts the check measures in.
TEST_F(PlacementCheck, FindsWhatNoFontDecidesAndLeavesTheTexts) {
    const Case cases[] = {
        {"Tidy", [](TidyForm&) {}, ""},
        {"ButtonOverTheGrid", [](TidyForm& w) { w.ok.set_top(1200); }, "QPushButton \"OK\" at 140,80 60x25 lies over QTableView"},
        {"OutsideItsWindow", [](TidyForm& w) { w.ok.set_left(5500); }, "QPushButton \"OK\" at 367,8 60x25 leaves its container"},
        {"TallerThanTheScreen",
         [](TidyForm& w) {
             w.show();
             w.window_widget()->resize(400, 1100);
         },
         "does not fit the free area"},
        {"CutLabel", [](TidyForm& w) { w.caption.set_caption("Selected time slices and their blank:"); }, ""},
        {"TextsRunTogether", [](TidyForm& w) { w.value.set_left(w.caption.left()); }, ""},
        {"NumberWiderThanItsCell", [](TidyForm& w) { w.model.setItem(1, 1, new QStandardItem("7056301.8")); }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TidyForm& w = forms.get<TidyForm>();
        c.spoil(w);
        w.show();
        settle();
        const testing::LayoutFaults faults = testing::placement_faults(w, {.grid_points = 7});
        if (c.fault[0] == '\0') {
            EXPECT_EQ(faults.count(), 0) << faults.report();
        } else {
            EXPECT_NE(faults.report().find(c.fault), std::string::npos) << faults.report();
        }
        w.unload();
        settle();
    }
}

struct PanelPastTheEdgeForm : Form {
    explicit PanelPastTheEdgeForm(Program& p) : Form(p) { set_client_size(6000, 4000); }
    PictureBox panel{*this, {4500, 600, 1800, 2000}};
    CommandButton held{panel, "Copy", {60, 60, 900, 375}};
};

class PanelPastTheEdge : public testing::FormsTest {};

TEST_F(PanelPastTheEdge, PassesOnlyWhileWhatItHoldsIsInSight) {
    TARVIK_SKIP_WITHOUT_HOST_FONTS();
    PanelPastTheEdgeForm& w = forms.get<PanelPastTheEdgeForm>();
    w.show();
    settle();
    const testing::LayoutRules rules{.may_run_past = {w.panel.widget()}};
    EXPECT_EQ(testing::layout_faults(w, rules).count(), 0) << testing::layout_faults(w, rules).report();
    EXPECT_NE(testing::layout_faults(w).report().find("leaves its container"), std::string::npos);
    w.held.set_left(900);  // its right end past the window's edge
    settle();
    EXPECT_NE(testing::layout_faults(w, rules).report().find("holds QPushButton \"Copy\" at 60,4 60x25 past"),
              std::string::npos)
        << testing::layout_faults(w, rules).report();
}

// A zoom bar on its plot's last pixel column, and a panel on the empty part of another.
struct OnEachOtherForm : Form {
    explicit OnEachOtherForm(Program& p) : Form(p) { set_client_size(6000, 4000); }
    PictureBox plot{*this, {120, 120, 3000, 1500}};
    PictureBox bar{*this, {3105, 120, 200, 1500}};
    PictureBox right_side{*this, {3600, 120, 2100, 3000}};
    CommandButton copy{right_side, "Copy", {60, 60, 900, 375}};
    PictureBox batch{*this, {3600, 1800, 2100, 1200}};
};

class OnEachOther : public testing::FormsTest {};

TEST_F(OnEachOther, PassOnlyWithinTheirStripAndClearOfTheControlsBeneath) {
    TARVIK_SKIP_WITHOUT_HOST_FONTS();
    OnEachOtherForm& w = forms.get<OnEachOtherForm>();
    w.show();
    settle();
    const testing::LayoutRules rules{
        .may_overlap = {{w.bar.widget(), w.plot.widget(), testing::right_columns(*w.plot.widget())}},
        .laid_over = {{w.batch.widget(), w.right_side.widget()}}};
    EXPECT_EQ(testing::layout_faults(w, rules).count(), 0) << testing::layout_faults(w, rules).report();
    EXPECT_NE(testing::layout_faults(w).report().find("lies over"), std::string::npos);

    w.bar.set_left(3000);  // seven pixel columns into the plot
    w.copy.set_top(2000);  // under the batch panel
    settle();
    const std::string report = testing::layout_faults(w, rules).report();
    EXPECT_NE(report.find("beyond the strip they may share"), std::string::npos) << report;
    EXPECT_NE(report.find("covers QPushButton \"Copy\""), std::string::npos) << report;
}

// A panel with a scroll bar along its foot, its last column past its right edge.
struct ScrolledPanelForm : Form {
    explicit ScrolledPanelForm(Program& p) : Form(p) { set_client_size(6000, 4000); }
    PictureBox panel{*this, {120, 120, 3000, 1500}};
    Label last{panel, "2,676,057", {2400, 120, 1200, 240}};
    ScrollBar bar{panel, {0, 1260, 3000, 240}, ScrollOrientation::Horizontal};
};

class ScrolledPanel : public testing::FormsTest {};

TEST_F(ScrolledPanel, WhatItHoldsPastItsSidesIsInReachOnlyWhileTheBarIsShown) {
    TARVIK_SKIP_WITHOUT_HOST_FONTS();
    ScrolledPanelForm& w = forms.get<ScrolledPanelForm>();
    w.show();
    settle();
    EXPECT_EQ(testing::layout_faults(w).count(), 0) << testing::layout_faults(w).report();
    w.bar.set_visible(false);
    settle();
    EXPECT_NE(testing::layout_faults(w).report().find("\"2,676,057\" at 160,8 80x16 leaves its container"),
              std::string::npos)
        << testing::layout_faults(w).report();
}

}  // namespace
}  // namespace tarvik
