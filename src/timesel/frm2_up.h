#pragma once
// Step 2 of the U-Pb and DROM modes: the signal plot, the ratio plot, the
// concordia diagram, the results of the selected slices, the outlier and
// refinement controls and, in a batch, the sequence panel.
//
// The window is created anew for every file; its activation builds the
// file's view from the store each time the window becomes active. Handlers
// that the activation's own assignments raise do all but draw while it
// runs; the activation draws once, at its end.
//
// Layout: the file along the top; on the left the correction boxes, the
// legend of the signal plot, the concordance, the refinement frame, the
// diagram choice and the concordia diagram; the two plots in the middle
// with the results panel under them; on the right the intervals, the result
// buttons, the outlier frame and the ratio boxes, with the sequence panel
// over their lower part in a batch.

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "core/sequence/batch_panel.h"
#include "core/sequence/sequence_load.h"
#include "core/sequence/stepping.h"
#include "core/upb/refinement.h"
#include "forms/check_box.h"
#include "forms/combo_box.h"
#include "forms/command_button.h"
#include "forms/control_array.h"
#include "forms/form.h"
#include "forms/frame.h"
#include "forms/label.h"
#include "forms/label_table.h"
#include "forms/menu.h"
#include "forms/option_button.h"
#include "forms/picture_box.h"
#include "forms/scroll_bar.h"
#include "forms/shape.h"
#include "forms/text_box.h"
#include "timesel/scale_controls.h"
#include "timesel/step2_layout.h"

namespace tarvik {

class UPbWindowView;

class frm2_UP : public Form {
public:
    explicit frm2_UP(Program& program);
    ~frm2_UP() override;

    // The signal plot, then (with both intervals marked) the ratio plot.
    void draw_UP();
    // Applies the press stored in the click register to the intervals.
    void mark_selection();
    // The ratio plot, after the calculation chain; held back while the
    // activation runs.
    void draw_UPratio();
    // The concordia diagram; held back while the activation runs.
    void draw_XY();

    // A new data file without the former intervals: the plots, the diagram
    // and every result are cleared and wait for new intervals.
    void clear_for_new_data();
    // Ends an outlier rejection: the captions, the count labels' weight and the store's part.
    void end_rejection();
    // A new data file: no refinement result shown.
    void clear_refinement();
    // The results panel between the concordia box and the panels right of
    // it: its columns fitted to the captions shown, the panel as wide as they
    // reach, and no wider than the room up to the batch panel (in a batch)
    // or the right-hand panel, where a scroll bar along its foot moves them.
    void fit_results_panel();
    // The invitation to interpolate, over the plots in the second phase of a
    // batch: as wide as designed, or ending before the navigation buttons
    // and the right-hand panel of a narrower window.
    void fit_interpolation_button();

    // The step to another file of the batch: the file Dlg_File of row
    // Seq_Index is loaded and checked, the batch panel set, the plots
    // redrawn; the window is not rebuilt.
    void Sequence_next();
    // In a batch, the batch panel as the master table now gives it.
    void show_master_table();
    // Its part after the load: what the outcome asks for, the panel, the plots.
    void show_sequence_file(SequenceLoad outcome);

    // What the statistics write into this window.
    UPbWindowView& view() { return *view_; }

    Menu hlpHelp{*this, "Help"};
    ControlArray<MenuItem> hlp2;  // 2 "Introduction", 3 "How to cut the time slices"

    // Captions of the window: 0, 2 outlier frame; 1, 3, 4, 5, 21, 23 file,
    // intervals and ratio boxes; 6 "data per point"; 7-11 (and Label15) row
    // heads; 12, 13 axes of pict3; 14-17 column heads; 18-20, 22, 24-28, 40
    // the count-rate block; 29, 31-36 refinement frame; 30, 37-39 sequence panel.
    ControlArray<Label> lblRizsa;

