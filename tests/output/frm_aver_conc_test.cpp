// The average-concentration window: its lines and columns by the number of
// isotopes, its size (also after a file of fewer isotopes), the padded
// texts, lines wider than designed, that it only reads the results, and the
// look from the U-Pb window.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/support/skip_unless_ci.h"
#include "core/upb/stats_origin.h"
#include "core/output/report.h"
#include "core/output/report_fixture.h"
#include "forms/forms_fixture.h"
#include "forms/window_layout_check.h"
#include "output/frm4_output.h"
#include "output/frm_aver_conc.h"
#include "rejection/matrix_window_fixture.h"
#include "timesel/step2_fixture.h"
#include "timesel/upb_window_fixture.h"

namespace tarvik {
namespace {

int shown_lines(frm_AverConc& w) {
    int shown = 0;
    w.lbl.for_each([&shown](int, Label& line) { shown += line.visible() ? 1 : 0; });
    return shown;
}

// Every shown line inside the window and whole. The lines are 255 twips
// high at a pitch of 240, as designed: their transparent edges meet.
void expect_lines_whole(frm_AverConc& w) {
    w.lbl.for_each([&w](int i, Label& line) {
        if (!line.visible()) return;
        const TwipRect r = line.geometry();
        EXPECT_LE(r.left + r.width, w.scale_width()) << i;
        EXPECT_LE(r.top + r.height, w.scale_height()) << i;
        testing::expect_caption_whole(line, "line " + std::to_string(i));
    });
}

class AverConcWindow : public testing::FormsTest {
protected:
    // `count` isotopes named El1, El2, ... with mean 10 i + 0.25 and deviation i / 8.
    void isotopes(int count) {
        store->Num_Iso = count;
        for (int i = 1; i <= count; ++i) {
            store->Iso_Name[i] = "El" + std::to_string(i);
            store->Conc_Mean[i] = ResultCell::number(10.0 * i + 0.25);
            store->Conc_SD[i] = ResultCell::number(i / 8.0);
        }
    }

