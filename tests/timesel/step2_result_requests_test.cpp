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
#include "core/store/data_store.h"
#include "core/support/skip_unless_ci.h"
#include "forms/window_layout_check.h"
#include "output/frm_aver_conc.h"
#include "step2_fixture.h"

namespace tarvik {
namespace {

// Fixture that reaches Step 2 on the start kit and sends double clicks that ask for the results.
class Step2ResultRequests : public testing::Step2Road {
protected:
    // The start kit in Step 2 with the README's intervals, the blank from the data.
    frm2_Time& kit_with_intervals(bool blank_marked = true) {
        // mark_kit_intervals only sets store fields, so draw_all redraws the window from them.
        frm2_Time& w = through_step1(start(0));
        mark_kit_intervals(blank_marked);
        w.draw_all();
        return w;
    }

    // A double click where the window shows its own surface.
    static void double_click_surface(frm2_Time& w) {
        QWidget* client = w.client_widget();
        // The point must lie on no child widget. Otherwise the double click would reach a control
        // instead of the window's surface. The ASSERT ends only this helper.
        const QPoint at(200, 40);
        ASSERT_EQ(client->childAt(at), nullptr);
        // The event is sent synchronously to the client widget, with the matching global position.
        QMouseEvent dbl(QEvent::MouseButtonDblClick, at, client->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                        Qt::NoModifier);
        QApplication::sendEvent(client, &dbl);
    }
};

// Preview on the README's intervals must open the average window beside Step 2 without a message.
// Every mean must match the example's known content.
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
        // The tolerance is three standard errors, but never below 0.005. For example, an SE of
        // 0.001 gives 0.005, and an SE of 2.4 gives 7.2.
        EXPECT_NEAR(s.Conc_Mean[i].value(), truth.sample_ppm, std::max(3 * s.Conc_SE[i].value(), 0.005));
        // 161 is every slice of 100..260.
        EXPECT_EQ(s.Acc_Count[i], 161);
    }
    // Li7 9.5 ppm as in the README.
    EXPECT_EQ(lines(results), (std::vector<std::string>{
        " Li7       9.5  \u00B1    2.4 ppm",
        " Na23  24226.9  \u00B1  1245.1 ppm",
        " Mg25  36313.6  \u00B1  1865.2 ppm",
        " Al27  72705.2  \u00B1  3764.0 ppm",
        " Si29 237420.0  \u00B1  12201.1 ppm",
        " Ca43  71500.0  \u00B1  1000.0 ppm",
        " Ca44  72311.7  \u00B1  3835.8 ppm",
        " Sc45     33.4  \u00B1    3.5 ppm",
        " Ti47  14139.1  \u00B1  763.4 ppm",
        " V51     424.0  \u00B1   22.8 ppm",
        " Cr53     17.6  \u00B1    6.7 ppm",
        " Mn55   1565.2  \u00B1   80.1 ppm",
        " Co59     37.6  \u00B1    3.3 ppm",
        " Ni60     13.3  \u00B1    3.7 ppm",
        " Cu63     21.6  \u00B1    2.6 ppm",
        " Zn66    131.5  \u00B1   11.3 ppm",
        " Rb85     47.3  \u00B1    4.0 ppm",
        " Sr88    342.9  \u00B1   18.7 ppm",
        " Y89      37.5  \u00B1    3.2 ppm",
        " Zr90    189.0  \u00B1   12.2 ppm",
        " Nb93     12.6  \u00B1    1.5 ppm",
        " Ba137   684.9  \u00B1   44.4 ppm",
        " La139    25.4  \u00B1    2.1 ppm",
        " Ce140    53.4  \u00B1    3.5 ppm",
        " Nd146    28.7  \u00B1    4.6 ppm",
        " Sm147     6.4  \u00B1    2.1 ppm",
        " Eu153     2.0  \u00B1    0.6 ppm",
        " Gd157     6.7  \u00B1    2.1 ppm",
        " Yb172     3.4  \u00B1    1.2 ppm",
        " Hf178     4.9  \u00B1    1.1 ppm",
        " Pb208    11.1  \u00B1    1.4 ppm",
        " Th232     6.1  \u00B1    0.7 ppm",
        " U238      1.8  \u00B1    0.4 ppm",
                              }));
}

