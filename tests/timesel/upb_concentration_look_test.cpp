// The look at the concentrations from the U-Pb Step 2 window after a run of
// the trace-element road: Step 1 on one file with its internal standard
// (Ca43, 71 500 ppm), the switch to U-Pb by the kit's settings file, another
// export opened, its intervals marked by presses and the window's right-hand
// panel double-clicked. The look finds the internal standard and the
// reference values by their names among the columns it computes with.

#include <filesystem>
#include <string>
#include <vector>

#include "core/support/skip_unless_ci.h"
#include "output/frm_aver_conc.h"
#include "setup/frm_help1.h"
#include "step2_fixture.h"
#include "timesel/frm2_up.h"

namespace tarvik {
namespace {

namespace fs = std::filesystem;

class UPbConcentrationLook : public testing::Step2Road {
protected:
    // From the trace-element Step 2 back to Step 1, the kit's U-Pb settings
    // and defaults read, individual processing, and `path` opened.
    frm2_UP& switch_to_upb_and_open(frm2_Time& trace, const std::string& path) {
        trace.cmdBack.click();
        settle();
        ui.queue_path(kit_file("Tarvik-UPb.set"));
        step1().mnuSettingsItem(0).click();
        settle();
        EXPECT_EQ(store->Method, 1);
        // The panel follows at the next activation, as after Help, About.
        step1().hlp1Item(10).click();
        settle();
        forms.get<frmHelp1>().cmdClose.click();
        settle();
        frm1_Settings& w = step1();
        ui.queue_path(kit_file("Tarvik-default-UPb.def"));
        w.cmdChooseSET.click();
        w.cmdIndividual.click();
        settle();
        ui.queue_path(path);
        w.cmdChooseUP.click();
        settle();
        EXPECT_TRUE(ui.messages().empty()) << ui.message_texts().front();
        EXPECT_TRUE(forms.is_loaded<frm2_UP>());
        return forms.get<frm2_UP>();
    }

    // Both intervals marked by presses, Shift for the blank, then a double
    // click on the right-hand panel: the look's lines. The U-Pb road's blank,
    // its blank-corrected signal and the matching of Step 1 stay as they were.
    std::vector<std::string> look_at(frm2_UP& w, int blank_start, int blank_end, int sel_start, int sel_end) {
        testing::mark_on_plot(w.pict1, store->Num_Slices, blank_start, blank_end, sel_start, sel_end);
        settle();
        EXPECT_EQ(store->Blank_Start, blank_start);
        EXPECT_EQ(store->Sel_End, sel_end);
        const IsoArray<OptDouble> blank = store->Blank_Mean;
        const IsoArray<int> standards = store->Iso_IS;
        const double net = store->Net_Counts(sel_start, 2);
        testing::double_click(w.pictRightSide);
        settle();
        EXPECT_TRUE(ui.messages().empty()) << ui.message_texts().front();
        EXPECT_EQ(store->Blank_Mean, blank);
        EXPECT_EQ(store->Iso_IS, standards);
        EXPECT_EQ(store->Net_Counts(sel_start, 2), net);
        std::vector<std::string> lines;
        if (!forms.is_loaded<frm_AverConc>()) return lines;
        const frm_AverConc& look = forms.get<frm_AverConc>();
        for (int i = 1; i <= store->Num_Iso; ++i) lines.push_back(look.lbl(i).caption());
        return lines;
    }
};

// The road: the kit's example has Ca43 in column 6, the kit's zircon
// none; its column 6 is Pb207. Without its internal standard no line has a
// concentration.
TEST_F(UPbConcentrationLook, AZirconWithoutTheInternalStandardShowsNoConcentrations) {
    frm2_Time& trace = through_step1(start(0));
    frm2_UP& w = switch_to_upb_and_open(trace, kit_file("zircon-1065Ma.csv"));
    EXPECT_EQ(look_at(w, 5, 40, 50, 190), (std::vector<std::string>{
                                              " Si29      ---  \u00B1    --- ppm",
                                              " Zr91      ---  \u00B1    --- ppm",
                                              " Hg202     ---  \u00B1    --- ppm",
                                              " Pb204     ---  \u00B1    --- ppm",
                                              " Pb206     ---  \u00B1    --- ppm",
                                              " Pb207     ---  \u00B1    --- ppm",
                                              " Pb208     ---  \u00B1    --- ppm",
                                              " Th232     ---  \u00B1    --- ppm",
                                              " U235      ---  \u00B1    --- ppm",
                                              " U238      ---  \u00B1    --- ppm",
                                          }));
    if (forms.is_loaded<frm_AverConc>()) save_picture(forms.get<frm_AverConc>(), "upb-look-zircon-after-kit");
}

// The calcite export holds Ca43 in column 3 (its column 6 is Ga71). After the
// kit's example, and after the NIST 612 export of the calcite's session whose
// columns are the calcite's, the look shows the same lines: those that the
// trace road's preview shows for the calcite with these intervals.
class UPbLookAtTheCalcite : public UPbConcentrationLook {
protected:
    void SetUp() override {
        if (!fs::exists(calcite_)) TARVIK_SKIP_UNLESS_CI("no real data at " + calcite_);
    }

    void expect_calcite_look(frm2_Time& trace, const std::string& picture) {
        frm2_UP& w = switch_to_upb_and_open(trace, calcite_);
        EXPECT_EQ(look_at(w, 5, 65, 90, 160), (std::vector<std::string>{
                                                  " Al27      0.2  \u00B1    0.2 ppm",
                                                  " Si29     22.6  \u00B1    1.6 ppm",
                                                  " Ca43  71500.0  \u00B1  1000.0 ppm",
                                                  " Mn55      0.1  \u00B1    0.1 ppm",
                                                  " Fe57      ---  \u00B1    --- ppm",
                                                  " Ga71      ---  \u00B1    --- ppm",
                                                  " Rb85      0.0  \u00B1    0.0 ppm",
                                                  " Sr88    719.7  \u00B1  164.4 ppm",
                                                  " Zr90      0.0  \u00B1    0.0 ppm",
                                                  " Ba137     0.2  \u00B1    0.1 ppm",
                                                  " Ce140     0.0  \u00B1    0.0 ppm",
                                                  " Hg202     ---  \u00B1    --- ppm",
                                                  " Pb204     ---  \u00B1    --- ppm",
                                                  " Pb206     ---  \u00B1    --- ppm",
                                                  " Pb207     ---  \u00B1    --- ppm",
                                                  " Pb208     0.0  \u00B1    0.0 ppm",
                                                  " Th232     0.0  \u00B1    0.0 ppm",
                                                  " U238      0.4  \u00B1    0.0 ppm",
                                              }));
        if (!forms.is_loaded<frm_AverConc>()) return;
        const frm_AverConc& look = forms.get<frm_AverConc>();
        testing::expect_whole_layout(look, picture);
        save_picture(look, picture);
    }

    const std::string calcite_ = realdata("agilent_cps_2023_WC1_calcite_spot1.csv");
};

TEST_F(UPbLookAtTheCalcite, AfterTheKitsExampleWithItsStandardInAnotherColumn) {
    expect_calcite_look(through_step1(start(0)), "upb-look-calcite-after-kit");
}

TEST_F(UPbLookAtTheCalcite, AfterAnExportWithTheCalcitesColumns) {
    start(0);
    expect_calcite_look(open_in_step2(realdata("agilent_cps_2023_NIST612_spot2.csv"), "Ca43"),
                        "upb-look-calcite-after-nist612");
}

}  // namespace
}  // namespace tarvik