    // File, axis options and navigation along the top.
    Label lblmicsoda{*this, "", {540, 60, 3600, 240}};
    Label lblDefa{*this, "", {5040, 60, 1920, 240}};
    Label lblMeasTot{*this, "", {7860, 60, 480, 240}};
    OptionButton optLi{*this, "Lin", {8400, 45, 750, 270}};
    OptionButton optLo{*this, "Log", {9180, 45, 750, 270}};
    CommandButton cmdExit{*this, "Exit", {9960, 0, 615, 375}};
    CommandButton cmdBack{*this, "Back", {10680, 0, 855, 375}};
    CommandButton cmdNext{*this, "Next Step", {11640, 0, 1092, 375}};
    CommandButton cmdSett{*this, "Defaults", {11640, 0, 1095, 375}};
    CommandButton cmdInterpolation{*this, kInterpolationCaption, {2640, 330, 7215, 390}};

    // Left column: corrections and the legend of the signal plot.
    CheckBox chkHgCorr{*this, "Hg --> Pb204 correction", {120, 720, 2280, 255}};
    CheckBox chkCommLead{*this, "Common lead correction", {120, 990, 2280, 255}};
    PictureBox picUP_elems{*this, {120, 1320, 1200, 2175}};
    ControlArray<Label> lblDROMiso;  // 1..15, one row of 240 twips each
    Label lblHgCorrNegative{*this, "negative", {1380, 3000, 900, 240}};

    // Concordance and apparent ages.
    Frame Frame1{*this, "Rough concordance", {120, 3540, 2475, 840}};
    Label lblConcord1{Frame1, "", {120, 330, 735, 285}};
    Label lblAge06_38{Frame1, "", {960, 270, 1400, 240}};
    Label lblAge07_35{Frame1, "", {960, 525, 1400, 240}};

    // Selection refinement. The criterion rows below "RMS 6/8:" lie past the
    // frame's lower edge and are never seen.
    Frame FrameBzzz{*this, "Selection Refinement", {120, 4440, 2535, 1935}};
    TextBox txtZizzRange{FrameBzzz, "", {330, 270, 540, 285}};
    ComboBox comboBzz{FrameBzzz, {930, 255, 780, 315}, ComboStyle::DropdownList};
    CommandButton cmdZizeges{FrameBzzz, "Bzzz", {1770, 240, 645, 345}};
    ComboBox Combo7{FrameBzzz, {120, 660, 1590, 315}, ComboStyle::DropdownList};
    CommandButton cmdAccept{FrameBzzz, "Accept", {1770, 645, 645, 345}};
    // Both narrower fonts and the criterion list wider: "Skewness" whole beside the box.
    ComboBox Combo8{FrameBzzz, {120, 1050, 1050, 315}, ComboStyle::DropdownList};
    CheckBox chkBzzPrompt{FrameBzzz, "Accept prompt", {1200, 1050, 1305, 315}};
    Label lblImprove{FrameBzzz, "", {120, 1440, 720, 240}};
    Label lblExplain{FrameBzzz, "reduction of residual error", {900, 1410, 1515, 450}};
    Label lblRMS68{FrameBzzz, "", {1200, 1680, 1200, 240}};
    Label lblBest68{FrameBzzz, "", {1200, 1935, 1200, 240}};
    Label lblZizzMin1{FrameBzzz, "", {1200, 2175, 1200, 240}};
    Label lblRMS75{FrameBzzz, "", {1200, 2415, 1200, 240}};
    Label lblBest75{FrameBzzz, "", {1200, 2655, 1200, 240}};
    Label lblZizzMin2{FrameBzzz, "", {1200, 2895, 1200, 240}};

    // Diagram choice and slices per point.
    Frame Frame2{*this, "X-Y plot", {120, 6420, 1740, 1020}};
    ControlArray<OptionButton> optConcord;  // 0 "Wetherill", 1 "Tera-Wasserburg"
    Label lblFusion{*this, "1", {1875, 6975, 390, 270}};
    ScrollBar VScroll2{*this, {2340, 6930, 240, 480}, ScrollOrientation::Vertical};

