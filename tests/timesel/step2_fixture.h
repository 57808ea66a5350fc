#pragma once
// Step 2 of the trace-element road reached as the user reaches it from the
// start kit: example-1.csv, OK, Ca43 as internal standard, Next; or another
// export chosen in Step 1, the intervals marked by presses and previewed.

#include <filesystem>
#include <string>
#include <vector>

#include "core/store/data_store.h"
#include "output/frm_aver_conc.h"
#include "setup/frm_missing_iso.h"
#include "setup/trace_fixture.h"
#include "timesel/frm2_time.h"
#include "timesel/plot_press.h"

namespace tarvik::testing {

class Step2Road : public TraceStep1 {
protected:
    frm2_Time& through_step1(frm1_Settings& step1) {
        browse(step1.cmdLoadCSV, kit_file("example-1.csv"));
        step1.cmdOK.click();
        EXPECT_EQ(step1.comboIso.text(), "Ca43");
        step1.cmdNext.click();
        settle();
        EXPECT_TRUE(ui.messages().empty()) << ui.message_texts().front();
        EXPECT_FALSE(forms.is_loaded<frm1_Settings>());
        frm2_Time& step2 = forms.get<frm2_Time>();
        EXPECT_TRUE(step2.visible());
        return step2;
    }

    // The data file `path` chosen in Step 1 and OK; while a data file is
    // processed, `standard` as the first internal standard and Next; then
    // Continue past the missing-isotope warning that a session's export gives
    // with the kit's reference files.
    frm2_Time& open_in_step2(const std::string& path, const std::string& standard = "Si29") {
        frm1_Settings& step1 = forms.get<frm1_Settings>();
        browse(step1.cmdLoadCSV, path);
        step1.cmdOK.click();
        if (step1.optData.value()) {
            choose(step1.comboIso, standard);
            step1.cmdNext.click();
        }
        settle();
        if (forms.is_loaded<frm_MissingIso>()) forms.get<frm_MissingIso>().cmdCont.click();
        settle();
        return forms.get<frm2_Time>();
    }

    // The real 2021 NIST 610 export: 400 slices, its signal from about 150 to 300.
    static std::filesystem::path nist610_export() {
        return std::filesystem::path(TARVIK_REALDATA_DIR) / "agilent_cps_2021_NIST610_a01.csv";
    }

    // That export opened from a fresh start with the ratios of pairs in the
    // result plot.
    frm2_Time& open_nist610_in_ratio_mode() {
        start(0);
        store->setRatio_ppmIS = 2;
        return open_in_step2(nist610_export().string(), "Si29");
    }

    // A press on the signal plot at `slice`, as the user makes it.
    void press_slice(frm2_Time& w, int slice, Qt::MouseButton button = Qt::LeftButton,
                     Qt::KeyboardModifiers keys = Qt::NoModifier) {
        testing::press_slice(w.pict1, slice, store->Num_Slices, button, keys);
    }

    // Both intervals marked by presses, Shift for the blank.
    void mark_by_presses(frm2_Time& w, int blank_start, int blank_end, int sel_start, int sel_end) {
        press_slice(w, blank_start, Qt::LeftButton, Qt::ShiftModifier);
        press_slice(w, blank_end, Qt::RightButton, Qt::ShiftModifier);
        press_slice(w, sel_start);
        press_slice(w, sel_end, Qt::RightButton);
    }

    // Step 2 brought to the front and its Preview pressed: the average window.
    frm_AverConc& preview(frm2_Time& w) {
        w.show();
        settle();
        w.cmdShowConc.click();
        settle();
        return forms.get<frm_AverConc>();
    }

    // The lines the average window shows, one per isotope.
    std::vector<std::string> lines(const frm_AverConc& look) const {
        std::vector<std::string> captions;
        for (int i = 1; i <= store->Num_Iso; ++i) captions.push_back(look.lbl(i).caption());
        return captions;
    }

    // A session's export among the real data.
    static std::string realdata(const char* name) {
        return (std::filesystem::path(TARVIK_REALDATA_DIR) / name).string();
    }

    // The 91500 export of a 2015 session (10 isotopes) from Step 1 into
    // Step 2, its blank 5-40 and its signal 65-130 marked by presses, and
    // previewed.
    static std::string session_91500() { return realdata("agilent_cps_2015_91500_spot9.csv"); }
    frm2_Time& preview_91500() {
        start(0);
        frm2_Time& w = open_in_step2(session_91500());
        mark_by_presses(w, 5, 40, 65, 130);
        preview(w);
        return w;
    }

    // The Temora zircon of a 2014 session (26 isotopes).
    static std::string temora() { return realdata("agilent_counts_2014_Temora_spot6.csv"); }
    // From a fresh start, its blank 5-40 and signal 55-115 marked by presses,
    // computed with the kit's glass internal standard, Ca43 at 71 500 ppm,
    // of which a zircon holds next to nothing, and previewed: the widest
    // means of the real exports, up to ten characters.
    frm_AverConc& preview_temora_with_ca43() {
        start(0);
        frm2_Time& w = open_in_step2(temora(), "Ca43");
        mark_by_presses(w, 5, 40, 55, 115);
        return preview(w);
    }

    // The intervals the kit's README states for its example: the signal
    // 100-260 and, unless told otherwise, the blank 1-84.
    void mark_kit_intervals(bool blank_marked = true) {
        DataStore& s = *store;
        if (blank_marked) {
            s.Blank_Start = 1;
            s.Blank_End = 84;
            s.Blank_Count = 84;
        }
        s.Sel_Start = 100;
        s.Sel_End = 260;
        s.Sel_Count = 161;
    }
};

}  // namespace tarvik::testing
