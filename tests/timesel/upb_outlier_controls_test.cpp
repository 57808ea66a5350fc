// The ratio display and outlier controls of the U-Pb Step 2 window, driven as
// the user drives them on the start kit's zircon (blank 5-40, selection
// 50-190, Tzero mode): the factor box, "Show", the reject/restore button, the
// slider of slices per point, the Hg box, the diagram choices and the caption
// labels; and a picture of the ratio plot with its rejection lines, ticks and
// regression marks; and the real export of 91500 with its two outliers.

#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "../../tools/example_data.h"
#include "core/files/data_import.h"
#include "core/support/skip_unless_ci.h"
#include "core/base/number_text.h"
#include "core/upb/out_liers.h"
#include "core/upb/refinement.h"
#include "core/upb/stats_origin.h"
#include "upb_window_fixture.h"

namespace tarvik {
namespace {

namespace zircon = example::zircon;

constexpr const char* kRedrawSentinel = "not redrawn";
constexpr double kTickLength = 70;
constexpr int kEnter = 13;

std::set<int> flagged_slices(const DataStore& s) {
    std::set<int> flagged;
    for (int t = 0; t <= kMaxSlices; ++t)
        if (s.Outlier_Flag[t] > 0) flagged.insert(t);
    return flagged;
}

const std::set<int> kSpikeSlices = {zircon::kSpikes[0].slice, zircon::kSpikes[1].slice, zircon::kSpikes[2].slice};

class UPbOutlierControls : public testing::UPbWindowTest {
protected:
    // The zircon marked and drawn in Tzero mode, "Show" ticked at factor 3.
    frm2_UP& marked_zircon() {
        frm2_UP& w = open_upb(zircon(), [this] { store->setAver = 1; });
        mark(w, 5, 40, 50, 190);
        reactivate(w);
        w.cmdReject.set_enabled(true);  // as the marking leaves it
        EXPECT_EQ(w.chkShowSD.value(), 1);
        EXPECT_EQ(w.lblOM.caption(), "3 / 141");
        return w;
    }

    // Whether a drawing of the ratio plot ran since the sentinel was put in:
    // every drawing with "Show" ticked and no rejection counts the outliers.
    static void watch_redraw(frm2_UP& w) { w.lblOM.set_caption(kRedrawSentinel); }
    static bool redrawn(const frm2_UP& w) { return w.lblOM.caption() != kRedrawSentinel; }

    void expect_rejection_state(const frm2_UP& w, bool on) const {
        EXPECT_EQ(w.cmdReject.caption(), on ? "Restore rejection" : "Reject outliers");
        EXPECT_EQ(w.lblReject.caption(), on ? "Rejected:" : "No. of outliers:");
        EXPECT_EQ(w.lblReject.font_bold(), on);
        EXPECT_EQ(w.lblOM.font_bold(), on);
        EXPECT_EQ(store->Reject_Outliers, on);
    }