    // Concordia diagram.
    Label lblXY{*this, "Normalized scatter of data points", {120, 7560, 2535, 255}};
    PictureBox pict3{*this, {120, 7800, 2535, 2535}};

    // Signal and ratio plots with their labels and bars.
    PictureBox pict1{*this, {3120, 720, 7935, 3255}};
    Label lblBeam_St{pict1, "", {0, 0, 1800, 225}};
    ScrollBar VScroll1{*this, {11040, 720, 200, 3255}, ScrollOrientation::Vertical};
    // Wide enough for the eleven figures of the widest top in 6 points.
    Label lblMaxCps{*this, "", {2240, 945, 780, 240}};
    Label lblMaxCps2{*this, "", {2240, 2220, 780, 240}};
    Label lbl10{*this, "10", {2640, 3000, 400, 240}};
    Label lbl100{*this, "100", {2640, 2700, 400, 240}};
    Label lbl1000{*this, "1000", {2640, 2400, 400, 240}};
    Label lbl10k{*this, "10k", {2640, 2100, 400, 240}};
    Label lbl100k{*this, "100k", {2640, 1800, 400, 240}};
    Label lbl1m{*this, "1M", {2640, 1500, 400, 240}};
    Label lbl10m{*this, "10M", {2640, 1200, 400, 240}};
    Label lblLow{*this, "", {2640, 4075, 480, 225}};
    Label lblUpp{*this, "", {10575, 4075, 480, 225}};
    Label lblBestLow{*this, "", {2160, 4075, 480, 225}};
    Label lblBestUpp{*this, "", {11055, 4075, 480, 225}};
    ControlArray<Label> lblIIS;  // 2: title of the ratio plot
    Label lblRatios{*this, "Isotope ratios", {1680, 4200, 1170, 195}};
    PictureBox pict2{*this, {3120, 4320, 7935, 3135}};
    ScrollBar VScroll3{*this, {11040, 4320, 200, 3135}, ScrollOrientation::Vertical};
    Label lblMaxIIS{*this, "", {2700, 4533, 400, 240}};

