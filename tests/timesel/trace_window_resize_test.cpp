// Form_Resize of the trace-element Step 2 window: the worked example of the
// layout on both roads, the notifications a fresh start lets pass, the
// remembered maximised state, and the sizes that change nothing.

#include "core/store/data_store.h"
#include "height_read_by_the_rules.h"
#include "step2_fixture.h"

namespace tarvik {
namespace {

// Heights of whole pixels: 11000 twips come out as 733 pixels.
constexpr double kPixel = 15;

class TraceWindowResize : public testing::Step2Road {
protected:
    // 500 slices of three isotopes, the signal 100..400 and the blank 1..50
    // marked, the former selection 50..450; the window shown and laid out
    // already once (the state a reloaded window finds).
    frm2_Time& open(int method = 0) {
        start_up(method);
        DataStore& s = *store;
        s.Method = method;
        s.Num_Iso = 3;
        s.Num_Slices = 500;
        for (int i = 1; i <= 3; ++i) {
            s.Iso_Name[i] = "A" + std::to_string(i);
            s.Iso_IS[i] = 1;
            for (int t = 1; t <= 500; ++t) s.Counts(t, i) = 100.0 * i + t;
        }
        s.IS_Index1 = 1;
        s.Process_Data_File = 1;
        s.Blank_From_Data = 1;
        s.setRatio_ppmIS = 2;
        s.Sel_Start = 100;
        s.Sel_End = 400;
        s.Blank_Start = 1;
        s.Blank_End = 50;
        s.Former_Start = 50;
        s.Former_End = 450;
        s.Former_X1 = 11;
        s.Former_X2 = 22;
        s.Resize_State = ResizeState::NotMaximized;
        frm2_Time& w = forms.get<frm2_Time>();
        w.show();
        settle();
        return w;
    }

    void resize(frm2_Time& w, double width, double height) {
        w.set_width(width);
        w.set_height(height);
        settle();
    }

