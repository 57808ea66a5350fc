/*
 * Builds and runs the trace-element internal-standard settings dialog. The constructor lays out
 * three columns of frames, option groups and boxes, binds named controls so that bindings.load and
 * bindings.take move their values between controls and store, and wires the events. Form_Load
 * fills the lists and standard rows, loads the bindings, and then sets the per-row blank boxes and
 * the outlier option by hand. take_values refuses in a fixed order: standard rows, dwell time,
 * then boxes. Only after all three pass does it take the bindings and derive the working flags,
 * blank choices and outlier choice. Unloading follows Return_Tag and then clears it.
 */
#include "settings/frm_set_is.h"

#include "common/navigator.h"
#include "core/settings/control_tables.h"
#include "core/settings/trace_option_groups.h"
#include "core/store/data_store.h"
#include "forms/form_manager.h"
#include "settings/frm_period.h"

namespace tarvik {
namespace {

// Three columns: basic settings and plotting; internal standards and
// ratios; outlier tests and output.
constexpr double kLeft = 120, kLeftWidth = 4200;
// The columns leave 120-twip gaps: 120 + 4200 + 120 = 4440, and 4440 + 5280 + 120 = 9840.
constexpr double kMiddle = 4440, kMiddleWidth = 5280;
constexpr double kRight = 9840, kRightWidth = 5520;

// Text lines are 285 twips high and entry boxes 315. Both helpers take frame-relative coordinates
// when the control's parent is a frame.
TwipRect line(double left, double top, double width) { return {left, top, width, 285}; }
TwipRect box(double left, double top, double width) { return {left, top, width, 315}; }
// Browse buttons are right-aligned inside a left-column frame: left = 4200 − 1020 = 3180, so a
// button ends at 4080, 120 twips short of the frame width.
TwipRect browse_button(double top) { return {kLeftWidth - 1020, top, 900, 345}; }

constexpr const char* kReloadMessage = "If you modify the setting here then re-load the data file, please.";

}  // namespace

// Members are constructed in declaration order, so each frame such as fraSTC or fraDwell already
// exists when its child boxes and buttons are built with it as their parent. fraSTC and fraSTM
// share one rectangle; only fraSTC is ever visible.
frm_SetIS::frm_SetIS(Program& program)
    : SettingsDialog(program, SettingsFileKind::Settings, trace_control_table()),
      InternalStandardGroup(*this, {kMiddle, 480, kMiddleWidth, 1170}, {kMiddle, 1740, kMiddleWidth, 3540}),
      PreferredRatioRows(*this, {kMiddle, 5400, PreferredRatioRows::kWidthWithBlank, 2625}, true),
      fraData(*this, "Data are ", {kLeft, 480, kLeftWidth, 900}),
      fraBlank(*this, " Blank CPS ", {kLeft, 1440, kLeftWidth, 900}),
      fraSTC(*this, "Default standard composition file ", {kLeft, 2400, kLeftWidth, 690}),
      txtSTCpath(fraSTC, "", box(120, 270, kLeftWidth - 1260)),
      cmdBrowSTC(fraSTC, "Browse", browse_button(255)),
      fraSTM(*this, "Default standard measurement file ", {kLeft, 2400, kLeftWidth, 690}),
      txtSTMpath(fraSTM, "", box(120, 270, kLeftWidth - 1260)),
      cmdBrowSTM(fraSTM, "Browse", browse_button(255)),
      fraDwell(*this, "Dwell time ", {kLeft, 3150, kLeftWidth, 1350}),
      txtDWEtime(fraDwell, "", box(2640, 255, 540)),
      lblMsec(fraDwell, "[m. sec.]", {3240, 300, 900, 255}),
      txtDwePath(fraDwell, "", box(360, 915, kLeftWidth - 1500)),
      cmdBrowDwe(fraDwell, "Browse", browse_button(900)),
      lblAbbr(*this, "Abbreviation for all standards in file names: ", {kLeft, 4620, kLeftWidth, 255}),
      txtAbbrSTD(*this, "", box(kLeft, 4920, 1500)),
      chkHorizLines(*this, "Show horizontal lines", line(kLeft, 5850, kLeftWidth)),
      fraLin(*this, "Cps plot", {kLeft, 6210, kLeftWidth, 600}),
      fraResultPlot(*this, "Result plot", {kLeft, 6900, kLeftWidth, 1200}),
      chkFormerSel(*this, "Show former selection", line(kLeft, 8160, kLeftWidth)),
      chkTestBlank(*this, "Test the noise of blank after Step 2", line(kRight, 480, kRightWidth)),
      fraTable(*this, "Data presented in the table of outliers", {kRight, 840, kRightWidth, 1530}),
      fraOutliers(*this, "", {kRight, 2460, kRightWidth, 2100}),
      optShowMiMa(fraOutliers, "Show min., max.", line(120, 135, 3600)),
      optMiMa(fraOutliers, "Reject all min., max.", line(120, 435, 3600)),
      optShowGrubbs(fraOutliers, "Show Grubbs test", line(120, 735, 3600)),
      optGrubbs(fraOutliers, "Reject if P(g) < 5%", line(120, 1035, 3600)),
      optShowStDev(fraOutliers, "Show relative std. deviation", line(120, 1335, 3600)),
      optStDev(fraOutliers, "Reject if deviation  >", line(120, 1635, 2520)),
      txtSD(fraOutliers, "", box(2700, 1620, 600)),
      lblSD(fraOutliers, "s.d.", {3360, 1665, 480, 255}),
      fraMean(*this, "In Qick Results the averages are ", {kRight, 4980, kRightWidth, 600}),
      fraOneLine(*this, "", {kRight, 5640, kRightWidth, 690}),
      fraLinesTables(*this, "In Detailed Results", {kRight, 6390, kRightWidth, 900}),
      lblComments(*this, "Comments to this setting file:", {kRight, 7380, kRightWidth, 255}),
      txtComments(*this, {kRight, 7650, kRightWidth, 600}),
      cmdCancel(*this, "Cancel", {kRight + kRightWidth - 3 * 1320 - 240, 8400, 1320, 420}),
      cmdApply(*this, "Apply", {kRight + kRightWidth - 2 * 1320 - 120, 8400, 1320, 420}),
      cmdSaveAs(*this, "Save As", {kRight + kRightWidth - 1320, 8400, 1320, 420}) {
    // Width is the right column's edge plus 120 (9840 + 5520 + 120 = 15480). Height leaves 150
    // twips under the button row, which ends at 8420 + 400... precisely 8400 + 420 = 8820. The
    // three buttons end at 15360 with 120-twip gaps: Cancel at 11160, Apply at 12600, Save As at
    // 14040.
    set_client_size(kRight + kRightWidth + 120, 8970);
    const std::pair<const char*, TwipRect> heads[] = {
        {"Basic settings", {kLeft, 120, kLeftWidth, 255}},
        {"Plotting options", {kLeft, 5520, kLeftWidth, 255}},
        {"Internal Standard(s)", {kMiddle, 120, kMiddleWidth, 255}},
        {"Tests and rejection of outliers", {kRight, 120, kRightWidth, 255}},
        {"Output", {kRight, 4680, kRightWidth, 255}},
    };
    // lblHead is filled 1-based from the 0-based heads table, so heads[0] becomes lblHead(1).
    for (int k = 1; k <= 5; ++k) lblHead.add(k, *this, heads[k - 1].first, heads[k - 1].second).set_font_bold(true);

    // Option groups are indexed from 0. optDWE_Click reads 0 as the uniform time and 1 as the
    // file; optResultPlot_Click treats 2 as the ratio plot.
    optCPSinData.add(0, fraData, "Counts", line(120, 270, 3720));
    optCPSinData.add(1, fraData, "CPS (counts per second)", line(120, 570, 3720));
    optBLK_IS.add(0, fraBlank, "From a Blank File", line(120, 270, 3720));
    optBLK_IS.add(1, fraBlank, "Will be extracted from the Data File", line(120, 570, 3720));
    optDWE.add(0, fraDwell, "Uniform Dwell Time of ", line(120, 270, 2460));
    optDWE.add(1, fraDwell, "From a Dwell Time File:", line(120, 600, 3720));
    optLin.add(0, fraLin, "Log", line(120, 255, 1200));
    optLin.add(1, fraLin, "Linear", line(1800, 255, 1500));
    const char* plots[] = {"Cps ratios (Sample / Int. Stand.)", "Concentrations (ppm)", "Ratio of selected analytes"};
    // Plot options stack 300 twips apart. Option 2, the ratio plot, sits at top 855 and is the
    // only choice that enables the ratio rows.
    for (int k = 0; k <= 2; ++k) optResultPlot.add(k, fraResultPlot, plots[k], line(120, 255 + k * 300, 3720));
    const char* tables[] = {"CPS", "Relative Std. Dev. (CPS)", "Isotope / Internal Standard",
                            "Relative Std. Deviation  (Isotope / Internal Standard)"};
    for (int k = 0; k <= 3; ++k) optTable.add(k, fraTable, tables[k], line(120, 270 + k * 300, 5280));
    optMean.add(0, fraMean, "Median", line(120, 255, 1800));
    optMean.add(1, fraMean, "Arithmetic mean", line(2040, 255, 2400));
    optOneLine.add(0, fraOneLine, "Results in one line, only concentrations", line(120, 90, 5280));
    optOneLine.add(1, fraOneLine, "Results in two lines, with head", line(120, 390, 5280));
    optLinesTables.add(0, fraLinesTables, "Lines in the tables = elements", line(120, 255, 5280));
    optLinesTables.add(1, fraLinesTables, "Lines in the tables = time slices", line(120, 555, 5280));

    // Present, but never shown.
    fraSTM.set_visible(false);
    // These controls stay bound below, so their stored values still go through bindings.load and
    // bindings.take even though the user never sees them.
    chkFormerSel.set_visible(false);
    chkFormerSel.set_enabled(false);

    // Only bound controls move with bindings.load and bindings.take. The six outlier options and
    // the chkBLK boxes are not bound and are handled by hand in Form_Load and take_values.
    bindings.bind("txtAbbrSTD", txtAbbrSTD);
    bindings.bind("optCPSinData", optCPSinData);
    bindings.bind("optBLK_IS", optBLK_IS);
    bindings.bind("txtSTCpath", txtSTCpath);
    bindings.bind("txtSTMpath", txtSTMpath);
    bindings.bind("txtDwePath", txtDwePath);
    bindings.bind("txtDWEtime", txtDWEtime);
    bindings.bind("optDWE", optDWE);
    bindings.bind("txtMass2", txtMass2);
    bindings.bind("txtMass3", txtMass3);
    bindings.bind("optPeriod", optPeriod);
    bindings.bind("chkFormerSel", chkFormerSel);
    bindings.bind("optLin", optLin);
    bindings.bind("optResultPlot", optResultPlot);
    bindings.bind("chkHorizLines", chkHorizLines);
    PreferredRatioRows::bind(bindings);
    bindings.bind("chkTestBlank", chkTestBlank);
    bindings.bind("optTable", optTable);
    bindings.bind("txtSD", txtSD);
    bindings.bind("optMean", optMean);
    bindings.bind("optOneLine", optOneLine);
    bindings.bind("optLinesTables", optLinesTables);
    bindings.bind("txtComments", txtComments);
    limit_comments(txtComments);

    optDWE.on(&OptionButton::on_click, [this](int index) { optDWE_Click(index); });
    optResultPlot.on(&OptionButton::on_click, [this](int index) { optResultPlot_Click(index); });
    // Each option gets its own mouse-up handler that captures its index. The reload warning
    // follows every mouse release on either option, even one that leaves the choice unchanged.
    optCPSinData.for_each([this](int index, OptionButton& option) {
        option.on_mouse_up = [this, index](const MouseEvent&) { optCPSinData_MouseUp(index); };
    });
    comboRatio.on(&ComboBox::on_click, [this](int index) { comboRatio_Click(index); });
    cmdBrowSTC.on_click = [this] { cmdBrowSTC_Click(); };
    cmdBrowSTM.on_click = [this] { cmdBrowSTM_Click(); };
    cmdBrowDwe.on_click = [this] { cmdBrowDwe_Click(); };
    cmdShow.on_click = [this] { cmdShow_Click(); };
    connect_buttons(cmdApply, cmdSaveAs, cmdCancel);
    // The internal-standard rows are wired last, through connect_internal_standard_rows.
    connect_internal_standard_rows();
}

// This order defines the outlier choice, 0 (show min., max.) to 5 (reject by deviation). Form_Load
// and take_values both index into it, so reordering changes what a stored setting means.
std::array<OptionButton*, 6> frm_SetIS::outlier_options() {
    return {&optShowMiMa, &optMiMa, &optShowGrubbs, &optGrubbs, &optShowStDev, &optStDev};
}

void frm_SetIS::Form_Load() {
    DataStore& s = store();
    set_caption("Settings for LA-ICP-MS calculations using internal standard.   FILE: " + s.Settings_File);
    // Lists and standard rows are loaded before bindings.load, and mark_known_names runs after it,
    // on the names just loaded.
    fill_lists(s);
    load_internal_standard_rows();
    bindings.load(table, s);
    mark_known_names(s);
    // Each setRatBLK(k), k = 1..6, holds one ratio row's blank choice; shown_ratio_blank splits it
    // into that row's two check boxes.
    for (int k = 1; k <= 6; ++k) {
        const BlankBoxes boxes = shown_ratio_blank(s.setRatBLK[static_cast<std::size_t>(k)]);
        chkBLK1(k).set_value(boxes.first);
        chkBLK2(k).set_value(boxes.second);
    }
    // If no option is stored, none of the six is set here.
    if (const std::optional<int> shown = shown_outlier_option(s)) outlier_options()[static_cast<std::size_t>(*shown)]->set_value(true);
    // The boundary captions are computed once the count and mass boxes hold their stored values.
    show_upper_boundaries();
}

bool frm_SetIS::take_values() {
    // The checks stop at the first refusal, each showing its own message; bindings.take is reached
    // only when all three pass.
    if (refuse_internal_standard_rows()) return false;
    // The dwell time is tested only while the uniform option is chosen. With the file option, any
    // text in the time box passes.
    if (optDWE(0).value() && !dwell_accepted(txtDWEtime.text())) {
        show_warning(ui(), dwell_refusal("Uniform Dwell Time of"));
        txtDWEtime.set_focus();
        return false;
    }
    if (refuse_boxes()) return false;
    DataStore& s = store();
    bindings.take(table, s);
    // The working flags follow the values just taken: 1.0 gives 1 (or true), and any other value
    // gives 0 (or false).
    s.Blank_From_Data = s.setBLK_IS.num() == 1.0 ? 1 : 0;
    s.Dwell_From_File = s.setDwellFromFile_IS.num() == 1.0 ? 1 : 0;
    s.Lin_Scale = s.setLinearIS.num() == 1.0;
    take_internal_standard_rows();
    // Each row's two check boxes fold back into one setRatBLK value, the counterpart of
    // shown_ratio_blank in Form_Load.
    for (int k = 1; k <= 6; ++k)
        s.setRatBLK[static_cast<std::size_t>(k)] = taken_ratio_blank({chkBLK1(k).value(), chkBLK2(k).value()});
    std::optional<int> selected;
    // The loop keeps the last checked option. With none checked, selected stays empty and
    // take_outlier_option receives nullopt.
    for (std::size_t k = 0; k < 6; ++k) {
        if (outlier_options()[k]->value()) selected = static_cast<int>(k);
    }
    take_outlier_option(s, selected);
    return true;
}

// Back to the window that opened the dialog.
void frm_SetIS::Form_Unload() {
    // Both tags are tested against the same string. Clearing it afterwards means a later unload
    // with no tag set opens neither window.
    std::string& tag = store().Return_Tag;
    if (tag == "back to start") program().navigator.show_settings_window();
    if (tag == "back to time") program().navigator.show_trace_time_selection();
    tag.clear();
}

void frm_SetIS::optDWE_Click(int Index) {
    // Index 0 enables only the time box and index 1 only the path box.
    txtDWEtime.set_enabled(Index == 0);
    txtDwePath.set_enabled(Index == 1);
}

void frm_SetIS::optResultPlot_Click(int Index) {
    // Any index other than 2 disables the ratio frame, every ratio list and every ratio check box.
    const bool ratios = Index == 2;
    fraRatios.set_enabled(ratios);
    comboRatio.for_each([ratios](int, ComboBox& list) { list.set_enabled(ratios); });
    chkRatio.for_each([ratios](int, CheckBox& check) { check.set_enabled(ratios); });
}

void frm_SetIS::optCPSinData_MouseUp(int) { show_warning(ui(), kReloadMessage); }

void frm_SetIS::comboRatio_Click(int Index) { PreferredRatioRows::comboRatio_Click(Index, store()); }

// A path chosen is shown; it becomes a setting by Apply or Save As.
void frm_SetIS::browse(TextBox& path_box, const char* filter) {
    const std::string path = ui().open_file_dialog({"", filter, 2, store().Start_Dir, ""});
    // On an empty path, both Dlg_File and the box keep their previous contents.
    if (path.empty()) return;
    // Dlg_File receives the same path as the box.
    store().Dlg_File = path;
    path_box.set_text(path);
}

void frm_SetIS::cmdBrowSTC_Click() {
    browse(txtSTCpath, "All Files (*.*)|*.*|Standard Composition Files (*.stc)|*.stc");
}

void frm_SetIS::cmdBrowSTM_Click() {
    browse(txtSTMpath,
           "All Files (*.*)|*.*|Standard Measurement Files (*.stm)|*.stm|Standard Measurements - Interpolated "
           "(*.sti)|*.sti");
}

void frm_SetIS::cmdBrowDwe_Click() { browse(txtDwePath, "All Files (*.*)|*.*|Dwell Time Files (*.dwe)|*.dwe"); }

// cmdShow is enabled only while the periodic-table option is chosen (see optPeriod_Click).
void frm_SetIS::cmdShow_Click() { forms().get<frm_Period>().show(); }

}  // namespace tarvik