// With only the signal marked, neither double click opens the results or shows a message, and the
// first blank mean keeps its earlier value.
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
    // The window is unloaded between the two clicks, so the second open comes from the surface
    // alone.
    forms.get<frm_AverConc>().unload();
    settle();
    double_click_surface(w);
    settle();
    EXPECT_TRUE(forms.is_loaded<frm_AverConc>());
}

TEST_F(Step2ResultRequests, WithABlankFileTheFilesBlankStays) {
    frm2_Time& w = kit_with_intervals(false);
    DataStore& s = *store;
    // With the blank taken from a file, the results are computed but the marked 1..84 must not
    // replace the file's means. The sentinel values 10, 20, 30 and so on must survive.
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
    // A signal of one slice, 100..100, makes the calculation fail. The failure shows its error and
    // opens no window.
    store->Sel_End = 100;  // one slice
    store->Sel_Count = 1;
    double_click_surface(w);
    settle();
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_TRUE(ui.messages().front().request.text.starts_with("Error occurred while calculating the average "
                                                               "concentrations."));
    EXPECT_FALSE(forms.is_loaded<frm_AverConc>());
}

// A session's 91500 export previewed, then the next export of the session,
// GJ-1, loaded from Step 1: it has as many slices, so both intervals stay.
// Brought to the front, the window lists the names with empty numbers,
// since its numbers are the 91500's, until the next Preview shows GJ-1's.
TEST_F(Step2ResultRequests, AfterANewLoadTheWindowShowsTheNamesWithEmptyNumbers) {
    if (!std::filesystem::exists(session_91500())) TARVIK_SKIP_UNLESS_CI("no real data at " + session_91500());
    // The 91500 export is previewed with its blank 5-40 and signal 65-130. Isotopes without a
    // value show "---".
    frm2_Time& w = preview_91500();
    frm_AverConc& look = forms.get<frm_AverConc>();
    EXPECT_EQ(lines(look), (std::vector<std::string>{
                               " Si29  71500.0  \u00B1  1000.0 ppm",
                               " Zr91      ---  \u00B1    --- ppm",
                               " Zr96      ---  \u00B1    --- ppm",
                               " Hf178  4487.7  \u00B1  823.1 ppm",
                               " Pb204     ---  \u00B1    --- ppm",
                               " Pb206     ---  \u00B1    --- ppm",
                               " Pb207     ---  \u00B1    --- ppm",
                               " Pb208     1.6  \u00B1    0.6 ppm",
                               " Th232    11.4  \u00B1    2.2 ppm",
                               " U238     33.1  \u00B1    5.7 ppm",
                           }));

    w.cmdBack.click();
    settle();
    // GJ-1 has as many slices as the 91500 export, so the blank and signal bounds survive the new
    // load.
    frm2_Time& again = open_in_step2(realdata("agilent_cps_2015_GJ1_spot9.csv"));
    ASSERT_EQ(store->Sel_Start, 65);
    ASSERT_EQ(store->Blank_End, 40);
    // The same average window, brought to the front after the load, keeps its names but blanks
    // every number field.
    look.show();
    settle();
    EXPECT_EQ(lines(look), (std::vector<std::string>{
                               " Si29           \u00B1        ppm",
                               " Zr91           \u00B1        ppm",
                               " Zr96           \u00B1        ppm",
                               " Hf178          \u00B1        ppm",
                               " Pb204          \u00B1        ppm",
                               " Pb206          \u00B1        ppm",
                               " Pb207          \u00B1        ppm",
                               " Pb208          \u00B1        ppm",
                               " Th232          \u00B1        ppm",
                               " U238           \u00B1        ppm",
                           }));

    // A new Preview fills the window with GJ-1's numbers.
    preview(again);
    EXPECT_EQ(lines(look), (std::vector<std::string>{
                               " Si29  71500.0  \u00B1  1000.0 ppm",
                               " Zr91      ---  \u00B1    --- ppm",
                               " Zr96      ---  \u00B1    --- ppm",
                               " Hf178  5621.8  \u00B1  879.1 ppm",
                               " Pb204     ---  \u00B1    --- ppm",
                               " Pb206     ---  \u00B1    --- ppm",
                               " Pb207     ---  \u00B1    --- ppm",
                               " Pb208     0.2  \u00B1    0.2 ppm",
                               " Th232     3.4  \u00B1    0.7 ppm",
                               " U238    146.3  \u00B1   21.3 ppm",
                           }));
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
    // The column order is checked first, because the expected lines follow it.
    ASSERT_EQ(store->Iso_Name[4], "Na23");
    mark_by_presses(w, 10, 120, 150, 300);
    const std::vector<std::string> names_only{
        " Li7            \u00B1        ppm",
        " Be9            \u00B1        ppm",
        " B11            \u00B1        ppm",
        " Na23           \u00B1        ppm",
        " Al27           \u00B1        ppm",
        " Si29           \u00B1        ppm",
        " Ti47           \u00B1        ppm",
        " Ti49           \u00B1        ppm",
        " Mn55           \u00B1        ppm",
        " Fe57           \u00B1        ppm",
        " Ga69           \u00B1        ppm",
        " Ga71           \u00B1        ppm",
        " Ge72           \u00B1        ppm",
        " Ge73           \u00B1        ppm",
        " Sn118          \u00B1        ppm",
    };

    // The first preview of blank 10-120 and signal 150-300 is kept, to compare after a show with
    // nothing changed.
    frm_AverConc& look = preview(w);
    const std::vector<std::string> first = lines(look);
    EXPECT_EQ(first, (std::vector<std::string>{
        " Li7     292.1  \u00B1   11.3 ppm",
        " Be9       ---  \u00B1    --- ppm",
        " B11       ---  \u00B1    --- ppm",
        " Na23  80555.7  \u00B1  2459.0 ppm",
        " Al27   5656.3  \u00B1  169.7 ppm",
        " Si29  71500.0  \u00B1  1000.0 ppm",
        " Ti47    345.9  \u00B1   11.3 ppm",
        " Ti49      ---  \u00B1    --- ppm",
        " Mn55    309.9  \u00B1   10.2 ppm",
        " Fe57      ---  \u00B1    --- ppm",
        " Ga69      ---  \u00B1    --- ppm",
        " Ga71      ---  \u00B1    --- ppm",
        " Ge72      ---  \u00B1    --- ppm",
        " Ge73      ---  \u00B1    --- ppm",
        " Sn118     ---  \u00B1    --- ppm",
                     }));
    // The layout is checked on the full numbers and again on the names-only lines.
    testing::expect_whole_layout(look, "the preview of 150-300");
    save_picture(look, "aver-conc-2021-NIST610-150-300");
    w.show();
    settle();
    look.show();  // nothing changed: the numbers stay
    settle();
    EXPECT_EQ(lines(look), first);

    w.show();
    settle();
    // A left press at slice 250 moves only the signal's start. Once the window is brought to the
    // front again, it must drop its numbers.
    press_slice(w, 250);
    ASSERT_EQ(store->Sel_Start, 250);
    look.show();
    settle();
    EXPECT_EQ(lines(look), names_only);
    testing::expect_whole_layout(look, "the names after the move");
    save_picture(look, "aver-conc-2021-NIST610-moved-to-250");

    // A new Preview computes the numbers for the moved signal.
    preview(w);
    EXPECT_EQ(lines(look), (std::vector<std::string>{
        " Li7     286.1  \u00B1   12.7 ppm",
        " Be9       ---  \u00B1    --- ppm",
        " B11       ---  \u00B1    --- ppm",
        " Na23  80392.7  \u00B1  2119.5 ppm",
        " Al27   5539.1  \u00B1  130.0 ppm",
        " Si29  71500.0  \u00B1  1000.0 ppm",
        " Ti47    338.5  \u00B1    9.8 ppm",
        " Ti49      ---  \u00B1    --- ppm",
        " Mn55    303.7  \u00B1   10.1 ppm",
        " Fe57      ---  \u00B1    --- ppm",
        " Ga69      ---  \u00B1    --- ppm",
        " Ga71      ---  \u00B1    --- ppm",
        " Ge72      ---  \u00B1    --- ppm",
        " Ge73      ---  \u00B1    --- ppm",
        " Sn118     ---  \u00B1    --- ppm",
                           }));
    save_picture(look, "aver-conc-2021-NIST610-250-300");
}

}  // namespace
}  // namespace tarvik
