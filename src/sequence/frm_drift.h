#pragma once
// The drift window of a batch: the standards' correction factors
// [expected / measured] against their row, a straight line per ratio, the
// factors the lines give for the samples, and the acceptance that writes the
// lines' factors into every row of the master file.
//
// Layout: the axis titles and the level numbers on the left, the plot box
// with the row numbers under it, and on the right "Plot", the legend, the
// slopes and correlations of the lines and the controls that have no action
// (built disabled); "Accept ..." and "Close" along the bottom.

#include <array>

#include "core/sequence/drift.h"
#include "forms/check_box.h"
#include "forms/command_button.h"
#include "forms/control_array.h"
#include "forms/form.h"
#include "forms/frame.h"
#include "forms/label.h"
#include "forms/option_button.h"
#include "forms/picture_box.h"

namespace tarvik {

class frm_drift : public Form {
public:
    explicit frm_drift(Program& program);

    PictureBox pictDrift{*this, {1080, 720, 8640, 4680}};

    Label lblTitle{*this, "Correction factor (CF)", {120, 120, 3600, 240}};
    Label lblSubTitle{*this, "[expected / measured]", {120, 360, 3600, 240}};
    // The levels "0.80" .. "1.20", hidden until a plot places them.
    Label lbl0_80{*this, "0.80", {420, 0, 480, 195}};
    Label lbl0_85{*this, "0.85", {420, 0, 480, 195}};
    Label lbl0_90{*this, "0.90", {420, 0, 480, 195}};
    Label lbl0_95{*this, "0.95", {420, 0, 480, 195}};
    Label lbl1_00{*this, "1.00", {420, 0, 480, 195}};
    Label lbl1_05{*this, "1.05", {420, 0, 480, 195}};
    Label lbl1_10{*this, "1.10", {420, 0, 480, 195}};
    Label lbl1_15{*this, "1.15", {420, 0, 480, 195}};
    Label lbl1_20{*this, "1.20", {420, 0, 480, 195}};
    Label* const level_labels[9] = {&lbl0_80, &lbl0_85, &lbl0_90, &lbl0_95, &lbl1_00,
                                    &lbl1_05, &lbl1_10, &lbl1_15, &lbl1_20};
    // The row numbers under the box, 0..10.
    ControlArray<Label> lbl;

    CommandButton Command1{*this, "Plot", {9960, 720, 2520, 375}};
    CheckBox chkLeg68{*this, "Pb206/U238", {9960, 1260, 2520, 255}};
    CheckBox chkLeg75{*this, "Pb207/U235", {9960, 1515, 2520, 255}};
    CheckBox chkLeg76{*this, "Pb207/Pb206", {9960, 1770, 2520, 255}};
    CheckBox chkLeg82{*this, "Pb208/Th232", {9960, 2025, 2520, 255}};
    CheckBox chkLegUTh{*this, "U238/Th232", {9960, 2280, 2520, 255}};

    // Slope and correlation of each line, in the colours of its ratio.
    Label lblB{*this, "b:", {9960, 2640, 300, 240}};
    Label lblR{*this, "r:", {9960, 2900, 300, 240}};
    Label lblLR68b{*this, "", {10260, 2640, 740, 240}};
    Label lblLR75b{*this, "", {11000, 2640, 740, 240}};
    Label lblLR76b{*this, "", {11740, 2640, 740, 240}};
    Label lblLR68r{*this, "", {10260, 2900, 740, 240}};
    Label lblLR75r{*this, "", {11000, 2900, 740, 240}};
    Label lblLR76r{*this, "", {11740, 2900, 740, 240}};

    Label lblResidual{*this, "Average residual error of standards:", {9960, 3210, 2520, 420}};
    Frame frmMethod{*this, "Method of interpolation", {9960, 3690, 2520, 840}};
    OptionButton optLinear{frmMethod, "Linear", {120, 270, 2280, 255}};
    OptionButton optLogarithmic{frmMethod, "Logarithmic", {120, 540, 2280, 255}};
    CommandButton cmdReject{*this, "Reject a standard", {9960, 4620, 2520, 375}};
    CommandButton cmdRestore{*this, "Restore all rejected", {9960, 5040, 2520, 375}};
    CommandButton cmdLeft{*this, "<-", {9960, 5460, 1200, 375}};
    CommandButton cmdRight{*this, "->", {11280, 5460, 1200, 375}};

    CommandButton cmdAccept{*this, "Accept interpolation and write the values into the master file",
                            {1080, 6120, 6240, 420}};
    CommandButton cmdClose{*this, "Close", {10920, 6120, 1560, 420}};

    void Command1_Click();
    void cmdAccept_Click();
    void cmdClose_Click() { unload(); }

    // Accept as the table now held allows: offered only after a plot of
    // this visit whose lines were fitted to that table, in state 2.
    void show_master_table();

protected:
    void Form_Load() override;

private:
    bool plotted_ = false;  // a plot of this visit

    // The slope and r labels of the lines this plot fitted; without a
    // regression (fewer than 3 files) they keep their texts.
    void Lin_Regr_DRI(const DriftFit& fit);

    void draw_row_axis();
    void draw_standards(const DriftPlot& plot);
    void draw_samples();
    void draw_level_axis();
};

}  // namespace tarvik