    // Results of the selection: a row per ratio, columns of mean, median,
    // zero-time value, skewness, error factor and regression; under them the
    // count rates and detection-limit factors of the eight columns.
    // Its foot ends at the window's foot where the layout would put it past that.
    static constexpr double kResultsHeight = 3135;
    PictureBox pictResults{*this, {2640, 7440, 8655, kResultsHeight}};
    Label Label15{pictResults, "207/235", {60, 540, 660, 240}};
    Label lblAv{pictResults, "", {720, 60, 1380, 240}};
    Label lblMed{pictResults, "median", {2100, 60, 660, 240}};
    Label lblTz{pictResults, "", {2760, 60, 1380, 240}};
    Label lbl6_8{pictResults, "", {720, 300, 1380, 240}};
    Label lbl7_5{pictResults, "", {720, 540, 1380, 240}};
    Label lbl8_2{pictResults, "", {720, 780, 1380, 240}};
    Label lbl38_2{pictResults, "", {720, 1020, 1380, 240}};
    Label lbl7_6{pictResults, "", {720, 1260, 1380, 240}};
    Label lbl8_5{pictResults, "", {720, 1500, 1380, 240}};
    Label lblMed6_8{pictResults, "", {2100, 300, 660, 240}};
    Label lblMed7_5{pictResults, "", {2100, 540, 660, 240}};
    Label lblMed8_2{pictResults, "", {2100, 780, 660, 240}};
    Label lblMed38_2{pictResults, "", {2100, 1020, 660, 240}};
    Label lblMed7_6{pictResults, "", {2100, 1260, 660, 240}};
    Label lblTz6_8{pictResults, "", {2760, 300, 1380, 240}};
    Label lblTz7_5{pictResults, "", {2760, 540, 1380, 240}};
    Label lblTz8_2{pictResults, "", {2760, 780, 1380, 240}};
    Label lblTz38_2{pictResults, "", {2760, 1020, 1380, 240}};
    Label lblTz7_6{pictResults, "", {2760, 1260, 1380, 240}};
    Label lblSkew1{pictResults, "", {4140, 300, 480, 240}};
    Label lblSkew2{pictResults, "", {4140, 540, 480, 240}};
    Label lblSkew3{pictResults, "", {4140, 780, 480, 240}};
    Label lblSkew4{pictResults, "", {4140, 1020, 480, 240}};
    Label lblSkew5{pictResults, "", {4140, 1260, 480, 240}};
    Label lblExPo68{pictResults, "", {4620, 300, 600, 240}};
    Label lblExPo75{pictResults, "", {4620, 540, 600, 240}};
    Label lblExPo82{pictResults, "", {4620, 780, 600, 240}};
    Label lblExPo382{pictResults, "", {4620, 1020, 600, 240}};
    Label lblExPo76{pictResults, "", {4620, 1260, 600, 240}};
    Label lblLR1b{pictResults, "", {5220, 300, 660, 240}};
    Label lblLR2b{pictResults, "", {5220, 540, 660, 240}};
    Label lblLR3b{pictResults, "", {5220, 780, 660, 240}};
    Label lblLR4b{pictResults, "", {5220, 1020, 660, 240}};
    Label lblLR5b{pictResults, "", {5220, 1260, 660, 240}};
    Label lblLR1r{pictResults, "", {5880, 300, 540, 240}};
    Label lblLR2r{pictResults, "", {5880, 540, 540, 240}};
    Label lblLR3r{pictResults, "", {5880, 780, 540, 240}};
    Label lblLR4r{pictResults, "", {5880, 1020, 540, 240}};
    Label lblLR5r{pictResults, "", {5880, 1260, 540, 240}};
    Label lbl238{pictResults, "", {660, 2040, 720, 240}};
    Label lbl235{pictResults, "", {1380, 2040, 720, 240}};
    Label lbl232{pictResults, "", {2100, 2040, 720, 240}};
    Label lbl208{pictResults, "", {2820, 2040, 720, 240}};
    Label lbl207{pictResults, "", {3540, 2040, 720, 240}};
    Label lbl206{pictResults, "", {4260, 2040, 720, 240}};
    Label lbl204{pictResults, "", {4980, 2040, 720, 240}};
    ControlArray<Label> lblAver;  // 8: the Hg isotope used
    Label lbl238LoD{pictResults, "", {660, 2280, 720, 240}};
    Label lbl235LoD{pictResults, "", {1380, 2280, 720, 240}};
    Label lbl232LoD{pictResults, "", {2100, 2280, 720, 240}};
    Label lbl208LoD{pictResults, "", {2820, 2280, 720, 240}};
    Label lbl207LoD{pictResults, "", {3540, 2280, 720, 240}};
    Label lbl206LoD{pictResults, "", {4260, 2280, 720, 240}};
    Label lbl204LoD{pictResults, "", {4980, 2280, 720, 240}};
    Label lbl20xLoD{pictResults, "", {5700, 2280, 720, 240}};
    Label lbl235C{pictResults, "*", {1920, 1800, 180, 240}};
    ScrollBar HScrollResults{pictResults, {0, 2895, 8655, 240}, ScrollOrientation::Horizontal};

