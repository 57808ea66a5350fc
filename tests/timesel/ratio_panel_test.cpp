// The isotope list and the ratio panel of the trace-element Step 2 window:
// what each choice stores, when the plots are redrawn at full scale, and
// the panel's view and edit modes.

#include <QApplication>
#include <utility>

#include "core/files/settings_file.h"
#include "core/store/data_store.h"
#include "forms/mouse_press.h"
#include "step2_fixture.h"

namespace tarvik {
namespace {

class RatioPanel : public testing::Step2Road {
protected:
    // Columns named by `names`, 10 slices, the first the internal standard;
    // the result plot in `mode`; pair 2 begins with `pair2_first`; the window shown.
    frm2_Time& open(const std::vector<std::string>& names, int mode, const char* pair2_first = "Th232") {
        start_up(0);
        DataStore& s = *store;
        s.Num_Iso = static_cast<int>(names.size());
        s.Num_Slices = 10;
        for (int i = 1; i <= s.Num_Iso; ++i) {
            s.Iso_Name[i] = names[static_cast<std::size_t>(i - 1)];
            s.Iso_IS[i] = 1;
            for (int t = 1; t <= 10; ++t) s.Counts(t, i) = 100.0 * i + t;
        }
        s.IS_Index1 = 1;
        s.Process_Data_File = 1;
        s.Blank_From_Data = 1;
        s.setRatio_ppmIS = mode;
        for (std::size_t k = 0; k < 12; ++k) s.ratioName[k] = "";
        s.ratioName[2] = pair2_first;
        s.Rescale_Pict1 = s.Rescale_Pict2 = true;  // as Step 1's Next leaves them
        frm2_Time& w = forms.get<frm2_Time>();
        w.show();
        settle();
        return w;
    }

    // The left button pressed and released over a control, as the mouse does it.
    static void click_with_mouse(Control& control) { testing::press_and_release(control.widget(), {3, 3}, {3, 3}); }

    static int marked_labels(frm2_Time& w) {
        int marked = 0;
        for (int j = 0; j < 12; ++j) marked += w.lblRatio(j).border();
        return marked;
    }

    // Both zoom bars off full scale, the plots drawn with old tops.
    void zoom_in(frm2_Time& w) {
        w.VScroll1.set_value(40);
        w.VScroll3.set_value(60);
        store->Rescale_Pict1 = store->Rescale_Pict2 = false;
        store->Plot_Drawn = 0;
    }

