/*
 * Builds and lays out the Step 2 window of the U-Pb road. The constructor creates the captions,
 * the top row, the legend, the control arrays and the result tables, then the design state and the
 * handlers, in that order because each step uses controls that the one before it added. Form_Load
 * hands the two plots and the ratio title to the shared Step 2 loader. Form_Resize passes every
 * placed control to the shared layout, then fits the result table and the interpolation button
 * into the room left over. It redraws only once the window has been activated. clear_for_new_data
 * wipes the plots, results and interval captions before another file is loaded.
 */
#include "timesel/frm2_up.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "common/program_documents.h"
#include "core/store/data_store.h"
#include "core/upb/upb_load.h"
#include "forms/form_manager.h"
#include "forms/narrow_font.h"
#include "forms/qt_colour.h"
#include "common/navigator.h"
#include "common/upb_data_road.h"
#include "timesel/back_to_step1.h"
#include "timesel/frm2_up_view.h"
#include "timesel/step2_export_buttons.h"
#include "timesel/step2_layout.h"
#include "timesel/step2_load.h"
#include "timesel/step2_next.h"
#include "timesel/step2_result_requests.h"

namespace tarvik {

namespace {

constexpr Rgb kGreyText{128, 128, 128};
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kBlue{0, 0, 255};

// The legend of the signal plot as the window is built: caption and text colour.
struct LegendRow {
    const char* caption;
    Rgb colour;
};
constexpr LegendRow kLegendRows[] = {
    {"U238", {0, 192, 0}},  {"U235", {0, 128, 0}},    {"Th232", {0, 0, 255}},     {"Pb208", {255, 0, 255}},
    {"Pb207", {255, 0, 0}}, {"Pb206", {128, 128, 0}}, {"    204", {128, 0, 128}}, {"Hg", {0, 0, 0}},
};
// Rows after the eighth have no entry in kLegendRows, so rows 9 to 15 are made with empty captions
// and the default colour.
constexpr int kLegendRowCount = 15;
constexpr double kLegendRowHeight = 240;

// The outlier-test markers, in the colours of their series.
constexpr Rgb kMarkerColours[] = {{0, 0, 0}, {255, 0, 0}, {0, 192, 0}, {0, 0, 192}, {255, 0, 255}};
// The ratio boxes' text colours; the first keeps the default.
constexpr Rgb kRatioBoxColours[] = {{0, 0, 0}, {255, 0, 0}, {0, 128, 0}, {0, 0, 255}, {255, 0, 255}};

using Controls = std::initializer_list<Control*>;

// Captions of the window and where they stand: the container is the form
// unless a control is named.
struct CaptionLabel {
    // The slot in lblRizsa, which is shared by captions in several containers; the index decides
    // where other code finds the label.
    int index;
    const char* caption;
    TwipRect geometry;
};

}  // namespace

// The view is made in the member initialiser, so it exists before any build step in the body runs.
frm2_UP::frm2_UP(Program& program) : Form(program), view_(std::make_unique<UPbWindowView>(*this)) {
    set_client_size(kStep2DesignWidth, kStep2DesignHeight);
    set_font_size(7);
    hlp2.add(2, hlpHelp, "Introduction");
    hlp2.add(3, hlpHelp, "How to cut the time slices");
    hlp2(3).set_enabled(false);

    build_captions();
    // The top-row controls in their order along the row, from the file name to "Log"; it needs
    // lblRizsa(21) and lblRizsa(4), so it must come after build_captions.
    top_row_ = Step2TopRow({{lblmicsoda, true},
                            {lblRizsa(21), false},
                            {lblDefa, true},
                            {lblRizsa(4), false},
                            {lblMeasTot, false},
                            {optLi, false},
                            {optLo, false}});
    build_legend();
    // build_arrays must come before build_results_tables, because the count table takes
    // lblAver(8), which is added here.
    build_arrays();
    build_results_tables();
    set_design_state();
    connect_handlers();
}

frm2_UP::~frm2_UP() = default;

// The caption labels go into lblRizsa by index, each in its own container: the form, the
// right-hand panel, Frame4, the result panel, pict3, the refinement frame or the sequence panel.
void frm2_UP::build_captions() {
    const CaptionLabel on_form[] = {
        {5, "File:", {60, 60, 480, 240}},
        {21, "Defaults:", {4200, 60, 840, 240}},
        {4, "Time slices:", {7020, 60, 840, 240}},
        {6, "data per point", {1875, 6420, 780, 480}},
    };
    for (const CaptionLabel& c : on_form) lblRizsa.add(c.index, *this, c.caption, c.geometry);

    const CaptionLabel on_right_side[] = {
        {3, "Select time interval for calculation", {60, 60, 1500, 600}},
        {1, "Selected:", {60, 690, 780, 225}},
        {23, "Show ratios:", {60, 4950, 1500, 225}},
    };
    for (const CaptionLabel& c : on_right_side) lblRizsa.add(c.index, pictRightSide, c.caption, c.geometry);

    // Frame4 holds only these two captions, so they are added one at a time.
    lblRizsa.add(0, Frame4, "Test based on:", TwipRect{90, 240, 1380, 240});
    lblRizsa.add(2, Frame4, "If  s.d. > ", TwipRect{90, 990, 840, 240});

    const CaptionLabel in_results[] = {
        {7, "206/238", {60, 300, 660, 240}},   {8, "208/232", {60, 780, 660, 240}},
        {9, "238/232", {60, 1020, 660, 240}},  {10, "207/206", {60, 1260, 660, 240}},
        {11, "238/235", {60, 1500, 660, 240}}, {14, "skew", {4140, 60, 480, 240}},
        {15, "err. f.", {4620, 60, 600, 240}}, {16, "slope", {5220, 60, 660, 240}},
        {17, "r", {5880, 60, 540, 240}},       {18, "cps:", {60, 2040, 600, 240}},
        {19, "LoD:", {60, 2280, 600, 240}},    {20, "U238", {660, 1800, 540, 240}},
        {22, "U235", {1380, 1800, 540, 240}},  {24, "Th232", {2100, 1800, 540, 240}},
        {25, "Pb208", {2820, 1800, 540, 240}}, {26, "Pb207", {3540, 1800, 540, 240}},
        {27, "Pb206", {4260, 1800, 540, 240}}, {28, "Pb204", {4980, 1800, 540, 240}},
        {40, "Hg", {5700, 1800, 540, 240}},
    };
    for (const CaptionLabel& c : in_results) lblRizsa.add(c.index, pictResults, c.caption, c.geometry);

    lblRizsa.add(12, pict3, "Y: 206/238", TwipRect{120, 0, 975, 255});
    lblRizsa.add(13, pict3, "X: 207/235", TwipRect{120, 2280, 2295, 255});
    // Both axis captions of pict3 get the plot's background and grey text.
    for (int k : {12, 13}) {
        lblRizsa(k).set_back_colour(palette_colour(15));
        lblRizsa(k).set_fore_colour(kGreyText);
        // As high and wide as their text, they leave the highest and the lowest point whole.
        lblRizsa(k).set_auto_size(true);
    }
    // This runs after auto-size has set the label's height to its text, so the X caption sits
    // exactly at the foot of pict3.
    lblRizsa(13).set_top(pict3.height() - lblRizsa(13).height());

    const CaptionLabel in_refinement[] = {
        {29, "\u00B1", {120, 285, 180, 240}},       {31, "RMS 6/8:", {120, 1680, 1020, 240}},
        {32, "Optimized:", {120, 1935, 1020, 240}}, {33, "Minimum:", {120, 2175, 1020, 240}},
        {34, "RMS 7/5:", {120, 2415, 1020, 240}},   {35, "Optimized:", {120, 2655, 1020, 240}},
        {36, "Minimum:", {120, 2895, 1020, 240}},
    };
    for (const CaptionLabel& c : in_refinement) lblRizsa.add(c.index, FrameBzzz, c.caption, c.geometry);

    const CaptionLabel in_sequence[] = {
        {30, "Master file:", {60, 300, 960, 240}},
        {37, "File:", {60, 540, 960, 240}},
        {38, "Standards:", {60, 780, 960, 240}},
        {39, "Samples:", {60, 1020, 960, 240}},
    };
    for (const CaptionLabel& c : in_sequence) lblRizsa.add(c.index, pictSeq, c.caption, c.geometry);
}

void frm2_UP::build_results_tables() {
    // The first control in each column is its heading; a table's fit, given the scrolled offset,
    // returns the width it needs, and fit_results_panel sizes the panel from that width.
    ratio_results_.add_column({&lblRizsa(7), &Label15, &lblRizsa(8), &lblRizsa(9), &lblRizsa(10), &lblRizsa(11)});
    ratio_results_.add_column({&lblAv, &lbl6_8, &lbl7_5, &lbl8_2, &lbl38_2, &lbl7_6, &lbl8_5});
    ratio_results_.add_column({&lblMed, &lblMed6_8, &lblMed7_5, &lblMed8_2, &lblMed38_2, &lblMed7_6});
    ratio_results_.add_column({&lblTz, &lblTz6_8, &lblTz7_5, &lblTz8_2, &lblTz38_2, &lblTz7_6});
    ratio_results_.add_column({&lblRizsa(14), &lblSkew1, &lblSkew2, &lblSkew3, &lblSkew4, &lblSkew5});
    ratio_results_.add_column({&lblRizsa(15), &lblExPo68, &lblExPo75, &lblExPo82, &lblExPo382, &lblExPo76});
    ratio_results_.add_column({&lblRizsa(16), &lblLR1b, &lblLR2b, &lblLR3b, &lblLR4b, &lblLR5b});
    ratio_results_.add_column({&lblRizsa(17), &lblLR1r, &lblLR2r, &lblLR3r, &lblLR4r, &lblLR5r});
    // The counts table starts with a column of row names ("cps:", "LoD:") and then has one column
    // per isotope.
    count_results_.add_column({&lblRizsa(18), &lblRizsa(19)});
    count_results_.add_column({&lblRizsa(20), &lbl238, &lbl238LoD});
    count_results_.add_column({&lblRizsa(22), &lbl235C, &lbl235, &lbl235LoD});
    count_results_.add_column({&lblRizsa(24), &lbl232, &lbl232LoD});
    count_results_.add_column({&lblRizsa(25), &lbl208, &lbl208LoD});
    count_results_.add_column({&lblRizsa(26), &lbl207, &lbl207LoD});
    count_results_.add_column({&lblRizsa(27), &lbl206, &lbl206LoD});
    count_results_.add_column({&lblRizsa(28), &lbl204, &lbl204LoD});
    count_results_.add_column({&lblRizsa(40), &lblAver(8), &lbl20xLoD});
}

void frm2_UP::build_legend() {
    for (int k = 1; k <= kLegendRowCount; ++k) {
        // Every row is created, even when it has no caption, so all 15 slots in lblDROMiso exist;
        // row k stands k row-heights down, for example row 3 at a top of 720 twips.
        Label& row = lblDROMiso.add(k, picUP_elems, "", TwipRect{360, kLegendRowHeight * k, 780, kLegendRowHeight});
        if (k > static_cast<int>(std::size(kLegendRows))) continue;
        row.set_caption(kLegendRows[k - 1].caption);
        row.set_fore_colour(kLegendRows[k - 1].colour);
    }
}

void frm2_UP::build_arrays() {
    lblIIS.add(2, *this, "Isotope ratios", TwipRect{3120, 4080, 1200, 240});
    lblIIS(2).set_elide_middle(true);  // where the bound labels leave it no room
    optConcord.add(0, Frame2, "Wetherill", TwipRect{90, 270, 1590, 255});
    optConcord.add(1, Frame2, "Tera-Wasserburg", TwipRect{90, 570, 1590, 255});
    lblAver.add(8, pictResults, "", TwipRect{5700, 2040, 720, 240});
    cmdSaveAnd.add(0, pictSeq, "Save results and open previous", TwipRect{60, 1680, 3615, 345});
    cmdSaveAnd.add(1, pictSeq, "Save results and open next", TwipRect{60, 2055, 3615, 345});
}

// Sets the looks and the hidden or disabled state of the controls that the window starts with,
// before any data has been drawn.
void frm2_UP::set_design_state() {
    for (PictureBox* plot : {&pict1, &pict2, &pict3}) plot->set_back_colour(palette_colour(15));
    // Only the two time plots spread their width over columns; pict3 only gets the background
    // colour.
    for (PictureBox* plot : {&pict1, &pict2}) plot->spread_width_over_columns();
    lblFusion.set_back_colour(palette_colour(15));
    lblFusion.set_alignment(TextAlignment::Center);
    lblFusion.set_border(true);
    lblBeam_St.set_fore_colour(kGreyText);
    // One line over the curves, the edit prompt too.
    lblBeam_St.set_auto_size(true);
    lblHgCorrNegative.set_fore_colour(kRed);
    lblConcord1.set_alignment(TextAlignment::Center);
    lblConcord1.set_border(true);
    lblAge06_38.set_tool_tip_text("206Pb/238U age (Ma)");
    lblAge07_35.set_tool_tip_text("207Pb/235U age (Ma)");
    lblLow.set_alignment(TextAlignment::Right);
    lblBestLow.set_alignment(TextAlignment::Right);
    for (Label* bold : {&lblBestLow, &lblBestUpp, &lblBest68, &lblBest75, &lblSeqTitle}) bold->set_font_bold(true);
    lblImprove.set_font_bold(true);
    for (Label* red : {&lblImprove, &lblExplain}) {
        red->set_fore_colour(kRed);
        red->set_alignment(TextAlignment::Center);
    }
    for (Label* blue : {&lblRMS68, &lblBest68, &lblZizzMin1, &lblRMS75, &lblBest75, &lblZizzMin2})
        blue->set_fore_colour(kBlue);
    cmdInterpolation.set_font_size(7);
    // "Skewness" beside "Accept prompt" in the frame's width.
    Combo8.set_font_name(kNarrowFontFamily);
    chkBzzPrompt.set_font_name(kNarrowFontFamily);
    lblRizsa(3).set_font_bold(true);

    // Each of the five outlier markers takes its series colour for fill and border, and stays
    // hidden until a test shows it; outlier_markers, ratio_boxes and zero_time_labels are each
    // read at indices 0 to 4.
    for (int k = 0; k < 5; ++k) {
        outlier_markers[k]->set_fill_colour(kMarkerColours[k]);
        outlier_markers[k]->set_border_colour(kMarkerColours[k]);
        outlier_markers[k]->set_visible(false);
        if (k > 0) ratio_boxes[k]->set_fore_colour(kRatioBoxColours[k]);
        zero_time_labels[k]->set_font_bold(true);
    }

    // The signal zoom bar starts at 1, the bottom of its 1 to 100 range.
    VScroll1.set_min(1);
    VScroll1.set_max(100);
    VScroll1.set_value(1);
    // VScroll2 has four positions and starts at the first.
    VScroll2.set_min(1);
    VScroll2.set_max(4);
    VScroll2.set_value(1);
    // The exaggeration runs from 20 at the top to 5; the activation puts it to 20.
    VScroll3.set_min(20);
    VScroll3.set_max(5);
    VScroll3.set_value(5);
    // Shown by the results panel when the window cannot hold its columns.
    HScrollResults.set_min(0);
    HScrollResults.set_max(0);
    HScrollResults.set_large_change(5);
    HScrollResults.set_visible(false);

    // These controls stay hidden until later code shows them; the list is split across two loops
    // only for length.
    for (Control* hidden : Controls{&picUP_elems, &chkHgCorr, &chkCommLead, &lblHgCorrNegative, &lblBeam_St, &lblRatios,
                                    &lblAge06_38, &lblAge07_35, &lblXY, &lblAv, &lblTz, &lbl235C})
        hidden->set_visible(false);
    for (Control* hidden : Controls{&Frame4, &lblReject, &lblOM, &cmdZizeges, &cmdAccept, &lblExplain, &lblBestLow,
                                    &lblBestUpp, &pictSeq, &lblDir, &cmdInterpolation})
        hidden->set_visible(false);
    for (int k : {23, 30}) lblRizsa(k).set_visible(false);
    lblIIS(2).set_visible(false);
    // The criterion rows: "RMS 6/8:" is hidden, the rest lie past the frame's edge.
    for (int k = 31; k <= 36; ++k) lblRizsa(k).set_visible(false);
    for (Label* row : {&lblRMS68, &lblBest68, &lblZizzMin1, &lblRMS75, &lblBest75, &lblZizzMin2})
        row->set_visible(false);

    // The save, copy, append, plot and reject buttons stay disabled until later code enables them.
    for (Control* disabled :
         std::initializer_list<Control*>{&cmdSaveAnd(0), &cmdSaveAnd(1), &cmdCopyMas, &cmdPlot, &cmdApp, &cmdCopy,
                                         &cmdCopyHead, &cmdReject, &cmdCopySel}) {
        disabled->set_enabled(false);
    }
}

void frm2_UP::connect_handlers() {
    cmdExit.on_click = [this] { forms().end_program(); };
    // The Step 1 road is opened while this window still exists; only after that does the window
    // unload itself.
    cmdBack.on_click = [this] {
        back_to_step1(program());
        unload();
    };
    optConcord.on(&OptionButton::on_click, [this](int index) { optConcord_Click(index); });
    chkHgCorr.on_click = [this] { chkHgCorr_Click(); };
    // Ticking any ratio box, or the linear-regression box, redraws the ratio plot.
    for (CheckBox* box : ratio_boxes) box->on_click = [this] { draw_UPratio(); };
    chkLinReg.on_click = [this] { draw_UPratio(); };
    chkShowSD.on_click = [this] { chkShowSD_Click(); };
    Combo7.on_click = [this] { Combo7_Click(); };
    Combo8.on_click = [this] { Combo8_Click(); };
    chkBzzPrompt.on_click = [this] { chkBzzPrompt_Click(); };
    cmdZizeges.on_click = [this] { cmdZizeges_Click(); };
    cmdAccept.on_click = [this] { cmdAccept_Click(); };
    cmdSett.on_click = [this] { program().navigator.open_defaults_of_mode(); };
    // Both help items open the introduction; item 3 is disabled in the constructor, so in practice
    // only item 2 reaches this handler.
    hlp2.on(&MenuItem::on_click, [this](int) { open_introduction(store(), ui()); });
    connect_marking_handlers();
    connect_batch_handlers();
    VScroll2.on_change = [this] { VScroll2_Change(); };
    HScrollResults.on_change = [this] { fit_results_panel(); };
    txtSD.on_key_press = [this](int& key_ascii) { txtSD_KeyPress(key_ascii); };
    txtSD.on_lost_focus = [this] { txtSD_LostFocus(); };
    cmdReject.on_click = [this] { cmdReject_Click(); };
    lblRizsa.on(&Label::on_click, [this](int index) { lblRizsa_Click(index); });
    cmdNext.on_click = [this] { Step2_Next(program(), *this, pict1, pict2); };
    cmdNewFile.on_click = [this] { Browse_Data_File(program(), *this); };
    pictRightSide.on_dbl_click = [this] { UPb_Result_Request(program()); };
    // The last argument reads lblOM's caption at the moment of the click, not when the handlers
    // are connected.
    connect_step2_export_buttons(program(), *this,
                                 {cmdCopy, cmdCopyHead, cmdApp, cmdCopySel, &cmdCopyMas, [this] { return lblOM.caption(); }});
}

void frm2_UP::Form_Load() {
    // The shared loader gets the two time plots, the title label of the ratio plot and the title
    // text to show there.
    load_step2_window({*this, pict1, pict2, lblIIS(2), "Ratio of blank corrected signals (cps/cps)"}, store());
}

// The controls under the plots that the shared layout places: the sequence, results and diagram
// panels, the diagram label, the refinement frame, and two groups whose roles are set by
// Step2BottomBand.
Step2BottomBand frm2_UP::bottom_band() {
    return {pictSeq, pictResults, pict3, lblXY, FrameBzzz, {&picUP_elems, &Frame1},
            {&Frame2, &lblRizsa(6), &lblFusion, &VScroll2}};
}

void frm2_UP::Form_Resize() {
    const Step2BottomBand band = bottom_band();
    const Step2Redraw redraw =
        Step2_Form_Resize({*this, cmdNext, cmdSett, cmdBack, cmdExit, pictRightSide, pict1, pict2, VScroll1, VScroll3,
                           lblRatios, lblIIS(2), *top_row_, &band, nullptr},
                          store());
    // These fits run after the shared layout, because they read where it has put pict3, pictSeq,
    // pictRightSide and cmdExit.
    fit_results_panel();
    fit_interpolation_button();
    // The trace road's redraw belongs to the trace window. The layout of the
    // first showing leaves the drawing to the activation that follows, which
    // draws once.
    if (redraw == Step2Redraw::UPb && activated_) draw_UP();
}

void frm2_UP::Form_DblClick() { UPb_Result_Request(program()); }

void frm2_UP::fit_results_panel() {
    // The columns' own margin again right of the last one.
    constexpr double kMargin = 60;
    // A step of the scroll bar.
    constexpr double kScrollStep = 120;
    // While the bar is shown, each of its steps shifts the columns 120 twips; at value 2, for
    // example, they shift by 240.
    const double scrolled = HScrollResults.visible() ? HScrollResults.value() * kScrollStep : 0.0;
    // The wider of the two tables, plus one more margin; for example, fits of 5200 and 4900 give
    // 5260.
    const double needed = std::max(ratio_results_.fit(scrolled), count_results_.fit(scrolled)) + kMargin;
    const double left = pict3.left() + pict3.width();
    // The panel runs from the right edge of pict3 to the sequence panel when that panel is shown,
    // otherwise to the right-hand panel.
    const double limit = pictSeq.visible() ? pictSeq.left() : pictRightSide.left();
    const double room = limit - left;
    pictResults.set_left(left);
    pictResults.set_width(std::min(needed, room));
    // The height is what is left under the panel's top, never less than zero and never more than
    // kResultsHeight.
    pictResults.set_height(std::clamp(scale_height() - pictResults.top(), 0.0, kResultsHeight));
    // With needed 5260 and room 4900, the bar gets ceil(360/120) = 3 steps; when everything fits,
    // it gets 0 steps and is hidden.
    const int steps = needed > room ? static_cast<int>(std::ceil((needed - room) / kScrollStep)) : 0;
    HScrollResults.set_geometry({0, pictResults.height() - HScrollResults.height(), pictResults.width(),
                                 HScrollResults.height()});
    HScrollResults.set_max(steps);
    const bool scrolls = steps > 0;
    if (HScrollResults.visible() == scrolls) return;
    HScrollResults.set_visible(scrolls);
    // Hiding the bar calls this method again with no scroll offset, so the columns are laid out
    // unshifted; in that second call the bar is already hidden, so no further recursion follows
    // unless the bar is shown again.
    if (!scrolls) fit_results_panel();  // the columns back in their places
}

void frm2_UP::fit_interpolation_button() {
    constexpr double kGap = 60;
    const double end = std::min(cmdExit.left(), pictRightSide.left()) - kGap;
    // The button keeps its designed width unless that would reach within 60 twips of Exit or the
    // right-hand panel; for example, with Exit at 9960 and the button's left at 8000, the width is
    // at most 1900.
    cmdInterpolation.set_width(std::min<double>(kInterpolationButtonWidth, end - cmdInterpolation.left()));
}

void frm2_UP::clear_for_new_data() {
    pict1.canvas().cls();
    pict2.canvas().cls();
    // The reject and export buttons go back to disabled, as they are in the design state.
    for (CommandButton* button : {&cmdReject, &cmdCopySel, &cmdCopyHead, &cmdCopy, &cmdApp}) button->set_enabled(false);
    // The former file's results, intervals and diagram would pass for this file's.
    pict3.canvas().cls();
    clear_upb_result_labels(view());
    lblConcord1.set_back_colour(kButtonFace);
    lblHgCorrNegative.set_visible(false);
    // Empties the captions for the selected count, the blank, and the interval bounds.
    for (Label* label : {&lblMeasSel, &lblBLKtolig, &lblLow, &lblUpp}) label->set_caption("");
    lblBeam_St.set_visible(false);
}

}  // namespace tarvik
