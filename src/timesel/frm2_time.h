#pragma once
// Step 2 of the trace-element road: the signals of the loaded file against
// time in the signal plot pict1, their ratios to the internal standards (or
// concentrations, or chosen isotope ratios) in the result plot pict2, the
// isotope panel that chooses what is drawn, and the way on to Step 3.
//
// The window is created anew for every file. Its load patches the zero
// counts of the internal standards; its activation sets everything up for
// the data in the store and draws, each time the window becomes active.
//
// Layout: the file and the former selection along the top, the isotope
// panel on the left, the two plots with their axis labels in the middle,
// the zoom bars right of them, and the interval, scale and result controls
// in the right-hand panel, above the place of the ratio panel.

#include <array>
#include <optional>

#include "forms/check_box.h"
#include "forms/command_button.h"
#include "forms/control_array.h"
#include "forms/form.h"
#include "forms/label.h"
#include "forms/line_control.h"
#include "forms/menu.h"
#include "forms/option_button.h"
#include "forms/picture_box.h"
#include "forms/scroll_bar.h"
#include "forms/text_box.h"
#include "timesel/scale_controls.h"
#include "timesel/step2_layout.h"

namespace tarvik {

class frm2_Time : public Form {
public:
    explicit frm2_Time(Program& program);

    // Redraws both plots, their scales, interval marks and the former selection.
    void draw_all();
    // Applies the press stored in the click register to the intervals.
    void mark_selection();

    // While one lives, the redraws that handlers raise (a zoom bar set back
    // to full scale) are held back: each only uses up the requested axis
    // tops, as a redraw would, and the holder redraws once when it is done.
    class DrawingHeld {
    public:
        explicit DrawingHeld(frm2_Time& window) : window_(window) { window_.drawing_held_ = true; }
        ~DrawingHeld() { window_.drawing_held_ = false; }
        DrawingHeld(const DrawingHeld&) = delete;
        DrawingHeld& operator=(const DrawingHeld&) = delete;

    private:
        frm2_Time& window_;
    };

    Menu hlpHelp{*this, "Help"};
    ControlArray<MenuItem> hlp2;  // 2 "Introduction", 3 "How to cut the time slices"

    // File and former selection, along the top.
    ControlArray<Label> lblRizsa;  // captions: 1 "Selected:", 3, 4 "Time slices:", 5 "File:", 19, 21
    Label lblmicsoda{*this, "", {540, 60, 4500, 240}};
    Label lblMeasTot{*this, "", {6360, 60, 720, 240}};
    OptionButton optLi{*this, "Lin", {7200, 45, 720, 270}};
    OptionButton optLo{*this, "Log", {7980, 45, 720, 270}};
    Label lblOver50Iso{*this, "n>50!", {60, 390, 900, 240}};
    // Where the former intervals' row starts, unless it would run under the right-hand panel.
    static constexpr double kFormerRowLeft = 5160;
    Label lblFormer1{*this, "Former selection:", {kFormerRowLeft, 390, 1440, 240}};
    Label lblFormer2{*this, "", {6600, 390, 1020, 240}};
    Label lblFormerBL1{*this, "Former blank:", {7680, 390, 1140, 240}};
    Label lblFormerBL2{*this, "", {8820, 390, 1020, 240}};
    PictureBox pictFormer{*this, {3120, 645, 0, 60}};  // the former signal interval over pict1

    // Navigation; the U-Pb window's Defaults stands where Next Step does.
    CommandButton cmdExit{*this, "Exit", {9960, 0, 615, 375}};
    CommandButton cmdBack{*this, "Back", {10680, 0, 855, 375}};
    CommandButton cmdNext{*this, "Next Step", {11640, 0, 1092, 375}};
    CommandButton cmdSett{*this, "Defaults", {11640, 0, 1095, 375}};

    // Isotope panel: a check box and legend lines per data column.
    PictureBox pictAllIso{*this, {60, 720, 2360, 6855}};
    ControlArray<CheckBox> chkIs;    // 0 hidden and unused; 1..50 in two columns of 25
    ControlArray<LineControl> lin;   // 0 hidden; 1..50 beside their boxes
    ControlArray<LineControl> lajn;  // 18..50, crossing lin
    CommandButton cmdSel{pictAllIso, "Deselect all", {150, 6480, 2055, 375}};

    // Plots, their titles, axis labels and zoom bars.
    ControlArray<Label> lblIIS;  // 0 title of pict1, 2 title of pict2
    PictureBox pict1{*this, {3120, 720, 7935, 3255}};
    PictureBox pict2{*this, {3120, 4320, 7935, 3135}};
    ScrollBar VScroll1{*this, {11040, 720, 200, 3255}, ScrollOrientation::Vertical};
    ScrollBar VScroll3{*this, {11040, 4320, 200, 3135}, ScrollOrientation::Vertical};
    Label lblMaxCps{*this, "", {2420, 945, 600, 240}};
    Label lblMaxCps2{*this, "", {2420, 2220, 600, 240}};
    Label lbl10{*this, "10", {2520, 3000, 500, 240}};
    Label lbl100{*this, "100", {2520, 2700, 500, 240}};
    Label lbl1000{*this, "1000", {2520, 2400, 500, 240}};
    Label lbl10k{*this, "10k", {2520, 2100, 500, 240}};
    Label lbl100k{*this, "100k", {2520, 1800, 500, 240}};
    Label lbl1m{*this, "1M", {2520, 1500, 500, 240}};
    Label lbl10m{*this, "10M", {2520, 1200, 500, 240}};
    Label lbluppScal{*this, "", {2420, 3480, 600, 240}};  // the unrounded top; never shown
    Label lblMaxIIS{*this, "", {2420, 4533, 580, 240}};
    Label lblMaxIIS2{*this, "", {2420, 5944, 580, 240}};
    TextBox txtYMaxInp2{*this, "", {2420, 4533, 580, 285}};
    Label Label9{*this, "", {2420, 7080, 580, 240}};  // the unrounded result top; never shown
    Label lblLow{*this, "", {2640, 4075, 480, 225}};
    Label lblUpp{*this, "", {3120, 4075, 480, 225}};
    Label lblRatios{*this, "Isotope ratios", {1680, 4200, 1170, 195}};