    const std::vector<std::string> kNames{"Ca43", "Th232", "Pb208", "U238"};
};

TEST_F(RatioPanel, InEditModeALabelTakesTheNameOfTheIsotopeBoxReleased) {
    frm2_Time& w = open(kNames, 2);
    ASSERT_TRUE(w.pictRatios.visible());
    EXPECT_EQ(w.cmdAcceptRatios.caption(), "Modify ratios");
    EXPECT_EQ(w.lblRatio(2).caption(), "Th232");

    w.cmdAcceptRatios.click();  // to edit mode
    EXPECT_EQ(w.cmdAcceptRatios.caption(), "Plot ratios");
    EXPECT_EQ(w.pictRatios.left(), 2460);
    EXPECT_TRUE(w.lblExplanation.visible());
    EXPECT_EQ(w.pictRatios.back_colour(), (Rgb{240, 240, 240}));

    click_with_mouse(w.lblRatio(3));
    EXPECT_TRUE(w.lblRatio(3).border());
    click_with_mouse(w.lblRatio(1));  // another label: one mark at a time
    click_with_mouse(w.lblRatio(3));
    EXPECT_EQ(marked_labels(w), 1);

    zoom_in(w);
    click_with_mouse(w.chkIs(3));  // Pb208
    EXPECT_EQ(w.lblRatio(3).caption(), "Pb208");
    // Naming a pair member hides no isotope: the box stays ticked, and the
    // plots are redrawn at full scale.
    EXPECT_EQ(w.chkIs(3).value(), 1);
    EXPECT_TRUE(store->Iso_Show[3]);
    // The panel beside the isotope list lies over the plots, which the pick redrew.
    const QObjectList& stacking = w.pictRatios.widget()->parentWidget()->children();
    EXPECT_GT(stacking.indexOf(w.pictRatios.widget()), stacking.indexOf(w.pict1.widget()));
    EXPECT_GT(stacking.indexOf(w.pictRatios.widget()), stacking.indexOf(w.pict2.widget()));
    EXPECT_EQ(w.VScroll1.value(), 1);
    EXPECT_EQ(w.VScroll3.value(), 1);
    EXPECT_EQ(store->Plot_Drawn, 1);
    EXPECT_FALSE(store->Rescale_Pict1 || store->Rescale_Pict2);  // the redraw took new tops

    w.cmdAcceptRatios.click();  // "Plot ratios"
    EXPECT_TRUE(ui.messages().empty());
    EXPECT_EQ(store->Ratio_Pos[3], 3);
    EXPECT_EQ(store->ratioName[3].text(), "Pb208");
    EXPECT_EQ(store->Ratio_Pos[2], 2);
    EXPECT_EQ(w.cmdAcceptRatios.caption(), "Modify ratios");
    EXPECT_EQ(w.pictRatios.left(), w.pict2.left() + w.pict2.width() + 240);
    EXPECT_FALSE(w.lblExplanation.visible());
    EXPECT_EQ(marked_labels(w), 0);
    EXPECT_EQ(w.pictRatios.back_colour(), palette_colour(15));
}

TEST_F(RatioPanel, OnlyTheRatioPlotTakesNamesAndOnlyEditModeMarks) {
    for (int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        frm2_Time& w = open(kNames, mode);
        w.cmdAcceptRatios.click();
        click_with_mouse(w.lblRatio(3));
        ASSERT_TRUE(w.lblRatio(3).border());
        click_with_mouse(w.chkIs(3));
        EXPECT_EQ(w.lblRatio(3).caption(), "");
        w.unload();
        settle();
    }
    frm2_Time& w = open(kNames, 2);
    click_with_mouse(w.lblRatio(3));  // view mode
    EXPECT_EQ(marked_labels(w), 0);
    click_with_mouse(w.chkIs(3));
    EXPECT_EQ(w.lblRatio(3).caption(), "");
}

TEST_F(RatioPanel, PlotRatiosWithoutACompletePairKeepsEditMode) {
    frm2_Time& w = open(kNames, 2, "");
    w.cmdAcceptRatios.click();
    click_with_mouse(w.lblRatio(0));
    click_with_mouse(w.chkIs(4));
    ASSERT_EQ(w.lblRatio(0).caption(), "U238");
    store->Plot_Drawn = 0;
    w.cmdAcceptRatios.click();
    EXPECT_EQ(ui.message_texts(),
              std::vector<std::string>{"There is no isotope pairs selected, thus drawing is not possible."});
    EXPECT_EQ(ui.messages().back().request.icon, MsgIcon::Exclamation);
    EXPECT_EQ(ui.messages().back().request.title, "");
    EXPECT_EQ(w.cmdAcceptRatios.caption(), "Plot ratios");
    EXPECT_TRUE(w.lblExplanation.visible());
    EXPECT_EQ(store->Plot_Drawn, 0);
}

// The bars' redraws are held back while the box's handler sets them to full
// scale; the tops they request are used up as their redraws would, so the
// handler's own redraw takes the new full scale.
TEST_F(RatioPanel, TheZoomBarsRedrawsAreHeldButTheirRequestsAreUsedUp) {
    frm2_Time& w = open(kNames, 1);
    store->Sel_Start = 2;
    store->Sel_End = 8;
    const auto zoom = [&](ScrollBar& bar, OptDouble& request, const double& full) {
        bar.on_change = [&] {
            request = full * (101 - bar.value()) / 100.0;
            w.draw_all();
        };
    };
    zoom(w.VScroll1, store->YMax_Inp1, store->YMax_Full1);
    zoom(w.VScroll3, store->YMax_Inp2, store->YMax_Full2);
    zoom_in(w);
    const double full = store->YMax_Full1;
    click_with_mouse(w.chkIs(4));  // the column with the largest counts off
    EXPECT_FALSE(store->YMax_Inp1.has_value());
    EXPECT_FALSE(store->YMax_Inp2.has_value());
    EXPECT_LT(store->YMax_Full1, full);
    EXPECT_EQ(store->Plot_Drawn, 1);
}

TEST_F(RatioPanel, SelectAllActsOnTheFirstFiftyIsotopes) {
    std::vector<std::string> names;
    for (int i = 1; i <= 60; ++i) names.push_back("M" + std::to_string(i));
    frm2_Time& w = open(names, 1);
    zoom_in(w);
    w.cmdSel.click();
    EXPECT_EQ(w.cmdSel.caption(), "Select all");
    for (int i = 1; i <= 50; ++i) {
        EXPECT_EQ(w.chkIs(i).value(), 0) << i;
        EXPECT_FALSE(store->Iso_Show[static_cast<std::size_t>(i)]) << i;
    }
    EXPECT_EQ(store->Iso_Show.size(), 51u);  // no entry beyond the 50th
    EXPECT_EQ(w.VScroll1.value(), 1);
    EXPECT_EQ(store->Plot_Drawn, 1);
    w.cmdSel.click();
    EXPECT_EQ(w.cmdSel.caption(), "Deselect all");
    for (int i = 1; i <= 50; ++i) EXPECT_TRUE(store->Iso_Show[static_cast<std::size_t>(i)]) << i;
}

TEST_F(RatioPanel, AKeyboardToggleCountsAtTheNextRelease) {
    frm2_Time& w = open(kNames, 1);
    w.chkIs(2).set_value(0);  // as the space bar leaves it
    EXPECT_TRUE(store->Iso_Show[2]);
    click_with_mouse(w.chkIs(4));
    EXPECT_FALSE(store->Iso_Show[2]);
    EXPECT_FALSE(store->Iso_Show[4]);
}

TEST_F(RatioPanel, APairBoxStoresItsStateOnceTheSignalIsMarked) {
    frm2_Time& w = open(kNames, 2);
    ASSERT_EQ(w.chkR2.value(), 1);
    zoom_in(w);
    w.chkR2.set_value(0);  // before marking: the box alone changes
    EXPECT_EQ(store->setRatioShow[2].num(), 1);
    EXPECT_EQ(w.VScroll1.value(), 40);
    EXPECT_EQ(store->Plot_Drawn, 0);

    store->Sel_Start = 2;
    store->Sel_End = 8;
    w.chkR2.set_value(1);
    w.chkR2.set_value(0);
    EXPECT_EQ(store->setRatioShow[2].num(), 0);
    EXPECT_EQ(w.VScroll1.value(), 1);
    EXPECT_EQ(w.VScroll3.value(), 1);
    EXPECT_EQ(store->Plot_Drawn, 1);
}

TEST_F(RatioPanel, DeleteAndPlotRatiosSwitchTheResultPlotAndItsTitle) {
    frm2_Time& w = open(kNames, 2);
    ASSERT_EQ(w.lblIIS(2).caption(), "Ratio of signals (cps/cps)");
    w.cmdAcceptRatios.click();  // edit mode, then closed
    w.cmdClose.click();
    EXPECT_EQ(store->setRatio_ppmIS.num(), 1);
    EXPECT_EQ(w.lblIIS(2).caption(), "Concentration [ppm]");
    EXPECT_FALSE(w.pictRatios.visible());
    EXPECT_FALSE(w.lblExplanation.visible());
    EXPECT_TRUE(w.cmdRatios.visible());
    EXPECT_EQ(w.cmdAcceptRatios.caption(), "Modify ratios");

    w.cmdRatios.click();
    EXPECT_EQ(store->setRatio_ppmIS.num(), 2);
    EXPECT_EQ(w.lblIIS(2).caption(), "Ratio of signals (cps/cps)");
    EXPECT_TRUE(w.pictRatios.visible());
    EXPECT_FALSE(w.cmdRatios.visible());
    EXPECT_EQ(w.cmdAcceptRatios.caption(), "Modify ratios");
    EXPECT_EQ(w.pictRatios.left(), w.pict2.left() + w.pict2.width() + 240);
}

// "Plot ratios" takes the panel's place beside the result plot, where the
// window's size puts it, also when it is maximised after the panel was closed.
TEST_F(RatioPanel, PlotRatiosStandsWhereThePanelStoodBesideTheResultPlot) {
    frm2_Time& w = open(kNames, 2);
    store->Resize_State = ResizeState::NotMaximized;
    w.set_width(15000);
    w.set_height(11000);
    settle();
    const auto place_of = [](const Control& c) { return std::pair{c.left(), c.top()}; };
    const auto beside_result_plot = std::pair{w.pict2.left() + w.pict2.width() + 240, w.pictRatios.top()};
    w.cmdClose.click();
    EXPECT_EQ(place_of(w.cmdRatios), beside_result_plot);
    w.set_window_state(WindowState::Maximized);
    settle();
    EXPECT_EQ(place_of(w.cmdRatios), std::pair(w.pict2.left() + w.pict2.width() + 240, w.pictRatios.top()));
    for (const Control* plot : {&w.pict1, &w.pict2})
        EXPECT_FALSE(w.cmdRatios.widget()->geometry().intersects(plot->widget()->geometry()));
    w.cmdRatios.click();
    EXPECT_EQ(w.pictRatios.left(), w.cmdRatios.left());
}

TEST_F(RatioPanel, SettingsSavedAfterwardsHoldThePanelsChoices) {
    frm2_Time& w = open(kNames, 2);
    store->Sel_Start = 2;
    store->Sel_End = 8;
    w.chkR5.set_value(0);
    w.cmdAcceptRatios.click();
    click_with_mouse(w.lblRatio(3));
    click_with_mouse(w.chkIs(3));
    w.cmdAcceptRatios.click();
    w.cmdClose.click();
    store->setShow_linesIS = 0;

    const std::string path = (folder_ / "data" / "panel.set").string();
    store->Dlg_File = path;  // the save writes to the file the dialog chose
    ASSERT_TRUE(Save_Settings_IS(*store, ui, path));
    auto again = std::make_unique<DataStore>();
    ASSERT_TRUE(Load_Settings_IS(*again, ui, path));
    EXPECT_EQ(again->ratioName[3].text(), "Pb208");
    EXPECT_EQ(again->ratioName[2].text(), "Th232");
    EXPECT_EQ(again->setRatioShow[5].num(), 0);
    EXPECT_EQ(again->setRatioShow[4].num(), 1);
    EXPECT_EQ(again->setRatio_ppmIS.num(), 1);
    EXPECT_EQ(again->setShow_linesIS.num(), 0);
}

}  // namespace
}  // namespace tarvik
