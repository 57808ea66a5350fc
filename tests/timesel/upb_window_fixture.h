#pragma once
// The U-Pb Step 2 window reached as the user reaches it: Step 1 in mode 1
// with the start kit's U-Pb defaults, individual processing, and a file
// through "Browse and next step"; or Step 1 in mode 3 with the kit's DROM
// defaults and a file of the DROM isotopes. Marking is simulated by setting
// the bounds as the marking leaves them.

#include <filesystem>
#include <string>
#include <vector>

#include "core/calc/blank_stats.h"
#include "core/files/settings_file.h"
#include "core/store/data_store.h"
#include "setup/step1_fixture.h"
#include "timesel/frm2_up.h"
#include "timesel/plot_press.h"

namespace tarvik::testing {

class UPbWindowTest : public Step1Test {
protected:
    // Step 1 in mode 1 with the kit's U-Pb defaults and individual
    // processing; `before_load` changes the store before the file is read.
    template <class Change>
    frm2_UP& open_upb(const std::string& path, Change before_load) {
        frm1_Settings& step1 = start(1);
        EXPECT_TRUE(Load_Defaults_UP(*store, ui, (kit() / "Tarvik-default-UPb.def").string()));
        step1.cmdIndividual.click();
        before_load();
        ui.queue_path(path);
        step1.cmdChooseUP.click();
        settle();
        EXPECT_TRUE(forms.is_loaded<frm2_UP>());
        return forms.get<frm2_UP>();
    }
    frm2_UP& open_upb(const std::string& path) {
        return open_upb(path, [] {});
    }

    // Step 1 in mode 3 with the kit's DROM defaults and a file of the twelve
    // special isotopes through its Browse.
    frm2_UP& open_drom() {
        frm1_Settings& step1 = start(3);
        read_kit_defaults(3);
        const std::vector<std::string> drom = {"ThO248", "UO254", "Zr91",  "Ca43",  "Sm147", "Pt195",
                                               "Pt198",  "U238",  "Th230", "Th232", "U233",  "U235"};
        ui.queue_path(data_file("drom.csv", csv_export(drom)));
        step1.Command15.click();
        settle();
        return forms.get<frm2_UP>();
    }

    std::string zircon() const { return (kit() / "zircon-1065Ma.csv").string(); }

    static std::filesystem::path real_91500() {
        return std::filesystem::path(TARVIK_REALDATA_DIR) / "agilent_cps_2015_91500_spot9.csv";
    }
    static bool real_exports_here() { return std::filesystem::exists(real_91500()); }

    // The real 91500 export copied into `folder`, where its exports go, shown and
    // marked by presses (blank 5 - 45, signal 60 - 140).
    frm2_UP& open_marked_91500_in(const std::filesystem::path& folder) {
        std::filesystem::copy_file(real_91500(), folder / real_91500().filename());
        frm2_UP& w = open_upb((folder / real_91500().filename()).string());
        mark_by_presses(w, 5, 45, 60, 140);
        return w;
    }

    // Both intervals as the marking leaves them, with the blank statistics.
    void mark(const frm2_UP& window, int blank_start, int blank_end, int sel_start, int sel_end) {
        DataStore& s = *store;
        s.Blank_Start = blank_start;
        s.Blank_End = blank_end;
        s.Blank_Count = blank_end - blank_start + 1;
        s.Sel_Start = sel_start;
        s.Sel_End = sel_end;
        s.Sel_Count = sel_end - sel_start + 1;
        s.Kept_Count = s.Sel_Count;
        const double width = window.pict1.width();
        s.Blk_X1 = width * blank_start / s.Num_Slices;
        s.Blk_X2 = width * blank_end / s.Num_Slices;
        s.Sel_X1 = width * sel_start / s.Num_Slices;
        s.Sel_X2 = width * sel_end / s.Num_Slices;
        if (blank_end > blank_start) {
            EXPECT_TRUE(Calc_Blank(s, ui));
        }
    }

    // A press on a plot at slice `slice`, as the user makes it.
    void press_at(PictureBox& plot, int slice, Qt::MouseButton button,
                  Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        testing::press_slice(plot, slice, store->Num_Slices, button, modifiers);
    }

    // Both intervals marked by presses: Shift for the blank, on both plots.
    void mark_by_presses(frm2_UP& window, int blank_start, int blank_end, int sel_start, int sel_end) {
        press_at(window.pict1, blank_start, Qt::LeftButton, Qt::ShiftModifier);
        press_at(window.pict2, blank_end, Qt::RightButton, Qt::ShiftModifier);
        press_at(window.pict1, sel_start, Qt::LeftButton);
        press_at(window.pict1, sel_end, Qt::RightButton);
    }

    // The user comes back to the window from another window of the program.
    void reactivate(frm2_UP& window) {
        window.hide();
        window.show();
        settle();
    }
};

}  // namespace tarvik::testing
