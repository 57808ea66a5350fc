// The quick look at the results from the trace-element Step 2 window:
// "Preview average concentrations" on the start kit's selection, the double
// clicks with the blank from the data or from a blank file, and the window
// after the signal interval moved on a real export.

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <filesystem>
#include <string>
#include <vector>

#include "../../tools/example_data.h"
#include "core/exports/average_preview.h"
#include "core/store/data_store.h"
#include "core/support/skip_unless_ci.h"
#include "forms/window_layout_check.h"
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
    testing::double_click(w.pictRightSide);
    settle();
    EXPECT_TRUE(ui.messages().empty());
    EXPECT_FALSE(forms.is_loaded<frm_AverConc>());
    EXPECT_EQ(store->Acc_Count[5], 161);
    EXPECT_EQ(store->Blank_Mean[1], blank);

    // Marked: the surface and the right-hand panel both show the results.
    store->Blank_Start = 1;
    store->Blank_End = 84;
    store->Blank_Count = 84;
    testing::double_click(w.pictRightSide);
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

// A session's NIST 610 export (400 slices, Na23 its fourth column), marked
// by presses, previewed, then its signal interval moved by a press: brought
// to the front, the window lists the names with empty numbers until the next
// Preview; brought to the front with nothing changed, it keeps its numbers.
TEST_F(Step2ResultRequests, AfterTheSignalMovesTheWindowShowsTheNamesWithEmptyNumbers) {
    const std::filesystem::path path = std::filesystem::path(TARVIK_REALDATA_DIR) / "agilent_cps_2021_NIST610_a01.csv";
    if (!std::filesystem::exists(path)) TARVIK_SKIP_UNLESS_CI("no real data at " + path.string());
    start(0);
    frm2_Time& w = open_in_step2(path.string());
    ASSERT_EQ(store->Iso_Name[4], "Na23");
    mark_by_presses(w, 10, 120, 150, 300);
    const auto lines = [this](const frm_AverConc& look) {
        std::vector<std::string> captions;
        for (int i = 1; i <= store->Num_Iso; ++i) captions.push_back(look.lbl(i).caption());
        return captions;
    };
    const auto names_only = [this] {
        std::vector<std::string> captions;
        for (int i = 1; i <= store->Num_Iso; ++i) captions.push_back(preview_line_without_numbers(store->Iso_Name[i]));
        return captions;
    };

    w.cmdShowConc.click();
    settle();
    frm_AverConc& look = forms.get<frm_AverConc>();
    const std::vector<std::string> first = lines(look);
    ASSERT_TRUE(store->Conc_Mean[4].has_value());
    EXPECT_EQ(first[3], preview_line("Na23", store->Conc_Mean[4], store->Conc_SD[4]));
    testing::expect_whole_layout(look, "the preview of 150-300");
    save_picture(look, "aver-conc-2021-NIST610-150-300");
    w.show();
    settle();
    look.show();  // nothing changed: the numbers stay
    settle();
    EXPECT_EQ(lines(look), first);

    w.show();
    settle();
    press_slice(w, 250);
    ASSERT_EQ(store->Sel_Start, 250);
    look.show();
    settle();
    EXPECT_EQ(lines(look), names_only());
    testing::expect_whole_layout(look, "the names after the move");
    save_picture(look, "aver-conc-2021-NIST610-moved-to-250");

    w.show();
    settle();
    w.cmdShowConc.click();
    settle();
    const std::vector<std::string> moved = lines(look);
    EXPECT_EQ(moved[3], preview_line("Na23", store->Conc_Mean[4], store->Conc_SD[4]));
    EXPECT_NE(moved[3], first[3]);
    save_picture(look, "aver-conc-2021-NIST610-250-300");
}

}  // namespace
}  // namespace tarvik
