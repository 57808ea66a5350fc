// The activation of frm2_UP: the view of the loaded file built from the
// store each time the window becomes active, in a fixed order of steps
// (later steps override earlier ones on the same control), then one drawing.

#include <string>

#include "common/file_label.h"
#include "core/calc/calc_inputs.h"
#include "core/exports/slot_names.h"
#include "core/files/settings_file.h"
#include "core/plots/concordia_points.h"
#include "core/plots/upb_signal_axis.h"
#include "core/settings/control_tables.h"
#include "core/store/data_store.h"
#include "core/upb/average_column.h"
#include "core/upb/out_liers.h"
#include "plots/plot_marks.h"
#include "timesel/concordia_plot.h"
#include "timesel/frm2_up.h"
#include "timesel/upb_batch_panel.h"

namespace tarvik {

namespace {

// The numeric value of a bound: 0 while it is unset.
int bound_value(const OptInt& bound) { return bound.value_or(0); }

// A setting that picks one of two entries: 1 is the second, anything else the first.
int second_if_one(const Value& setting) { return setting.num() == 1.0 ? 1 : 0; }

// The unit word of the column heads, by setErr.
const char* error_unit(double kind) {
    if (kind == 0.0) return "s.d.";
    if (kind == 1.0) return "sd(%)";
    if (kind == 2.0) return "s.e.";
    if (kind == 3.0) return "se(%)";
    return nullptr;
}

}  // namespace

void frm2_UP::Form_Activate() {
    DataStore& s = store();
    held_ = HeldDrawing{true, false, false};

    // 1. Building state.
    pict2.set_visible(true);
    lblMaxIIS.set_visible(true);
    picUP_elems.set_visible(false);
    picUP_elems.set_height(2175);
    for (Control* hidden : std::initializer_list<Control*>{&lblHgCorrNegative, &lblRatios, &VScroll1, &VScroll2,
                                                           &VScroll3, &lblFusion, &lblRizsa(6), &pict3}) {
        hidden->set_visible(false);
    }
    for (CheckBox* box : ratio_boxes) box->set_visible(false);

    // 2. No head written yet, no append pending.
    s.Head_Exists = false;
    s.Copy_Append = false;

    // 3. The blank labels only for a blank marked in the data.
    if (s.Blank_From_Data != 1 || s.Create_BLK_File == 1) {
        lblBLKshow.set_visible(false);
        lblBLKtolig.set_visible(false);
    }

    show_file_columns();  // 4 to 7, 11, 12, 16, 19, 20 and 26: the loaded file

    // 8. Name boxes.
    show_file_name(lblmicsoda, s.Data_File, s.Data_File_Path);
    show_defaults_file_name(lblDefa, s.Defaults_File);

    // 9. Legend panel.
    picUP_elems.set_left(120);
    picUP_elems.set_top(1320);
    picUP_elems.set_visible(true);

    // 10. Plot titles and the diagram chosen.
    lblIIS(2).set_visible(true);
    lblIIS(2).set_caption("Isotope ratios");
    lblXY.set_visible(true);
    optConcord(second_if_one(s.setConcordia)).set_value(true);
    // Without U235 the diagram is Tera-Wasserburg, whatever the setting.
    show_concordia_captions(*this, tera_wasserburg(s) || !wetherill_offered(s));

    // 13. The U-Pb road never goes on to Step 3.
    pict2.set_visible(true);
    cmdNext.set_visible(false);

    set_axis_options();       // 14
    show_plot_controls();     // 15
    fill_refinement_lists();  // 16, the range and the criterion

    // 17. U235 computed from U238.
    lbl235C.set_visible(s.set235_Calc.num() == 1.0);

    // 18. Clicks on the plots are markings from now on.
    s.Plot_Drawn = 1;

    set_outlier_controls();  // 20, the factor and "Show"
    set_error_heads();       // 21
    place_maximum_labels();  // 22

    // 23. Ratio boxes from the settings.
    lblRizsa(23).set_visible(true);
    const Value* shown[] = {&s.set_68, &s.set_75, &s.set_082, &s.set_382, &s.set_76};
    for (int k = 0; k < 5; ++k) ratio_boxes[k]->set_value(second_if_one(*shown[k]));

    // 24. Batch panel.
    if (s.Seq_Run == true) show_batch_panel(*this, s);

    if (s.Method == 3) relabel_for_drom();  // 25
    show_legend_rows_within_panel();
    set_scroll_ranges();  // 27

    // 28. Batch panel width, again.
    if (s.Seq_Run == true) {
        pictSeq.set_visible(true);
        pictSeq.set_width(3735);
    }
    fit_results_panel();

    // 29. One drawing.
    held_.active = false;
    activated_ = true;
    draw_what_was_held();
    fit_results_panel();  // the heads and the bold column may have changed
}

// What the loaded file's slices and columns decide, set alike when the
// window becomes active and when a batch step loads a file into it.
void frm2_UP::show_file_columns() {
    show_interval_labels();      // 4 to 7
    set_hg_controls();           // 11, 12
    fill_refinement_diagrams();  // 16, the diagrams
    set_bold_column();           // 19
    show_outlier_markers();      // 20, the markers
    take_full_scale();           // 26
}

void frm2_UP::show_interval_labels() {
    const DataStore& s = store();
    // 4. Under the signal plot; a kept bound is shown.
    lblLow.set_top(pict1.top() + pict1.height() + 100);
    lblUpp.set_top(pict1.top() + pict1.height() + 100);
    if (bound_value(s.Sel_Start) != 0) lblLow.set_caption(std::to_string(*s.Sel_Start));
    if (bound_value(s.Sel_End) != 0) lblUpp.set_caption(std::to_string(*s.Sel_End));

    // 5. Maximum label and slice count.
    lblMaxCps.set_left(pict1.left() - lblMaxCps.width());
    lblMeasTot.set_caption(std::to_string(s.Num_Slices));

    // 6. Without U235 only Tera-Wasserburg.
    optConcord(0).set_enabled(true);
    if (!wetherill_offered(s)) {
        optConcord(1).set_value(true);
        // Its click stores the choice only when the option was not selected yet.
        store().setConcordia = 1;
        optConcord(0).set_enabled(false);
    }

    // 7. Kept intervals: both bound labels at their bounds, the blank, and the refinement.
    if (!intervals_marked(s)) return;
    lblLow.set_caption(std::to_string(*s.Sel_Start));
    lblUpp.set_caption(std::to_string(*s.Sel_End));
    lblBLKtolig.set_caption(std::to_string(*s.Blank_Start) + " - " + std::to_string(*s.Blank_End));
    place_bound_labels(lblLow, lblUpp, pict1, s.Num_Slices);
    cmdZizeges.set_visible(true);
}

void frm2_UP::set_hg_controls() {
    const DataStore& s = store();
    // 11.
    chkLinReg.set_visible(true);
    chkHgCorr.set_visible(true);
    chkHgCorr.set_value(second_if_one(s.setHg_corr));
    // 12. Mode 1: the Hg isotope used names the legend row; none disables the corrections.
    if (s.Method != 1) return;
    lblDROMiso(8).set_caption("Hg");
    chkHgCorr.set_enabled(true);
    chkCommLead.set_enabled(true);
    if (s.Hgused_Mass >= 198 && s.Hgused_Mass <= 202) lblDROMiso(8).set_caption("Hg" + std::to_string(s.Hgused_Mass));
    if (s.Hgused_Mass == 0) {
        chkHgCorr.set_enabled(false);
        chkCommLead.set_enabled(false);
    }
}

void frm2_UP::set_axis_options() {
    const DataStore& s = store();
    optLo.set_value(true);
    if (s.setLinear.num() == 1.0) optLi.set_value(true);
    if (s.setLinearRatios.num() == 0.0) optLoR.set_value(true);
    if (s.setLinearRatios.num() == 1.0) optLiR.set_value(true);
}

void frm2_UP::show_plot_controls() {
    for (Control* shown :
         std::initializer_list<Control*>{&VScroll1, &VScroll2, &VScroll3, &lblFusion, &lblRizsa(6), &pict3}) {
        shown->set_visible(true);
    }
    for (CheckBox* box : ratio_boxes) box->set_visible(true);
}

void frm2_UP::fill_refinement_lists() {
    const DataStore& s = store();
    txtZizzRange.set_text(s.setZizzRange.text());
    range_in_force_ = txtZizzRange.text();
    comboBzz.clear();
    comboBzz.add_items({"%", "data"});
    comboBzz.set_list_index(second_if_one(s.setZizzType));
    Combo8.clear();
    Combo8.add_items({"RMS", "Skewness"});
    Combo8.set_list_index(second_if_one(s.setBzzMethod));
    chkBzzPrompt.set_value(second_if_one(s.setBzz_Prompt));
    // The defaults dialog may have chosen another diagram or criterion.
    drop_result_of_another_criterion();
}

// The list shows the setting and leaves it: a file without U235 shows its
// only entry, and the next file with U235 the diagram chosen before.
void frm2_UP::fill_refinement_diagrams() {
    const DataStore& s = store();
    const std::vector<ListEntry> entries = refinement_diagram_entries(s);
    filling_diagrams_ = true;
    Combo7.clear();
    for (const ListEntry& entry : entries) Combo7.add_item(entry.text);
    Combo7.set_list_index(shown_list_position(s.setBzzPlot, entries).value_or(0));
    filling_diagrams_ = false;
}

void frm2_UP::set_bold_column() {
    const DataStore& s = store();
    const auto columns = average_columns(s);
    if (!columns) return;
    const auto bold_row = [this](int row, ResultColumn column) {
        mean_labels[row]->set_font_bold(column == ResultColumn::Mean);
        median_labels[row]->set_font_bold(column == ResultColumn::Median);
        zero_time_labels[row]->set_font_bold(column == ResultColumn::ZeroTime);
    };
    bold_row(0, columns->ratios);
    if (s.Pos_U235 != 0) bold_row(1, columns->ratios);
    if (s.Pos_Th232 != 0) {
        bold_row(2, columns->ratios);
        bold_row(3, columns->ratios);
    }
    bold_row(4, columns->lead_lead);
    lblAv.set_font_bold(columns->ratios == ResultColumn::Mean);
    lblMed.set_font_bold(columns->ratios == ResultColumn::Median);
    lblTz.set_font_bold(columns->ratios == ResultColumn::ZeroTime);
}

void frm2_UP::set_outlier_controls() {
    DataStore& s = store();
    // The box shows the factor the test runs at: a default the test refuses
    // leaves the one in force.
    adopt_default_outlier_factor(s);
    txtSD.set_text(outlier_factor_text(s));
    sd_text_checked_ = txtSD.text();
    chkShowSD.set_value(second_if_one(s.setShowOL));
    // Without a factor the test waits for one to be typed.
    chkShowSD.set_enabled(rejection_offered(s));
    for (Control* shown : std::initializer_list<Control*>{&Frame4, &lblReject, &lblOM, &lblAv, &lblTz})
        shown->set_visible(true);
}

// A marker for each series the outlier test covers, when its columns are there.
void frm2_UP::show_outlier_markers() {
    const DataStore& s = store();
    const bool present[] = {true, s.Pos_U235 != 0, s.Pos_Th232 != 0, s.Pos_Th232 != 0, true};
    const Value* tested[] = {&s.setOL_68, &s.setOL_75, &s.setOL_082, &s.setOL_382, &s.setOL_76};
    for (int k = 0; k < 5; ++k) outlier_markers[k]->set_visible(tested[k]->num() == 1.0 && present[k]);
}

void frm2_UP::set_error_heads() {
    const DataStore& s = store();
    const char* unit = error_unit(s.setErr.num());
    if (unit == nullptr) return;
    const std::string times = std::to_string(s.setErr_times.whole());
    lblAv.set_caption("mean. +- " + times + unit);
    lblTz.set_caption("Tzero. +- " + times + unit);
}

void frm2_UP::place_maximum_labels() {
    lblMaxCps.set_left(pict1.left() - lblMaxCps.width() - 100);
    if (!store().Lin_Scale) lblMaxCps2.set_visible(false);
    lblMaxCps2.set_left(pict1.left() - lblMaxCps2.width() - 100);
    lblMaxCps.set_top(pict1.top() + pict1.height() / 10 - 100);
}

void frm2_UP::relabel_for_drom() {
    const DataStore& s = store();
    for (int k = 1; k <= 15; ++k) lblDROMiso(k).set_caption(s.Interf_Name[k]);
    // The ratio boxes name the special isotopes that fill their slots.
    for (RatioSeries series : kRatioSeries)
        ratio_boxes[static_cast<int>(series)]->set_caption(drom_ratio_box_caption(s, series));
    for (Control* hidden :
         std::initializer_list<Control*>{&chk75, &chk76, &lbl7_5, &lbl7_6, &lblTz7_5, &lblTz7_6, &Label15, &lblExPo75,
                                         &pict3, &lblXY, &Frame1, &Frame2, &lblFusion, &VScroll2, &lblRizsa(6)}) {
        hidden->set_visible(false);
    }
    for (Control* disabled : std::initializer_list<Control*>{&chkHgCorr, &chkCommLead, &cmdCopySel})
        disabled->set_enabled(false);
    move_refinement_frame(bottom_band(), 5520);
    picUP_elems.set_height(3855);
}

// The legend rows past the panel's lower edge are out of sight: hidden, so
// that only what the panel shows counts as shown.
void frm2_UP::show_legend_rows_within_panel() {
    lblDROMiso.for_each([this](int, Label& row) { row.set_visible(row.top() + row.height() <= picUP_elems.height()); });
}

void frm2_UP::take_full_scale() {
    DataStore& s = store();
    s.YMax_Pict1 = largest_upb_count(s);
    s.YMax_Full1 = s.YMax_Pict1;
}

void frm2_UP::set_scroll_ranges() {
    VScroll1.set_min(1);
    VScroll1.set_max(100);
    VScroll2.set_min(1);
    VScroll2.set_max(4);
    VScroll3.set_min(20);
    VScroll3.set_max(5);
    VScroll3.set_value(20);
}

}  // namespace tarvik
