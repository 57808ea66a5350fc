// The quick look at the results from the trace-element Step 2 window:
// "Preview average concentrations" on the start kit's selection, and the
// double clicks with the blank from the data or from a blank file.

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include "../../tools/example_data.h"
#include "core/exports/average_preview.h"
#include "core/store/data_store.h"
#include "output/frm_aver_conc.h"
#include "step2_fixture.h"

namespace tarvik {
namespace {

class Step2ResultRequests : public testing::Step2Road {
protected:
    // The start kit in Step 2 with the README's intervals, the blank from the data.
    frm2_Time& kit_with_intervals(bool blank_marked = true) {
        frm2_Time& w = through_step1(start(0));
        mark_kit_intervals(blank_marked);
        w.draw_all();
        return w;
    }

    // A double click where the window shows its own surface.
    static void double_click_surface(frm2_Time& w) {
        QWidget* client = w.client_widget();
        const QPoint at(200, 40);
        ASSERT_EQ(client->childAt(at), nullptr);
        QMouseEvent dbl(QEvent::MouseButtonDblClick, at, client->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                        Qt::NoModifier);
        QApplication::sendEvent(client, &dbl);
    }

    static void double_click(Control& control) {
        QWidget* widget = control.widget();
        const QPoint at(2, 2);
        QMouseEvent dbl(QEvent::MouseButtonDblClick, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                        Qt::NoModifier);
        QApplication::sendEvent(widget, &dbl);
    }
};

TEST_F(Step2ResultRequests, ThePreviewOnTheStartKitMeetsTheTruth) {
    frm2_Time& w = kit_with_intervals();
    ASSERT_TRUE(w.cmdShowConc.enabled());
    w.cmdShowConc.click();
    settle();
    EXPECT_TRUE(ui.messages().empty());
    ASSERT_TRUE(forms.is_loaded<frm_AverConc>());
    frm_AverConc& results = forms.get<frm_AverConc>();
    EXPECT_TRUE(results.visible());
    EXPECT_TRUE(w.visible());
    const DataStore& s = *store;
    ASSERT_EQ(s.Num_Iso, static_cast<int>(example::kIsotopes.size()));
    for (int i = 1; i <= s.Num_Iso; ++i) {
        const example::Isotope& truth = example::kIsotopes[static_cast<std::size_t>(i - 1)];
        SCOPED_TRACE(std::string(truth.name));
        ASSERT_TRUE(s.Conc_Mean[i].has_value() && s.Conc_SE[i].has_value());
        EXPECT_NEAR(s.Conc_Mean[i].value(), truth.sample_ppm, std::max(3 * s.Conc_SE[i].value(), 0.005));
        EXPECT_EQ(s.Acc_Count[i], 161);
        EXPECT_EQ(results.lbl(i).caption(), preview_line(truth.name, s.Conc_Mean[i], s.Conc_SD[i]));
    }
    EXPECT_TRUE(results.lbl(1).caption().starts_with(" Li7       9."));  // 9.5 ppm in the README
}

TEST_F(Step2ResultRequests, ADoubleClickWithOnlyTheSignalMarkedShowsNothing) {
    frm2_Time& w = kit_with_intervals(false);
    const OptDouble blank = store->Blank_Mean[1];
    double_click_surface(w);
    double_click(w.pictRightSide);
    settle();
    EXPECT_TRUE(ui.messages().empty());
    EXPECT_FALSE(forms.is_loaded<frm_AverConc>());
    EXPECT_EQ(store->Acc_Count[5], 161);
    EXPECT_EQ(store->Blank_Mean[1], blank);

    // Marked: the surface and the right-hand panel both show the results.
    store->Blank_Start = 1;
    store->Blank_End = 84;
    store->Blank_Count = 84;
    double_click(w.pictRightSide);
    settle();
    ASSERT_TRUE(forms.is_loaded<frm_AverConc>());
    forms.get<frm_AverConc>().unload();
    settle();
    double_click_surface(w);
    settle();
    EXPECT_TRUE(forms.is_loaded<frm_AverConc>());
}

TEST_F(Step2ResultRequests, WithABlankFileTheFilesBlankStays) {
    frm2_Time& w = kit_with_intervals(false);
    DataStore& s = *store;
    s.Blank_From_Data = 0;
    for (int i = 1; i <= s.Num_Iso; ++i) s.Blank_Mean[i] = 10.0 * i;
    s.Blank_Start = 1;
    s.Blank_End = 84;
    double_click_surface(w);
    settle();
    EXPECT_TRUE(ui.messages().empty());
    EXPECT_TRUE(forms.is_loaded<frm_AverConc>());
    for (int i = 1; i <= s.Num_Iso; ++i) EXPECT_EQ(s.Blank_Mean[i], 10.0 * i) << i;
}

TEST_F(Step2ResultRequests, AFailedCalculationShowsItsMessageAndNoResults) {
    frm2_Time& w = kit_with_intervals();
    store->Sel_End = 100;  // one slice
    store->Sel_Count = 1;
    double_click_surface(w);
    settle();
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_TRUE(ui.messages().front().request.text.starts_with("Error occurred while calculating the average "
                                                               "concentrations."));
    EXPECT_FALSE(forms.is_loaded<frm_AverConc>());
}

}  // namespace
}  // namespace tarvik
