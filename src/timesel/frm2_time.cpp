#include "timesel/frm2_time.h"

#include <algorithm>
#include <string>

#include "common/file_label.h"
#include "common/program_documents.h"
#include "core/plots/curve_style.h"
#include "core/store/data_store.h"
#include "forms/form_manager.h"
#include "forms/narrow_font.h"
#include "plots/plot_marks.h"
#include "timesel/trace_plots.h"
#include "common/navigator.h"
#include "core/calc/isotope_recognition.h"
#include "core/plots/axis_levels.h"
#include "core/timesel/kept_intervals.h"
#include "core/timesel/ratio_pairs.h"
#include "core/timesel/step2_leaving.h"
#include "core/exports/ratio_curves.h"
#include "common/quick_results_button.h"
#include "timesel/back_to_step1.h"
#include "timesel/ratio_panel.h"
#include "timesel/step2_export_buttons.h"
#include "timesel/step2_layout.h"
#include "timesel/step2_load.h"
#include "timesel/step2_next.h"
#include "timesel/step2_result_requests.h"

namespace tarvik {

namespace {

// The isotope boxes: two columns of 25 rows, each box with its legend lines
// in the space left of it.
constexpr double kBoxRowHeight = 240;
constexpr double kFirstBoxTop = 360;
constexpr double kBoxWidth = 900;
// The legend line runs from 180 to 60 twips left of its box.
constexpr double kLegendLeft = 180;
constexpr double kLegendRight = 60;
constexpr double kCrossReach = 90;  // the cross line's reach the way the curve's ticks point
constexpr double kCrossStub = 30;   // and the other way

double box_left(int column) { return column <= 25 ? 360 : 1440; }
double box_top(int column) { return kFirstBoxTop + kBoxRowHeight * ((column <= 25 ? column : column - 25) - 1); }

// The isotope panel as designed for `n` isotopes: one column of boxes up to
// 25, two beyond; "Deselect all" at its foot, under the last row.
struct IsotopePanelDesign {
    double width, height;
    double button_top, button_width;
};
constexpr double kSelectButtonHeight = 375;

IsotopePanelDesign isotope_panel_design(int n) {
    if (n >= 26) return {2360, 6855, 6480, 2055};
    const double button_top = 720 + kBoxRowHeight * (n - 1);
    return {1395, button_top + kSelectButtonHeight, button_top, 1095};
}

// Rows of the ratio panel: text colour of the pair's member labels.
constexpr Rgb kPairLabelColours[] = {{0, 0, 0}, {255, 0, 0}, {0, 192, 0}, {0, 0, 255}, {255, 0, 255}, {0, 192, 192}};

}  // namespace

frm2_Time::frm2_Time(Program& program) : Form(program) {
    set_caption("TARVIK  -  Step 2: Time Selection");
    set_client_size(kStep2DesignWidth, kStep2DesignHeight);
    hlp2.add(2, hlpHelp, "Introduction");
    hlp2.add(3, hlpHelp, "How to cut the time slices");
    hlp2(3).set_enabled(false);

    lblRizsa.add(5, *this, "File:", TwipRect{60, 60, 480, 240});
    lblRizsa.add(4, *this, "Time slices:", TwipRect{5160, 60, 1200, 240});
    lblRizsa.add(19, pictAllIso, "Analytes", TwipRect{150, 60, 2055, 240});
    lblRizsa.add(3, pictRightSide, "Select time interval for calculation", TwipRect{60, 60, 1500, 660});
    lblRizsa.add(1, pictRightSide, "Selected:", TwipRect{60, 750, 840, 240});
    lblRizsa.add(21, pictRightSide, "", TwipRect{900, 1260, 660, 240});
    top_row_ = Step2TopRow({{lblmicsoda, true}, {lblRizsa(4), false}, {lblMeasTot, false}, {optLi, false}, {optLo, false}});
    lblIIS.add(0, *this, "Rough CPS", TwipRect{3120, 390, 1800, 240});
    lblIIS.add(2, *this, "Isotope / Internal Standard", TwipRect{6055, 4080, 5000, 240});
    lblIIS(2).set_alignment(TextAlignment::Right);
    lblIIS(2).set_elide_middle(true);  // where the bound labels leave it no room

    // The axis labels stand in the narrow strip between the isotope panel and
    // the plots: a top of 8 digits fits in 40 pixels.
    set_up_cps_top_labels(lblMaxCps, lblMaxCps2);
    set_up_axis_figures({&lbluppScal, &lblMaxIIS, &lblMaxIIS2, &Label9}, 6);
    set_up_decade_labels(decade_labels());
    lblLow.set_alignment(TextAlignment::Right);
    for (Control* control :
         std::initializer_list<Control*>{&lblRizsa(1), &lblMeasSel, &lblBLKshow, &lblBLKtolig, &lblDefa, &lblRizsa(21),
                                         &cmsSettings, &cmdHorizLines, &cmdShowConc, &cmdAppQuick}) {
        control->set_font_size(8);
    }
    // The former intervals' row takes the width of its texts.
    for (Label* label : {&lblFormer1, &lblFormer2, &lblFormerBL1, &lblFormerBL2}) label->set_auto_size(true);
    lblOver50Iso.set_fore_colour(palette_colour(12));
    lblOver50Iso.set_font_bold(true);
    pict1.set_back_colour(palette_colour(15));
    pict2.set_back_colour(palette_colour(15));
    for (PictureBox* plot : {&pict1, &pict2}) plot->spread_width_over_columns();
    pictFormer.set_back_colour(palette_colour(6));

    build_isotope_panel();
    build_ratio_panel();

    // Design states.
    for (Control* hidden : std::initializer_list<Control*>{
             &lblOver50Iso, &lblFormer1, &lblFormer2, &lblFormerBL1, &lblFormerBL2, &pictFormer, &pictAllIso,
             &lbluppScal, &Label9, &txtYMaxInp2, &lblRatios, &cmdHorizLines, &pictRatios, &cmdRatios}) {
        hidden->set_visible(false);
    }
    for (Control* disabled : std::initializer_list<Control*>{&cmdShowConc, &cmdAppQuick, &cmdCopyRatios, &cmdCopy,
                                                             &cmdCopyHead, &cmdApp, &cmdCopySel}) {
        disabled->set_enabled(false);
    }

    cmdExit.on_click = [this] { forms().end_program(); };
    cmdBack.on_click = [this] {
        back_to_step1(Form::program());
        unload();
    };
    cmdNext.on_click = [this] { Step2_Next(Form::program(), *this, pict1, pict2); };
    cmsSettings.on_click = [this] { Form::program().navigator.open_internal_standards_from_step2(); };
    connect_marking_handlers();
    cmdShowConc.on_click = [this] { Form::program().navigator.preview_average_concentrations(); };
    pictRightSide.on_dbl_click = [this] { Trace_Result_Request(Form::program()); };
    connect_isotope_and_ratio_panels(*this, program);
    hlp2.on(&MenuItem::on_click, [this](int) { open_introduction(store(), ui()); });
    connect_step2_export_buttons(Form::program(), *this, {cmdCopy, cmdCopyHead, cmdApp, cmdCopySel, nullptr, nullptr});
    cmdCopyRatios.on_click = [this] { Copy_Ratio_Curves(store(), ui()); };
    cmdAppQuick.on_click = [this] { Quick_Results_Click(Form::program(), QuickResultsFrom::Step2); };
}

void frm2_Time::build_isotope_panel() {
    // "Deselect all" on one line in the width of a single column of boxes.
    cmdSel.set_font_name(kNarrowFontFamily);
    cmdSel.set_font_size(8);
    for (int k = 0; k <= kMaxShownIso; ++k) {
        const int row_of = std::max(k, 1);
        const double left = box_left(row_of), top = box_top(row_of), middle = top + kBoxRowHeight / 2;
        CheckBox& box = chkIs.add(k, pictAllIso, "", TwipRect{left, top, kBoxWidth, kBoxRowHeight});
        box.set_font_name(kNarrowFontFamily);
        box.set_font_size(8);
        LineControl& legend = lin.add(k, pictAllIso, left - kLegendLeft, middle, left - kLegendRight, middle);
        if (k == 0) {
            box.set_visible(false);
            legend.set_visible(false);
            continue;
        }
        const CurveStyle style = curve_style(k);
        box.set_fore_colour(style.colour);
        legend.set_border_colour(style.colour);
        legend.set_border_width(style.width);
        if (style.tick == TickKind::None) continue;
        const double up = style.tick == TickKind::Down ? kCrossStub : kCrossReach;
        const double down = style.tick == TickKind::Up ? kCrossStub : kCrossReach;
        const double x = left - (kLegendLeft + kLegendRight) / 2;
        LineControl& cross = lajn.add(k, pictAllIso, x, middle - up, x, middle + down);
        cross.set_border_colour(style.colour);
        cross.set_border_width(style.width);
    }
}

void frm2_Time::build_ratio_panel() {
    pictRatios.set_back_colour(palette_colour(15));
    for (int pair = 1; pair <= 6; ++pair) {
        const double top = 360 + 270 * (pair - 1);
        // Wide enough for a name of five characters inside the border that marks the label.
        for (int member = 0; member < 2; ++member) {
            Label& label =
                lblRatio.add(2 * pair - 2 + member, pictRatios, "", TwipRect{315 + 630.0 * member, top, 600, 240});
            label.set_alignment(TextAlignment::Center);
            label.set_fore_colour(kPairLabelColours[pair - 1]);
            label.set_font_name(kNarrowFontFamily);
        }
    }
    for (CheckBox* box : pair_boxes()) box->set_value(1);
    for (CommandButton* button : {&cmdAcceptRatios, &cmdCopyRatios, &cmdClose}) {
        button->set_font_name(kNarrowFontFamily);
        button->set_font_size(8);
    }
}

void frm2_Time::draw_all() {
    if (drawing_held_) {
        Spend_Axis_Requests(store());
        return;
    }
    draw_trace_plots(*this, store());
}

void frm2_Time::Form_Resize() {
    Step2Redraw redraw = Step2Redraw::None;
    {
        DrawingHeld held(*this);
        redraw = Step2_Form_Resize({*this, cmdNext, cmdSett, cmdBack, cmdExit, pictRightSide, pict1, pict2, VScroll1,
                                    VScroll3, lblRatios, lblIIS(2), *top_row_, nullptr, &pictRatios},
                                   store());
    }
    end_panels_at_client_foot();
    if (redraw == Step2Redraw::Trace) place_ratio_panel(*this);
    place_plot_ratios_button(*this);
    if (redraw == Step2Redraw::Trace) draw_all();
}

void frm2_Time::Form_DblClick() { Trace_Result_Request(program()); }

void frm2_Time::Form_Load() {
    load_step2_window({*this, pict1, pict2, lblIIS(2), "Ratio of signals (cps/cps)"}, store());
    // The first drawing at the scale of every later one, on every road here.
    Refresh_Kept_Intervals(store(), ui());
}

void frm2_Time::Form_Activate() {
    DataStore& s = store();
    pict2.set_visible(true);
    lblMaxIIS.set_visible(true);
    lblRatios.set_visible(false);
    VScroll1.set_visible(false);
    VScroll3.set_visible(false);
    s.Head_Exists = false;
    s.Copy_Append = false;
    show_blank_display();

    lblLow.set_top(pict1.top() + pict1.height() + 100);
    lblUpp.set_top(pict1.top() + pict1.height() + 100);
    caption_bound_labels(*this, s);
    lblMeasTot.set_caption(std::to_string(s.Num_Slices));
    show_file_name(lblmicsoda, s.Data_File, s.Data_File_Path);
    lblRizsa(21).set_visible(false);
    lblDefa.set_visible(false);
    if (window_state() == WindowState::Normal) set_height(8400);
    lblRatios.set_caption("Isotope/Internal Std.");
    hide_upb_buttons();
    cmdAppQuick.set_visible(true);
    if (!s.Lin_Scale) lblMaxCps2.set_visible(false);
    match_ratio_pairs();
    if (s.Process_Data_File == 0) {
        for (Control* control : std::initializer_list<Control*>{&pict2, &lblMaxIIS, &lblMaxIIS2, &lblRatios, &VScroll3,
                                                                &cmdShowConc, &cmdAppQuick}) {
            control->set_visible(false);
        }
    }
    optLo.set_value(true);
    if (s.Lin_Scale) optLi.set_value(true);
    pictAllIso.set_visible(false);
    place_axis_labels();
    show_isotope_boxes();
    size_isotope_panel();
    set_up_zoom_bars();
    cmdHorizLines.set_visible(true);
    if (s.setShow_linesIS.num() == 1) cmdHorizLines.set_caption("Horiz. lines OFF");
    draw_all();
}

// Without a blank interval in the data there is nothing to show of it, and
// the results need only the signal interval.
void frm2_Time::show_blank_display() {
    const DataStore& s = store();
    if (blank_marked_in_data(s)) return;
    lblBLKshow.set_visible(false);
    lblBLKtolig.set_visible(false);
    enable_result_buttons(*this, s);
}

void frm2_Time::hide_upb_buttons() {
    for (Control* button :
         std::initializer_list<Control*>{&cmdCopy, &cmdCopyHead, &cmdApp, &cmdNewFile, &cmdSett, &cmdCopySel}) {
        button->set_visible(false);
    }
}

// The ratio pairs found again by name among the isotopes of the data; with
// several equal names the last column wins.
void frm2_Time::match_ratio_pairs() {
    DataStore& s = store();
    if (s.setRatio_ppmIS.num() == 2 && s.Process_Data_File == 1) {
        pictRatios.set_visible(true);
        pictRatios.set_top(4320);
        pictRatios.set_left(pict2.left() + pict2.width() + 240);
        cmdAcceptRatios.set_caption("Modify ratios");
    }
    for (int k = 0; k < kRatioMembers; ++k) {
        const std::string name = s.ratioName[static_cast<std::size_t>(k)].text();
        const int column = column_named(s, name);
        s.Ratio_Pos[static_cast<std::size_t>(k)] = column;
        if (column != 0) lblRatio(k).set_caption(name);
        lblRatio(k).set_back_colour(palette_colour(15));
    }
    // Setting a box runs its click handling when its value changes.
    for (int pair = 1; pair <= 6; ++pair) {
        pair_boxes()[static_cast<std::size_t>(pair - 1)]->set_value(
            s.setRatioShow[static_cast<std::size_t>(pair)].num() == 1 ? 1 : 0);
    }
    pictRatios.set_width(1575);
}

// A tick at the top of each plot's axis, with the top labels beside it.
void frm2_Time::place_axis_labels() {
    const double signal_top = pict1.top() + pict1.height() / 10;
    surface().line(pict1.left(), signal_top, pict1.left() - 80, signal_top, palette_colour(0));
    lblMaxCps.set_left(pict1.left() - lblMaxCps.width() - 100);
    lblMaxCps.set_top(signal_top - 100);
    const double result_top = pict2.top() + pict2.height() / 10;
    surface().line(pict2.left(), result_top, pict2.left() - 80, result_top, palette_colour(0));
    lblMaxIIS.set_left(pict2.left() - lblMaxIIS.width() - 120);
    lblMaxIIS2.set_left(pict2.left() - lblMaxIIS2.width() - 120);
    lblMaxIIS.set_top(result_top - 100);
    txtYMaxInp2.set_top(result_top - 100);
}

void frm2_Time::show_isotope_boxes() {
    const DataStore& s = store();
    for (int k = 1; k <= kMaxShownIso; ++k) {
        chkIs(k).set_visible(false);
        lin(k).set_visible(false);
        if (lajn.contains(k)) lajn(k).set_visible(false);
    }
    for (int k = 1; k <= std::min(s.Num_Iso, kMaxShownIso); ++k) {
        chkIs(k).set_visible(true);
        chkIs(k).set_caption(s.Iso_Name[k]);
        if (s.Iso_Show[k]) chkIs(k).set_value(1);
        lin(k).set_visible(true);
        if (lajn.contains(k)) lajn(k).set_visible(true);
    }
}

void frm2_Time::size_isotope_panel() {
    const IsotopePanelDesign design = isotope_panel_design(store().Num_Iso);
    pictAllIso.set_geometry({60, 720, design.width, design.height});
    cmdSel.set_width(design.button_width);
    lblRizsa(19).set_width(design.button_width);
    end_panels_at_client_foot();
}

// A window too low for the panels as designed (under a title bar twice the
// usual height): each ends at the client's foot, and the buttons at its
// foot rise by what it lacks, into the gap above them. "Deselect all" then
// gives up height rather than lie on the last row of boxes.
void frm2_Time::end_panels_at_client_foot() {
    const IsotopePanelDesign list = isotope_panel_design(store().Num_Iso);
    end_at_client_foot(*this, pictAllIso, list.height);
    double last_row_foot = 0;
    const auto reaches = [&](const Control& drawn) {
        last_row_foot = std::max(last_row_foot, drawn.top() + drawn.height());
    };
    for (int k = 1; k <= std::min(store().Num_Iso, kMaxShownIso); ++k) {
        reaches(chkIs(k));
        reaches(lin(k));
        if (lajn.contains(k)) reaches(lajn(k));
    }
    const double list_lacks = list.height - pictAllIso.height();
    const double list_rise = std::clamp(list_lacks, 0.0, std::max(0.0, list.button_top - last_row_foot));
    cmdSel.set_top(list.button_top - list_rise);
    cmdSel.set_height(std::max(0.0, kSelectButtonHeight - (list_lacks - list_rise)));

    end_at_client_foot(*this, pictRatios, kRatioPanelHeight);
    const double buttons_foot = kRatioButtonTops.back() + cmdClose.height();
    const double last_pair_foot = chkR6.top() + chkR6.height();
    const double rise = std::clamp(buttons_foot - pictRatios.height(), 0.0, kRatioButtonTops.front() - last_pair_foot);
    const std::array<CommandButton*, 3> buttons{&cmdAcceptRatios, &cmdCopyRatios, &cmdClose};
    for (std::size_t k = 0; k < buttons.size(); ++k) buttons[k]->set_top(kRatioButtonTops[k] - rise);
}

void frm2_Time::set_up_zoom_bars() {
    VScroll1.set_min(1);
    VScroll1.set_max(100);
    VScroll1.set_visible(true);
    VScroll3.set_min(1);
    VScroll3.set_max(100);
    if (store().Process_Data_File == 1) VScroll3.set_visible(true);
}

}  // namespace tarvik
