#pragma once
// A window with the controls the marking reads and writes, those of both
// Step 2 windows, over a measurement of 200 slices on a plot 20000 twips
// wide: slice s is drawn at x = 100 s. A press is stored as the plots'
// handlers store it and marked; the redraws are counted.

#include <string>

#include "core/support/calc_fixture.h"
#include "core/upb/recording_upb_view.h"
#include "forms/command_button.h"
#include "forms/forms_fixture.h"
#include "forms/label.h"
#include "forms/picture_box.h"
#include "plots/mark_selection.h"

namespace tarvik::testing {

struct MarkingWindow : Form {
    explicit MarkingWindow(Program& p) : Form(p) { set_client_size(22000, 6000); }

    MarkingControls controls(bool upb_window) {
        return {pict1,
                lblLow,
                lblUpp,
                lblMeasSel,
                lblBLKshow,
                lblBLKtolig,
                cmdCopySel,
                cmdCopyHead,
                cmdCopy,
                cmdApp,
                upb_window ? &upb : nullptr,
                [this] { ++redraws; }};
    }

    PictureBox pict1{*this, {1000, 500, 20000, 3000}};
    Label lblLow{*this, "", {500, 3600, 480, 225}};
    Label lblUpp{*this, "", {1000, 3600, 480, 225}};
    Label lblMeasSel{*this, "", {0, 4000, 600, 225}};
    Label lblBLKshow{*this, "Blank:", {0, 4300, 600, 225}};
    Label lblBLKtolig{*this, "", {600, 4300, 900, 225}};
    Label lblBestLow{*this, "", {0, 3600, 480, 225}};
    Label lblBestUpp{*this, "", {1500, 3600, 480, 225}};
    CommandButton cmdCopySel{*this, "Copy selected time slices", {0, 5000, 1500, 375}};
    CommandButton cmdCopyHead{*this, "Copy results with head", {1500, 5000, 1500, 375}};
    CommandButton cmdCopy{*this, "Copy results", {3000, 5000, 1500, 375}};
    CommandButton cmdApp{*this, "Append SUMMARY file", {4500, 5000, 1500, 375}};
    CommandButton cmdReject{*this, "Reject outliers", {6000, 5000, 1500, 375}};
    CommandButton cmdZizeges{*this, "Bzzz", {7500, 5000, 1500, 375}};
    CommandButton cmdAccept{*this, "Accept", {9000, 5000, 1500, 375}};
    CommandButton cmdSaveAnd0{*this, "Save results and open previous", {10500, 5000, 1500, 375}};
    CommandButton cmdSaveAnd1{*this, "Save results and open next", {12000, 5000, 1500, 375}};
    CommandButton cmdCopyMas{*this, "Copy results", {13500, 5000, 1500, 375}};
    RecordingUPbView view;
    UPbMarkingControls upb{
        lblBestLow, lblBestUpp, cmdReject, cmdZizeges, cmdAccept, {&cmdSaveAnd0, &cmdSaveAnd1}, cmdCopyMas, view};
    int redraws = 0;
};

class MarkingTest : public FormsTest {
protected:
    static constexpr int kLeft = 1, kRight = 2, kMiddle = 4;
    static constexpr int kShift = 1, kCtrl = 2;

    // Two columns: 10 and 100 cps in the blank (slices 1..40), ten times
    // that in the signal; the blank from the data.
    MarkingTest() {
        DataStore& s = *store;
        s.Num_Iso = 2;
        s.Num_Slices = 200;
        for (int t = 1; t <= 200; ++t) {
            const double level = t <= 40 ? 1.0 : 10.0;
            s.Counts(t, 1) = level * (10 + t % 3);
            s.Counts(t, 2) = level * (100 + t % 5);
        }
        s.Blank_From_Data = 1;
        s.Process_Data_File = 1;
        s.Plot_Drawn = 1;
        for (CommandButton* b : {&w.cmdCopySel, &w.cmdCopyHead, &w.cmdCopy, &w.cmdApp, &w.cmdReject, &w.cmdSaveAnd0,
                                 &w.cmdSaveAnd1, &w.cmdCopyMas}) {
            b->set_enabled(false);
        }
    }

    // The press at x, as the plot handlers store it, then the marking.
    void press(int button, int shift, double x) {
        store->Mouse_X = x;
        store->Mouse_Button = button;
        store->Mouse_Shift = shift;
        mark();
    }
    void press_at_slice(int button, int shift, int slice) { press(button, shift, 100.0 * slice); }
    void clear_intervals() {
        store->Sel_Start = store->Sel_End = store->Blank_Start = store->Blank_End = std::nullopt;
        store->Sel_X1 = store->Sel_X2 = store->Blk_X1 = store->Blk_X2 = 0;
    }
    void mark() { mark_selection(w.controls(upb_window), *store, ui); }

    MarkingWindow& w = forms.get<MarkingWindow>();
    bool upb_window = false;
};

}  // namespace tarvik::testing