    static int lines_where(const frm2_UP& w, auto predicate) {
        int n = 0;
        for (const DrawCommand& c : w.pict2.canvas().commands())
            if (c.kind == DrawCommand::Kind::Line && predicate(c)) ++n;
        return n;
    }
    static bool rejection_line(const frm2_UP& w, const DrawCommand& c) {
        return c.colour == palette_colour(7) && c.y1 == 0 && c.y2 == w.pict2.height() && c.x1 == c.x2;
    }
    static int rejection_lines(const frm2_UP& w) {
        return lines_where(w, [&](const DrawCommand& c) { return rejection_line(w, c); });
    }
    // The slice under each grey line of the rejected slices.
    static std::set<int> rejection_line_slices(const frm2_UP& w, int num_slices) {
        std::set<int> slices;
        for (const DrawCommand& c : w.pict2.canvas().commands())
            if (c.kind == DrawCommand::Kind::Line && rejection_line(w, c))
                slices.insert(static_cast<int>(std::lround(c.x1 / w.pict2.width() * num_slices)));
        return slices;
    }
    static int outlier_ticks(const frm2_UP& w) {
        return lines_where(w, [](const DrawCommand& c) { return c.y1 == 0 && c.y2 == kTickLength && c.x1 == c.x2; });
    }
};

TEST_F(UPbOutlierControls, TheFactorBoxValidatesOnEnterAndOnLeavingOnce) {
    frm2_UP& w = marked_zircon();
    struct Case {
        const char* text;
        bool enter;  // Enter, else the box is left
        bool refused;
        double in_force;
        bool redraws;
    };
    const Case cases[] = {
        {"0.5", true, true, 3.0, false},  {"7", true, false, 7.0, true},   {"2,5", true, false, 2.0, true},
        {"", true, true, 2.0, false},     {"0.8", false, true, 2.0, false}, {"4", false, false, 4.0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ui = ScriptedUi{};
        watch_redraw(w);
        w.txtSD.set_text(c.text);
        c.enter ? type_key(w.txtSD, kEnter) : leave(w.txtSD);
        if (c.refused) {
            EXPECT_TRUE(has_focus(w.txtSD));
        }
        EXPECT_EQ(ui.message_texts(),
                  c.refused ? std::vector<std::string>{kOutlierFactorTooLow} : std::vector<std::string>{});
        EXPECT_EQ(store->OL_Factor, c.in_force);
        EXPECT_EQ(redrawn(w), c.redraws);
        // A refused text gives way to the factor in force.
        EXPECT_EQ(w.txtSD.text(), c.refused ? general_number_text(c.in_force) : std::string(c.text));
        // Leaving the box after its text was judged shows nothing again.
        ui = ScriptedUi{};
        leave(w.txtSD);
        EXPECT_TRUE(ui.messages().empty());
    }
    // At factor 7 the spikes are still outliers, at 2 more slices are.
    w.txtSD.set_text("7");
    type_key(w.txtSD, kEnter);
    EXPECT_EQ(w.lblOM.caption(), "3 / 141");
}

TEST_F(UPbOutlierControls, RejectingLeavesTheSpikesOutAndRestoringBringsThemBack) {
    frm2_UP& w = marked_zircon();
    w.chkLinReg.set_value(1);
    const double mean_68 = *store->Mean_68;
    const double t0_68 = *store->LR68_T0;
    EXPECT_GE(outlier_ticks(w), 3);
    EXPECT_EQ(rejection_lines(w), 0);
    save_picture(w, "upb-step2-zircon-outliers");

    w.cmdReject.click();
    expect_rejection_state(w, true);
    EXPECT_EQ(store->Kept_Count, 138);
    EXPECT_EQ(flagged_slices(*store), kSpikeSlices);
    EXPECT_EQ(rejection_lines(w), 3);
    EXPECT_NE(*store->Mean_68, mean_68);
    EXPECT_NEAR(*store->LR68_T0, zircon::kRatio68, *store->Tz_Err_68);
    EXPECT_TRUE(ui.messages().empty());
    save_picture(w, "upb-step2-zircon-rejected");

    w.cmdReject.click();
    expect_rejection_state(w, false);
    EXPECT_EQ(store->Kept_Count, 141);
    EXPECT_TRUE(flagged_slices(*store).empty());
    EXPECT_EQ(rejection_lines(w), 0);
    EXPECT_DOUBLE_EQ(*store->Mean_68, mean_68);
    EXPECT_DOUBLE_EQ(*store->LR68_T0, t0_68);
}

// The real export of 91500 in mean mode (series 68 and 76 at k 3): the two
// outliers of the standard-library computation, a grey line at each while
// they are rejected.
TEST_F(UPbOutlierControls, TheRealExportOf91500RejectsItsTwoOutliers) {
    const std::filesystem::path path = std::filesystem::path(TARVIK_REALDATA_DIR) / "agilent_cps_2015_91500_spot9.csv";
    if (!std::filesystem::exists(path)) TARVIK_SKIP_UNLESS_CI("the real exports are not on this host");
    frm2_UP& w = open_upb(path.string());
    mark(w, 5, 45, 60, 140);
    reactivate(w);
    w.chkLinReg.set_value(1);
    w.cmdReject.set_enabled(true);  // as the marking leaves it
    ASSERT_EQ(store->setAver.num(), 0.0);
    EXPECT_EQ(w.lblOM.caption(), "2 / 81");
    const OptDouble mean_68 = store->Mean_68;

    w.cmdReject.click();
    expect_rejection_state(w, true);
    EXPECT_EQ(store->Kept_Count, 79);
    const std::set<int> outliers = {103, 140};
    EXPECT_EQ(flagged_slices(*store), outliers);
    EXPECT_EQ(rejection_line_slices(w, store->Num_Slices), outliers);
    EXPECT_NE(store->Mean_68, mean_68);
    EXPECT_TRUE(ui.messages().empty());
    save_picture(w, "upb-step2-91500-rejected");

    w.cmdReject.click();
    EXPECT_EQ(store->Kept_Count, 81);
    EXPECT_EQ(store->Mean_68, mean_68);
    EXPECT_EQ(rejection_lines(w), 0);
}

TEST_F(UPbOutlierControls, TheRejectButtonActsOnlyOnCurrentStatisticsOfMarkedIntervals) {
    frm2_UP& w = open_upb(zircon());
    // A press on the signal plot enables the button before the intervals are set.
    w.cmdReject.set_enabled(true);
    store->Sel_Start = 50;
    w.cmdReject.click();
    EXPECT_EQ(w.cmdReject.caption(), "Reject outliers");
    EXPECT_FALSE(store->Reject_Outliers);
    EXPECT_TRUE(flagged_slices(*store).empty());
    EXPECT_TRUE(ui.messages().empty());
}

TEST_F(UPbOutlierControls, TheSliderBinsOnlyMarkedIntervalsAndEndsARejectionFromTwoOn) {
    frm2_UP& w = open_upb(zircon(), [this] { store->setAver = 1; });
    w.VScroll2.set_value(3);  // before marking: refused, the slider back at the label's 1
    EXPECT_EQ(w.lblFusion.caption(), "1");
    EXPECT_EQ(w.VScroll2.value(), 1);

    mark(w, 5, 40, 50, 190);
    reactivate(w);
    w.cmdReject.set_enabled(true);
    w.VScroll2.set_value(2);
    w.VScroll2.set_value(3);
    EXPECT_EQ(w.lblFusion.caption(), "3");
    // Rejecting with the slider at 3 bins one slice per point first.
    w.cmdReject.click();
    EXPECT_EQ(w.VScroll2.value(), 1);
    EXPECT_EQ(w.lblFusion.caption(), "1");
    EXPECT_EQ(store->Kept_Count, 138);

    for (int per_point : {2, 4}) {
        SCOPED_TRACE(per_point);
        w.VScroll2.set_value(1);
        if (!store->Reject_Outliers) w.cmdReject.click();
        ASSERT_EQ(store->Kept_Count, 138);
        w.VScroll2.set_value(per_point);
        EXPECT_EQ(w.lblFusion.caption(), std::to_string(per_point));
        expect_rejection_state(w, false);
        EXPECT_EQ(store->Kept_Count, 141);
        EXPECT_TRUE(flagged_slices(*store).empty());
    }
}

TEST_F(UPbOutlierControls, ShowFollowsTheMarkingAndLeavesARejectionInForce) {
    frm2_UP& w = open_upb(zircon(), [this] { store->setAver = 1; });
    w.chkShowSD.set_value(0);
    watch_redraw(w);
    w.chkShowSD.set_value(1);
    EXPECT_TRUE(w.lblOM.visible());
    EXPECT_TRUE(w.lblReject.visible());
    EXPECT_FALSE(w.cmdReject.enabled());
    EXPECT_FALSE(redrawn(w));

    mark(w, 5, 40, 50, 190);
    reactivate(w);
    w.cmdReject.set_enabled(true);  // as the marking leaves it
    w.cmdReject.click();
    ASSERT_EQ(store->Kept_Count, 138);
    w.chkShowSD.set_value(0);
    EXPECT_FALSE(w.cmdReject.enabled());
    EXPECT_EQ(w.cmdReject.caption(), "Restore rejection");
    EXPECT_FALSE(w.lblOM.visible());
    EXPECT_TRUE(store->Reject_Outliers);
    w.chkShowSD.set_value(1);
    EXPECT_TRUE(w.cmdReject.enabled());
    EXPECT_EQ(store->Kept_Count, 138);
}

TEST_F(UPbOutlierControls, ANewFileEndsTheRejectionAlsoWhenItKeepsTheIntervals) {
    frm2_UP& w = marked_zircon();
    w.cmdReject.click();
    store->Outlier_Flag[10] = 1;  // a flag left outside the interval
    store->setFormer_Sel = 1;
    ASSERT_TRUE(Load_Data_CSV(*store, ui, windows, zircon()));
    ASSERT_EQ(store->Sel_Start, 50);
    expect_rejection_state(w, false);
    EXPECT_EQ(store->Kept_Count, 141);
    EXPECT_TRUE(flagged_slices(*store).empty());
}

// A value that a box of the window refuses leaves the box: it shows the
// value the window goes on with. The real 91500 marked by presses, its two
// outliers rejected at factor 3.
TEST_F(UPbOutlierControls, ARefusedValueLeavesItsBoxShowingTheValueInForce) {
    const std::filesystem::path path = std::filesystem::path(TARVIK_REALDATA_DIR) / "agilent_cps_2015_91500_spot9.csv";
    if (!std::filesystem::exists(path)) TARVIK_SKIP_UNLESS_CI("the real exports are not on this host");
    frm2_UP& w = open_upb(path.string());
    // Before both intervals are marked the slider refuses every position.
    w.VScroll2.set_value(3);
    EXPECT_EQ(w.VScroll2.value(), 1);
    EXPECT_EQ(w.lblFusion.caption(), "1");

    mark_by_presses(w, 5, 45, 60, 140);
    w.cmdReject.click();
    ASSERT_EQ(w.lblOM.caption(), "2 / 81");
    ASSERT_EQ(w.txtSD.text(), "3");
    const std::string range_in_force = w.txtZizzRange.text();
    struct Case {
        const char* refusal;
        void (*refuse)(frm2_UP&);
        TextBox frm2_UP::*box;
        std::string in_force;
        const char* message;
    };
    const Case cases[] = {
        {"If s.d. > 0 and Enter",
         [](frm2_UP& x) {
             x.txtSD.set_text("0");
             type_key(x.txtSD, kEnter);
         },
         &frm2_UP::txtSD, "3", kOutlierFactorTooLow},
        {"If s.d. > 0.5 and the box left",
         [](frm2_UP& x) {
             x.txtSD.set_text("0.5");
             leave(x.txtSD);
         },
         &frm2_UP::txtSD, "3", kOutlierFactorTooLow},
        // 40 % of 81 slices is a range of 32, more than a third of them.
        {"a refinement range of 40 %",
         [](frm2_UP& x) {
             x.txtZizzRange.set_text("40");
             x.comboBzz.set_list_index(0);
             x.cmdZizeges.click();
         },
         &frm2_UP::txtZizzRange, range_in_force, kRefinementTooShort},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refusal);
        ui = ScriptedUi{};
        c.refuse(w);
        EXPECT_EQ(ui.message_texts(), std::vector<std::string>{c.message});
        EXPECT_EQ((w.*c.box).text(), c.in_force);
        if (c.box == &frm2_UP::txtSD) {
            EXPECT_TRUE(has_focus(w.txtSD));
        }
        // The test and the rejection go on at the factor the box shows.
        EXPECT_EQ(store->OL_Factor, 3.0);
        if (c.box == &frm2_UP::txtSD) save_picture(w, "upb-step2-91500-refused-factor");
    }
    EXPECT_EQ(w.lblOM.caption(), "2 / 81");
}

TEST_F(UPbOutlierControls, TheSmallControls) {
    frm2_UP& w = marked_zircon();
    struct Case {
        const char* action;
        void (*act)(frm2_UP&);
        bool (*holds)(const frm2_UP&, const DataStore&);
    };
    const Case cases[] = {
        {"Hg box cleared shows 204 without blanks", [](frm2_UP& x) { x.chkHgCorr.set_value(0); },
         [](const frm2_UP& x, const DataStore&) { return x.lblDROMiso(7).caption() == "204"; }},
        {"Hg box ticked shows Pb204", [](frm2_UP& x) { x.chkHgCorr.set_value(1); },
         [](const frm2_UP& x, const DataStore&) { return x.lblDROMiso(7).caption() == "Pb204"; }},
        {"Tera-Wasserburg", [](frm2_UP& x) { x.optConcord(1).set_value(true); },
         [](const frm2_UP& x, const DataStore& s) {
             return s.setConcordia.num() == 1.0 && x.lblRizsa(13).caption() == "X: 238/206";
         }},
        {"refinement judged on Tera-Wasserburg", [](frm2_UP& x) { x.Combo7.set_list_index(1); },
         [](const frm2_UP&, const DataStore& s) { return s.setBzzPlot.num() == 1.0; }},
        {"refinement judged on Wetherill", [](frm2_UP& x) { x.Combo7.set_list_index(0); },
         [](const frm2_UP&, const DataStore& s) { return s.setBzzPlot.num() == 0.0; }},
        {"a click on File: reveals the ages", [](frm2_UP& x) { x.lblRizsa(5).on_click(); },
         [](const frm2_UP& x, const DataStore&) { return x.lblAge06_38.visible() && x.lblAge07_35.visible(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        c.act(w);
        EXPECT_TRUE(c.holds(w, *store));
    }
}

}  // namespace
}  // namespace tarvik