    // The zoom bars off full scale.
    static void zoom_in(frm2_Time& w) {
        w.VScroll1.set_value(40);
        w.VScroll3.set_value(60);
    }
};

TEST_F(TraceWindowResize, TheWorkedExampleOnTheTraceRoad) {
    frm2_Time& w = open();
    zoom_in(w);
    store->Plot_Drawn = 0;
    resize(w, 15000, 11000);
    ASSERT_EQ(w.width(), 15000);
    ASSERT_NEAR(w.height(), 11000, kPixel);
    EXPECT_EQ(w.cmdNext.left(), 13650);
    EXPECT_EQ(w.cmdSett.left(), 13650);
    EXPECT_EQ(w.cmdBack.left(), 12690);
    EXPECT_EQ(w.cmdExit.left(), 11970);
    EXPECT_EQ(w.cmdNext.top(), 0);
    EXPECT_EQ(w.pictRightSide.left(), 13245);
    EXPECT_EQ(w.pict1.width(), 9945);
    EXPECT_EQ(w.pict2.width(), 9945);
    EXPECT_EQ(w.pict1.left(), 3120);
    EXPECT_EQ(w.pict1.top(), 720);
    EXPECT_EQ(w.VScroll1.left(), 13065);
    EXPECT_EQ(w.VScroll3.left(), 13065);
    const double plot_height = (testing::height_read_by_the_rules(w) - 2000) / 2;
    if (testing::host_fonts_measure_text()) {
        EXPECT_NEAR(plot_height, 4500, kPixel);
    }
    EXPECT_EQ(w.pict1.height(), plot_height);
    EXPECT_EQ(w.pict2.height(), plot_height);
    EXPECT_EQ(w.pict2.top(), 720 + plot_height + 375);
    EXPECT_EQ(w.VScroll1.height(), plot_height);
    EXPECT_EQ(w.VScroll3.height(), plot_height);
    EXPECT_EQ(w.VScroll3.top(), w.pict2.top());
    EXPECT_EQ(w.pictRatios.left(), 13305);
    // The result plot's title goes with the plot. Its right end would stand
    // on the upper bound's label, so it stands a blank left of that label.
    EXPECT_EQ(w.lblIIS(2).top(), w.pict2.top() - 240);
    EXPECT_LT(13065 - w.lblIIS(2).width(), w.lblUpp.left() + w.lblUpp.width());
    EXPECT_EQ(w.lblIIS(2).left() + w.lblIIS(2).width() + w.lblIIS(2).text_gap(), w.lblUpp.left());
    // The marks follow the plot width, the former selection too.
    EXPECT_EQ(store->Sel_X1, 1989);
    EXPECT_EQ(store->Sel_X2, 7956);
    EXPECT_EQ(store->Blk_X1, 19.89);
    EXPECT_EQ(store->Former_X1, 994.5);
    EXPECT_EQ(store->Former_X2, 8950.5);
    EXPECT_EQ(w.VScroll1.value(), 1);
    EXPECT_EQ(w.VScroll3.value(), 1);
    EXPECT_EQ(store->Plot_Drawn, 1);
    EXPECT_EQ(store->Resize_State, ResizeState::NotMaximized);
}

TEST_F(TraceWindowResize, TheWorkedExampleOnTheUPbRoad) {
    frm2_Time& w = open(1);
    zoom_in(w);
    resize(w, 15000, 11000);
    EXPECT_EQ(w.cmdNext.left(), 13650);
    EXPECT_EQ(w.pict1.width(), 9945);
    EXPECT_EQ(w.VScroll1.left(), 13065);
    const double plot_height = (testing::height_read_by_the_rules(w) - 4800) / 2;
    if (testing::host_fonts_measure_text()) {
        EXPECT_NEAR(plot_height, 3100, kPixel);
    }
    EXPECT_EQ(w.pict1.height(), plot_height);
    EXPECT_EQ(w.pict2.top(), 720 + plot_height + 375);
    EXPECT_EQ(w.lblRatios.top(), w.pict2.top() - 120);
    EXPECT_EQ(w.VScroll3.left(), 13055);
    EXPECT_EQ(store->Sel_X1, 1989);
    // The former selection and the lower bar keep theirs; the ratio panel stays.
    EXPECT_EQ(store->Former_X1, 11);
    EXPECT_EQ(store->Former_X2, 22);
    EXPECT_EQ(w.VScroll1.value(), 1);
    EXPECT_EQ(w.VScroll3.value(), 60);
}

TEST_F(TraceWindowResize, NarrowAndVeryLowWindowsKeepTheirLayout) {
    frm2_Time& w = open();
    resize(w, 15000, 11000);
    const TwipRect plot = w.pict1.geometry();
    const double sel_x1 = store->Sel_X1;
    zoom_in(w);
    store->Plot_Drawn = 0;
    resize(w, 10995, 11000);  // 733 pixels: below 11000 twips
    EXPECT_EQ(w.pict1.width(), plot.width);
    EXPECT_EQ(w.cmdNext.left(), 13650);
    w.set_height(1800);
    w.set_width(15000);  // wide enough, but too low for the plots
    settle();
    EXPECT_EQ(w.pict1.height(), plot.height);
    EXPECT_EQ(store->Sel_X1, sel_x1);
    EXPECT_EQ(w.VScroll1.value(), 40);
    EXPECT_EQ(store->Plot_Drawn, 0);
    EXPECT_EQ(store->Resize_State, ResizeState::NotMaximized);

    w.set_width(11010);  // 734 pixels
    w.set_height(11000);
    settle();
    EXPECT_EQ(w.cmdNext.left(), 11010 - 1350);
    EXPECT_EQ(w.pict1.width(), 11010 - 3120 - 1935);
    EXPECT_EQ(store->Plot_Drawn, 1);
}

TEST_F(TraceWindowResize, AFreshStartKeepsTheDesignForTwoNotifications) {
    frm2_Time& w = through_step1(start(0));
    // From start-up, the first showing and the activation's height: two notifications.
    EXPECT_EQ(store->Resize_State, ResizeState::NotMaximized);
    EXPECT_EQ(w.cmdNext.left(), 11640);
    EXPECT_EQ(w.pict1.width(), 7935);
    resize(w, 15000, 11000);
    EXPECT_EQ(w.cmdNext.left(), 13650);
}

TEST_F(TraceWindowResize, AMaximisedWindowIsRememberedForTheNextOne) {
    frm2_Time& w = open();
    w.set_window_state(WindowState::Maximized);
    settle();
    ASSERT_EQ(w.window_state(), WindowState::Maximized);
    EXPECT_EQ(store->Resize_State, ResizeState::Maximized);
    EXPECT_EQ(w.cmdNext.left(), w.width() - 1350);
    EXPECT_EQ(w.pict1.width(), w.width() - 3120 - 1935);

    w.unload();
    settle();
    frm2_Time& next = forms.get<frm2_Time>();
    next.show();
    settle();
    EXPECT_EQ(next.window_state(), WindowState::Maximized);
    EXPECT_EQ(next.pict1.width(), next.width() - 3120 - 1935);

    next.set_window_state(WindowState::Normal);
    settle();
    EXPECT_EQ(store->Resize_State, ResizeState::NotMaximized);
}

}  // namespace
}  // namespace tarvik