    // Right-hand panel: the intervals, the scale and the results.
    PictureBox pictRightSide{*this, kRightSideDesign};
    Label lblMeasSel{pictRightSide, "", {900, 750, 660, 240}};
    Label lblBLKshow{pictRightSide, "Blank:", {60, 1005, 540, 240}};
    // 60 twips right of the design, a blank clear of "Blank:".
    Label lblBLKtolig{pictRightSide, "", {660, 1005, 900, 240}};
    Label lblDefa{pictRightSide, "Default:", {60, 1260, 840, 240}};
    CommandButton cmsSettings{pictRightSide, "Settings", {60, 1560, 1500, 375}};
    CommandButton cmdHorizLines{pictRightSide, "Horiz. lines ON", {60, 1995, 1500, 375}};
    CommandButton cmdShowConc{pictRightSide, "Preview average concentrations", {60, 2430, 1500, 510}};
    // Ends above the place of the ratio panel.
    CommandButton cmdAppQuick{
        pictRightSide, "Append QUICK RESULTS file with average concentrations", {60, 3000, 1500, 810}};
    // Buttons of the U-Pb road, hidden by the activation.
    CommandButton cmdNewFile{pictRightSide, "Browse ...", {60, 7320, 1500, 375}};
    CommandButton cmdCopy{pictRightSide, "Copy results", {60, 7740, 1500, 375}};
    CommandButton cmdCopyHead{pictRightSide, "Copy results with head", {60, 8160, 1500, 375}};
    CommandButton cmdApp{pictRightSide, "Append SUMMARY file", {60, 8580, 1500, 375}};
    CommandButton cmdCopySel{pictRightSide, "Copy selected time slices", {60, 9000, 1500, 375}};

    // Ratio panel, over the right-hand panel beside the result plot.
    // Its empty foot ends at the window's foot in a low window.
    static constexpr double kRatioPanelHeight = 3375;
    // The tops of its buttons as designed, the first 90 twips under the last pair.
    static constexpr std::array<double, 3> kRatioButtonTops{2040, 2430, 2820};
    PictureBox pictRatios{*this, {11280, 4320, 1575, kRatioPanelHeight}};
    Label Label23{pictRatios, "Signal ratios", {60, 60, 1455, 240}};
    CheckBox chkR1{pictRatios, "", {60, 360, 240, 240}};
    CheckBox chkR2{pictRatios, "", {60, 630, 240, 240}};
    CheckBox chkR3{pictRatios, "", {60, 900, 240, 240}};
    CheckBox chkR4{pictRatios, "", {60, 1170, 240, 240}};
    CheckBox chkR5{pictRatios, "", {60, 1440, 240, 240}};
    CheckBox chkR6{pictRatios, "", {60, 1710, 240, 240}};
    ControlArray<Label> lblRatio;  // 2k-2 and 2k-1 in row k
    CommandButton cmdAcceptRatios{pictRatios, "Modify ratios", {60, kRatioButtonTops[0], 1455, 345}};
    CommandButton cmdCopyRatios{pictRatios, "Copy curves", {60, kRatioButtonTops[1], 1455, 345}};
    CommandButton cmdClose{pictRatios, "Delete Ratio Plot", {60, kRatioButtonTops[2], 1455, 345}};
    CommandButton cmdRatios{*this, "Plot ratios", {11295, 4320, 1575, 375}};
    // Shown in the ratio panel's edit mode, over the result plot beside the panel.
    Label lblExplanation{*this,
                         "Select a counter or a denominator in the signal ratios by mouse click and drag a name of an "
                         "isotope from the list at the left.",
                         {4140, 4380, 3240, 1020}};

    // The decade labels 10 .. 10M, from the lowest up.
    std::array<Label*, 7> decade_labels() { return {&lbl10, &lbl100, &lbl1000, &lbl10k, &lbl100k, &lbl1m, &lbl10m}; }
    std::array<CheckBox*, 6> pair_boxes() { return {&chkR1, &chkR2, &chkR3, &chkR4, &chkR5, &chkR6}; }

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;
    void Form_DblClick() override;

private:
    bool drawing_held_ = false;
    std::optional<Step2TopRow> top_row_;  // from the file's name to "Log"

    void build_isotope_panel();
    void build_ratio_panel();
    void show_blank_display();
    void hide_upb_buttons();
    void match_ratio_pairs();
    void place_axis_labels();
    void show_isotope_boxes();
    void size_isotope_panel();
    void end_panels_at_client_foot();
    void set_up_zoom_bars();

    // The mouse on the plots and the scale controls.
    void connect_marking_handlers();
    ScaleControls scale_controls();
};

}  // namespace tarvik