    // Right-hand panel: intervals, result buttons, outliers and ratio boxes.
    PictureBox pictRightSide{*this, kRightSideDesign};
    Label lblMeasSel{pictRightSide, "", {840, 690, 720, 225}};
    Label lblBLKshow{pictRightSide, "Blank:", {60, 930, 540, 225}};
    // 60 twips right of the design, a blank clear of "Blank:".
    Label lblBLKtolig{pictRightSide, "", {660, 930, 900, 225}};
    CommandButton cmdCopy{pictRightSide, "Copy results", {60, 1230, 1500, 345}};
    CommandButton cmdCopyHead{pictRightSide, "Copy results with head", {60, 1620, 1500, 465}};
    CommandButton cmdCopySel{pictRightSide, "Copy selected time slices", {60, 2130, 1500, 465}};
    Frame Frame4{pictRightSide, "Outliers", {30, 2670, 1560, 1710}};
    Shape Shape1{Frame4, {150, 495, 150, 150}, ShapeKind::Circle};
    Shape Shape2{Frame4, {390, 495, 150, 150}, ShapeKind::Circle};
    Shape Shape3{Frame4, {630, 495, 150, 150}, ShapeKind::Circle};
    Shape Shape4{Frame4, {870, 495, 150, 150}, ShapeKind::Circle};
    Shape Shape5{Frame4, {1110, 495, 150, 150}, ShapeKind::Circle};
    CheckBox chkShowSD{Frame4, "Show", {90, 690, 1380, 255}};
    TextBox txtSD{Frame4, "", {960, 960, 510, 285}};
    CommandButton cmdReject{Frame4, "Reject outliers", {30, 1305, 1500, 345}};
    Label lblReject{pictRightSide, "No. of outliers:", {60, 4440, 1500, 225}};
    Label lblOM{pictRightSide, "", {60, 4665, 1500, 225}};
    CheckBox chk68{pictRightSide, "Pb206/U238", {60, 5175, 1500, 225}};
    CheckBox chk75{pictRightSide, "Pb207/U235", {60, 5400, 1500, 225}};
    CheckBox chk82{pictRightSide, "Pb208/Th232", {60, 5625, 1500, 225}};
    CheckBox chkUTh{pictRightSide, "U238/Th232", {60, 5850, 1500, 225}};
    CheckBox chk76{pictRightSide, "Pb207/Pb206", {60, 6075, 1500, 225}};
    CheckBox chkLinReg{pictRightSide, "Show Lin. Regr.", {60, 6300, 1500, 225}};
    OptionButton optLiR{pictRightSide, "Lin", {60, 6570, 720, 255}};
    OptionButton optLoR{pictRightSide, "Log", {840, 6570, 720, 255}};
    CommandButton cmdNewFile{pictRightSide, "Browse ...", {60, 7320, 1500, 345}};
    CommandButton cmdApp{pictRightSide, "Append SUMMARY file", {60, 7740, 1500, 465}};

    // Sequence panel of a batch, over the lower part of the right-hand panel.
    PictureBox pictSeq{*this, {9120, 7560, 3735, 2820}};
    Label lblSeqTitle{pictSeq, "", {60, 30, 3615, 240}};
    Label lblDir{pictSeq, "", {1020, 300, 2655, 240}};
    Label lblPos{pictSeq, "", {1020, 540, 2655, 240}};
    // The counts each on a line of their own: "24 / ALL DONE" twice does not fit one.
    Label lblStdFiNum{pictSeq, "", {1020, 780, 2655, 240}};
    Label lblSamFiNum{pictSeq, "", {1020, 1020, 2655, 240}};
    CommandButton cmdOpenPrev{pictSeq, "<-- Open previous", {60, 1305, 1785, 345}};
    CommandButton cmdOpenNext{pictSeq, "Open next -->", {1890, 1305, 1785, 345}};
    ControlArray<CommandButton> cmdSaveAnd;  // 0 previous, 1 next
    CommandButton cmdOpenSeq{pictSeq, "Open", {60, 2430, 720, 345}};
    CommandButton cmdShowTab{pictSeq, "Table", {840, 2430, 720, 345}};
    CommandButton cmdPlot{pictSeq, "Plot", {1620, 2430, 720, 345}};
    CommandButton cmdCopyMas{pictSeq, "Copy results", {2400, 2430, 1275, 345}};