    frm_AverConc& show() {
        show_frm_AverConc(forms.program());
        settle();
        return forms.get<frm_AverConc>();
    }
};

TEST_F(AverConcWindow, TenIsotopesInOneColumn) {
    isotopes(10);
    store->Iso_Name[1] = "Li7";
    store->Conc_Mean[1] = ResultCell::number(12.34);
    store->Conc_SD[1] = ResultCell::number(0.5);
    store->Conc_Mean[2] = ResultCell::no_column();
    frm_AverConc& w = show();
    EXPECT_EQ(w.caption(), "Preview of aver. conc. (\u00B1 1 s.d.)");
    // The design's height; wider than the design's 4200, so that the title
    // bar holds the whole caption in the fonts the checks measure in.
    if (testing::host_fonts_measure_text()) {
        EXPECT_EQ(w.width(), 4905);
        EXPECT_EQ(w.height(), 3000);
    }
    EXPECT_EQ(shown_lines(w), 10);
    EXPECT_EQ(w.lbl(1).caption(), " Li7      12.3  \u00B1    0.5 ppm");
    EXPECT_EQ(w.lbl(2).caption(), " El2       ---  \u00B1    0.3 ppm");
    EXPECT_EQ(w.lbl(10).caption(), " El10    100.3  \u00B1    1.3 ppm");
    EXPECT_EQ(w.lbl(10).geometry().left, 240);
    EXPECT_EQ(w.lbl(10).geometry().top, 120 + 240 * 9);
    EXPECT_FALSE(w.lbl(11).visible());
    expect_lines_whole(w);
    save_picture(w, "frm_AverConc-10");
}

TEST_F(AverConcWindow, SizeByTheNumberOfLines) {
    isotopes(26);
    frm_AverConc& w = show();
    if (testing::host_fonts_measure_text()) {
        EXPECT_EQ(w.scale_width(), 7950);  // as designed
        EXPECT_EQ(w.scale_height(), 6375);
        EXPECT_EQ(w.lbl(26).geometry().left, 4080);
    }
    EXPECT_EQ(shown_lines(w), 26);
    EXPECT_EQ(w.lbl(26).geometry().top, 120);
    w.unload();
    settle();

    isotopes(25);
    EXPECT_EQ(show().height(), 6600);
    forms.get<frm_AverConc>().unload();
    settle();

    isotopes(60);
    frm_AverConc& three = show();
    if (testing::host_fonts_measure_text()) {
        EXPECT_EQ(three.width(), 11880);
        EXPECT_EQ(three.lbl(60).geometry().left, 7920);
    }
    EXPECT_EQ(shown_lines(three), 60);
    EXPECT_EQ(three.lbl(60).caption(), " El60    600.3  \u00B1    7.5 ppm");
    expect_lines_whole(three);
    save_picture(three, "frm_AverConc-60");
}

// A file of 10 isotopes shrinks the window to one column. The next file's
// lines all show: from 26 isotopes on the window takes its designed client
// area, two columns of 25 lines, and above 50 the third column beside them.
TEST_F(AverConcWindow, AfterTenIsotopesEveryLineOfTheNextFileShows) {
    // The design gives the client width of two columns, the outer width of three.
    struct Case {
        int lines;
        double width;
        const char* last_line;
    };
    for (const Case c : {Case{26, 7950, " El26    260.3  \u00B1    3.3 ppm"},
                         Case{45, 7950, " El45    450.3  \u00B1    5.6 ppm"},
                         Case{50, 7950, " El50    500.3  \u00B1    6.3 ppm"},
                         Case{60, 11880, " El60    600.3  \u00B1    7.5 ppm"}}) {
        SCOPED_TRACE(c.lines);
        isotopes(10);
        show().hide();
        settle();
        isotopes(c.lines);
        frm_AverConc& w = show();
        EXPECT_EQ(shown_lines(w), c.lines);
        EXPECT_EQ(w.scale_height(), 6375);
        if (testing::host_fonts_measure_text()) {
            EXPECT_EQ(c.lines > 50 ? w.width() : w.scale_width(), c.width);
        }
        EXPECT_EQ(w.lbl(c.lines).caption(), c.last_line);
        expect_lines_whole(w);
        testing::expect_whole_layout(w, std::to_string(c.lines) + " after 10");
        save_picture(w, "frm_AverConc-" + std::to_string(c.lines) + "-after-10");
        w.unload();
        settle();
    }
}

TEST_F(AverConcWindow, AtMostSeventyFiveLines) {
    isotopes(90);
    frm_AverConc& w = show();
    EXPECT_EQ(shown_lines(w), 75);
    EXPECT_EQ(w.lbl.count(), 75);
    EXPECT_EQ(w.lbl(75).caption(), " El75    750.3  \u00B1    9.4 ppm");
}

// Open beside Step 4: every activation shows the results as they are and the
// report built from them stays the same.
TEST_F(AverConcWindow, ActivatedWhileStep4IsOpenItLeavesTheResults) {
    testing::hand_over(*store);
    Comp_Output(*store, testing::kReportTime);
    const std::string report = store->Output_Text;

    frm4_Output& step4 = forms.get<frm4_Output>();
    step4.show();
    frm_AverConc& w = show();
    const std::string mn = w.lbl(2).caption();
    EXPECT_EQ(mn, " Mn55   1550.1  \u00B1    0.0 ppm");
    step4.show();
    settle();
    show();
    EXPECT_EQ(w.lbl(2).caption(), mn);
    EXPECT_EQ(w.lbl(3).caption(), " U238      ---  \u00B1    --- ppm");

    Comp_Output(*store, testing::kReportTime);
    EXPECT_EQ(store->Output_Text, report);
}

// The preview from Step 2: the chain of calculations first; a failure shows
// its message and no window.
class AverConcFromStep2 : public testing::MatrixWindowTest {};

TEST_F(AverConcFromStep2, CalculatesThenShowsOrShowsNothingWhenACalculationFails) {
    measure_plain(12);
    store->Blank_From_Data = 1;
    store->Blank_Start = 1;
    store->Blank_End = 1;
    EXPECT_FALSE(Preview_Average_Concentrations(forms.program()));
    EXPECT_EQ(ui.message_texts(), std::vector<std::string>{"The selected blank interval is too short."});
    EXPECT_FALSE(forms.is_loaded<frm_AverConc>());

    store->Blank_End = 2;
    EXPECT_TRUE(Preview_Average_Concentrations(forms.program()));
    settle();
    EXPECT_EQ(store->Acc_Count[3], 12);
    frm_AverConc& w = forms.get<frm_AverConc>();
    EXPECT_TRUE(w.visible());
    EXPECT_EQ(w.lbl(1).caption(), " Ca43      ---  \u00B1    --- ppm");
    EXPECT_TRUE(w.lbl(3).visible());
    EXPECT_FALSE(w.lbl(4).visible());
}

// A session's 91500 export (10 isotopes) previewed, then the Temora zircon
// of another session (26 isotopes, the widest of the real exports) loaded
// and previewed in the same window: its two columns show whole.
class AverConcOnRealExports : public testing::Step2Road {};

TEST_F(AverConcOnRealExports, TheTwentySixIsotopesOfAZirconAfterTheTenOfAnother) {
    if (!std::filesystem::exists(session_91500())) TARVIK_SKIP_UNLESS_CI("no real data at " + session_91500());
    frm2_Time& w = preview_91500();
    frm_AverConc& look = forms.get<frm_AverConc>();
    EXPECT_EQ(shown_lines(look), 10);
    save_picture(look, "aver-conc-91500-10");

    w.cmdBack.click();
    settle();
    frm2_Time& temora = open_in_step2(realdata("agilent_counts_2014_Temora_spot6.csv"));
    ASSERT_EQ(store->Num_Iso, 26);
    mark_by_presses(temora, 5, 40, 55, 115);
    preview(temora);
    EXPECT_EQ(shown_lines(look), 26);
    EXPECT_EQ(look.scale_height(), 6375);
    EXPECT_EQ(look.lbl(26).geometry().top, 120);
    std::vector<std::string> shown;
    for (int i = 1; i <= 26; ++i) shown.push_back(look.lbl(i).caption());
    EXPECT_EQ(shown, (std::vector<std::string>{
                         " Li7       1.1  \u00B1    5.6 ppm",
                         " Mg24      ---  \u00B1    --- ppm",
                         " Al27      4.0  \u00B1    2.0 ppm",
                         " Si29  71500.0  \u00B1  1000.0 ppm",
                         " P31       ---  \u00B1    --- ppm",
                         " Ca43    -81.3  \u00B1  547.1 ppm",
                         " Ti49      ---  \u00B1    --- ppm",
                         " Y89    2059.7  \u00B1  148.1 ppm",
                         " La139     0.1  \u00B1    0.2 ppm",
                         " Ce140     5.8  \u00B1    1.3 ppm",
                         " Pr141     ---  \u00B1    --- ppm",
                         " Nd146    11.1  \u00B1    3.9 ppm",
                         " Sm147    16.2  \u00B1    3.9 ppm",
                         " Eu153     4.4  \u00B1    1.3 ppm",
                         " Gd157    78.0  \u00B1   11.0 ppm",
                         " Tb159     ---  \u00B1    --- ppm",
                         " Dy163     ---  \u00B1    --- ppm",
                         " Ho165     ---  \u00B1    --- ppm",
                         " Er166     ---  \u00B1    --- ppm",
                         " Tm169     ---  \u00B1    --- ppm",
                         " Yb172   717.1  \u00B1   65.6 ppm",
                         " Lu175     ---  \u00B1    --- ppm",
                         " Hf177     ---  \u00B1    --- ppm",
                         " Pb206     ---  \u00B1    --- ppm",
                         " Th232   327.6  \u00B1   30.1 ppm",
                         " U238    667.2  \u00B1   58.0 ppm",
                     }));
    expect_lines_whole(look);
    testing::expect_whole_layout(look, "Temora after 91500");
    save_picture(look, "aver-conc-temora-26-after-91500-10");
}

// The Temora zircon computed with the kit's glass internal standard: each
// mean stands a blank after its name, and its line shows whole in the
// window, widened for it.
TEST_F(AverConcOnRealExports, TheWidestMeansOfAZirconStandApartFromTheirNames) {
    if (!std::filesystem::exists(temora())) TARVIK_SKIP_UNLESS_CI("no real data at " + temora());
    frm_AverConc& look = preview_temora_with_ca43();
    EXPECT_EQ(lines(look), (std::vector<std::string>{
                               " Li7     153.2  \u00B1  3020.7 ppm",
                               " Mg24      ---  \u00B1    --- ppm",
                               " Al27   1709.8  \u00B1  1977.1 ppm",
                               " Si29 28680591.9  \u00B1  19901522.8 ppm",
                               " P31       ---  \u00B1    --- ppm",
                               " Ca43  71500.0  \u00B1  1000.0 ppm",
                               " Ti49      ---  \u00B1    --- ppm",
                               " Y89  816498.9  \u00B1  576207.4 ppm",
                               " La139    45.0  \u00B1   74.2 ppm",
                               " Ce140  2487.1  \u00B1  1788.0 ppm",
                               " Pr141     ---  \u00B1    --- ppm",
                               " Nd146  4084.3  \u00B1  3460.9 ppm",
                               " Sm147  6142.3  \u00B1  4604.8 ppm",
                               " Eu153  1837.3  \u00B1  1373.9 ppm",
                               " Gd157 30617.1  \u00B1  21238.7 ppm",
                               " Tb159     ---  \u00B1    --- ppm",
                               " Dy163     ---  \u00B1    --- ppm",
                               " Ho165     ---  \u00B1    --- ppm",
                               " Er166     ---  \u00B1    --- ppm",
                               " Tm169     ---  \u00B1    --- ppm",
                               " Yb172 283898.8  \u00B1  204581.3 ppm",
                               " Lu175     ---  \u00B1    --- ppm",
                               " Hf177     ---  \u00B1    --- ppm",
                               " Pb206     ---  \u00B1    --- ppm",
                               " Th232 127887.3  \u00B1  91819.0 ppm",
                               " U238 260798.3  \u00B1  186019.2 ppm",
                           }));
    expect_lines_whole(look);
    testing::expect_whole_layout(look, "Temora with Ca43 as internal standard");
    save_picture(look, "aver-conc-temora-ca43-widest-means");
}

// A mean and deviation of seven digits each run past the designed width of
// a line: the line takes the width of its text, the columns right of it move
// along, and the window widens to hold them, in each of the window's sizes.
TEST_F(AverConcWindow, AWideLineTakesItsTextsWidthAndTheWindowFollows) {
    struct Case {
        int lines, wide;  // the number of lines, the line given the wide numbers
    };
    for (const Case c : {Case{10, 3}, Case{26, 2}, Case{60, 60}}) {
        SCOPED_TRACE(c.lines);
        isotopes(c.lines);
        store->Iso_Name[c.wide] = "Si29";
        store->Conc_Mean[c.wide] = ResultCell::number(433396.3);
        store->Conc_SD[c.wide] = ResultCell::number(2100251.3);
        frm_AverConc& w = show();
        EXPECT_EQ(w.lbl(c.wide).caption(), " Si29 433396.3  \u00B1  2100251.3 ppm");
        expect_lines_whole(w);
        if (c.wide <= 25 && c.lines > 25) {
            const TwipRect wide = w.lbl(c.wide).geometry(), next = w.lbl(26).geometry();
            EXPECT_GT(next.left, wide.left + wide.width);
        }
        save_picture(w, "frm_AverConc-wide-" + std::to_string(c.lines));
        w.unload();
        settle();
    }
}

// The look from the U-Pb window, as the user double-clicks its right-hand
// panel on the real 91500: no concentration is computed there, and every
// line shows "---" for both numbers.
class AverConcFromUPb : public testing::UPbWindowTest {};

TEST_F(AverConcFromUPb, ValuesNotComputedShowTheMarker) {
    const std::filesystem::path path = std::filesystem::path(TARVIK_REALDATA_DIR) / "agilent_cps_2015_91500_spot9.csv";
    if (!std::filesystem::exists(path)) TARVIK_SKIP_UNLESS_CI("the real exports are not on this host");
    frm2_UP& w = open_upb(path.string());
    mark_by_presses(w, 5, 45, 60, 140);
    testing::double_click(w.pictRightSide);
    settle();
    ASSERT_TRUE(forms.is_loaded<frm_AverConc>());
    frm_AverConc& look = forms.get<frm_AverConc>();
    ASSERT_EQ(store->Num_Iso, 10);
    std::vector<std::string> lines;
    for (int i = 1; i <= store->Num_Iso; ++i) lines.push_back(look.lbl(i).caption());
    EXPECT_EQ(lines, (std::vector<std::string>{
                         " Si29      ---  \u00B1    --- ppm",
                         " Zr91      ---  \u00B1    --- ppm",
                         " Zr96      ---  \u00B1    --- ppm",
                         " Hf178     ---  \u00B1    --- ppm",
                         " Pb204     ---  \u00B1    --- ppm",
                         " Pb206     ---  \u00B1    --- ppm",
                         " Pb207     ---  \u00B1    --- ppm",
                         " Pb208     ---  \u00B1    --- ppm",
                         " Th232     ---  \u00B1    --- ppm",
                         " U238      ---  \u00B1    --- ppm",
                     }));
    EXPECT_TRUE(statistics_current(*store));
    testing::expect_whole_layout(look, "the look from the U-Pb window");
    save_picture(look, "aver-conc-upb-91500");
}

}  // namespace
}  // namespace tarvik