    // The rows of the result table.
    Label* const mean_labels[5] = {&lbl6_8, &lbl7_5, &lbl8_2, &lbl38_2, &lbl7_6};
    Label* const median_labels[5] = {&lblMed6_8, &lblMed7_5, &lblMed8_2, &lblMed38_2, &lblMed7_6};
    Label* const zero_time_labels[5] = {&lblTz6_8, &lblTz7_5, &lblTz8_2, &lblTz38_2, &lblTz7_6};
    CheckBox* const ratio_boxes[5] = {&chk68, &chk75, &chk82, &chkUTh, &chk76};
    Shape* const outlier_markers[5] = {&Shape1, &Shape2, &Shape3, &Shape4, &Shape5};
    // The decade labels 10 .. 10M, from the lowest up.
    std::array<Label*, 7> decade_labels() { return {&lbl10, &lbl100, &lbl1000, &lbl10k, &lbl100k, &lbl1m, &lbl10m}; }

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;
    void Form_DblClick() override;

private:
    friend class UPbWindowView;

    void build_captions();
    void build_legend();
    void build_arrays();
    void build_results_tables();
    void set_design_state();
    void connect_handlers();
    std::optional<Step2TopRow> top_row_;  // from the file's name to "Log"
    // What the layout places under the plots and in the left column.
    Step2BottomBand bottom_band();
    void connect_batch_handlers();

    // The activation's steps, grouped.
    void show_plot_controls();
    void show_file_columns();
    void show_interval_labels();
    void set_hg_controls();
    void set_axis_options();
    void fill_refinement_lists();
    void fill_refinement_diagrams();
    bool filling_diagrams_ = false;  // the set-up shows setBzzPlot in Combo7
    void set_bold_column();
    void set_outlier_controls();
    void show_outlier_markers();
    void set_error_heads();
    void place_maximum_labels();
    void relabel_for_drom();
    void show_legend_rows_within_panel();
    void take_full_scale();
    void set_scroll_ranges();

    // Handlers that the activation's assignments raise.
    void optConcord_Click(int index);
    void chkHgCorr_Click();
    void chkShowSD_Click();
    void Combo7_Click();
    void Combo8_Click();
    void chkBzzPrompt_Click();

    // The mouse on the plots and the scale controls.
    void connect_marking_handlers();
    ScaleControls scale_controls();

    // The batch buttons.
    void cmdSaveAnd_Click(int index);
    void cmdOpenNext_Click();
    void cmdOpenPrev_Click();
    void open_in_phase(StepDirection direction);
    void cmdOpenSeq_Click();
    void cmdShowTab_Click();
    void cmdInterpolation_Click();
    void cmdPlot_Click();

    // The outlier frame, the slider of slices per point and the captions.
    void txtSD_KeyPress(int& key_ascii);
    void txtSD_LostFocus();
    void cmdReject_Click();
    void VScroll2_Change();
    void lblRizsa_Click(int index);
    // Validates txtSD's factor; a refused one leaves the factor in force in
    // the box and returns the focus to it.
    bool check_outlier_factor();
    std::string sd_text_checked_;  // the factor text last validated or set up
    // The selection refinement.
    void cmdZizeges_Click();
    std::string range_in_force_;  // the range text of the set-up or of the last search run
    void cmdAccept_Click();
    void accept_refinement();
    void place_best_bounds();
    // A result shown stands for the criterion it was searched for: once
    // another is chosen (here or in the defaults dialog), it is dropped, and
    // "Bzzz" searches for the one chosen.
    void drop_result_of_another_criterion();
    std::optional<RefinementCriterion> searched_for_;

    // Drawing held back while the activation runs: what was asked for.
    struct HeldDrawing {
        bool active = false;
        bool ratio_plot = false;
        bool concordia = false;
    };
    HeldDrawing held_;
    bool activated_ = false;  // the first activation has drawn
    bool ratio_plot_drawn_ = false;
    bool concordia_drawn_ = false;
    void draw_what_was_held();

    std::unique_ptr<UPbWindowView> view_;
    // The two tables of the results panel: the ratios, and the count rates with their detection limits.
    LabelTable ratio_results_, count_results_;
};

}  // namespace tarvik
