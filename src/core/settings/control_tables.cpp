/*
 * Assembles the control tables of the three settings dialogs from shared groups of rows. The U-Pb
 * and DROM tables share a head, a display-and-refinement group and a ratios-and-output group. U-Pb
 * puts its isotope ratios after the head and its two correction switches before the last group.
 * DROM appends the preferred ratio rows marked not stored. The trace table is listed on its own
 * and includes the same preferred ratio rows, stored. Each call returns a new vector, so a caller
 * may change its rows without affecting later tables.
 */
#include "core/settings/control_tables.h"

namespace tarvik {
namespace {

using Rows = std::vector<ControlRow>;

// Wetherill is code 0 and Tera-Wasserburg is code 1 in both lists, so the codes stay the same when
// Wetherill is left out. With only Tera-Wasserburg offered, a stored 1 shows at position 0 and a
// stored 0 shows nothing.
const ListEntry kWetherill{"Wetherill", 0}, kTeraWasserburg{"Tera-Wasserburg", 1};

// The rows are moved and keep their order, so a table lists its groups in the order they are
// appended.
void append(Rows& to, Rows rows) {
    for (ControlRow& r : rows) to.push_back(std::move(r));
}

// The rows of both defaults dialogs, in three parts so that the U-Pb rows
// stand where the U-Pb dialog takes them.
Rows defaults_head() { return {text_row("txtAbbrSTD", &Settings::setSTDabbr)}; }

// Each ratio must be a number above 0; its caption is the one named in the refusal message. Only
// the U-Pb table uses these rows.
Rows upb_ratios() {
    return {positive_row("txtHg8_4", &Settings::Hg8_4, "Hg198 / Hg204"),
            positive_row("txtHg9_4", &Settings::Hg9_4, "Hg199 / Hg204"),
            positive_row("txtHg0_4", &Settings::Hg0_4, "Hg200 / Hg204"),
            positive_row("txtHg1_4", &Settings::Hg1_4, "Hg201 / Hg204"),
            positive_row("txtHg2_4", &Settings::Hg2_4, "Hg202 / Hg204"),
            positive_row("txtPb6_4", &Settings::Pb6_4, "Pb206 /  Pb204"),
            positive_row("txtPb7_4", &Settings::Pb7_4, "Pb207 / Pb204"),
            positive_row("txtPb8_4", &Settings::Pb8_4, "Pb208 / Pb204"),
            positive_row("txtU8_5", &Settings::UU8_5, "U238 / U235")};
}

// The dwell rows store seconds and show ms, the option rows offer two choices each, and
// comboBzzPlot always lists both diagrams here whatever data are loaded.
Rows defaults_display_and_refinement() {
    return {dwell_row("txtDwe1", &Settings::dweU238, "U238"),
            dwell_row("txtDwe2", &Settings::dweU235, "U235"),
            dwell_row("txtDwe3", &Settings::dweTh232, "Th232"),
            dwell_row("txtDwe4", &Settings::dwePb208, "Pb208"),
            dwell_row("txtDwe5", &Settings::dwePb207, "Pb207"),
            dwell_row("txtDwe6", &Settings::dwePb206, "Pb206"),
            dwell_row("txtDwe7", &Settings::dwePb204, "Pb204"),
            option_row("optLin", &Settings::setLinear, 2),
            check_row("chk68", &Settings::set_68),
            check_row("chk75", &Settings::set_75),
            check_row("chk82", &Settings::set_082),
            check_row("chkUTh", &Settings::set_382),
            check_row("chkPbPb", &Settings::set_76),
            check_row("chk_LinReg", &Settings::setLinReg),
            check_row("chkBzzPrompt_UP", &Settings::setBzz_Prompt),
            number_row("txtZizzRange", &Settings::setZizzRange),
            list_row("comboBzz", &Settings::setZizzType, {{"%", 0}, {"data", 1}}),
            list_row("comboBzzPlot", &Settings::setBzzPlot, {kWetherill, kTeraWasserburg}),
            list_row("comboBzzMethod", &Settings::setBzzMethod, {{"RMS", 0}, {"Skewness", 1}}),
            option_row("optConcordia", &Settings::setConcordia, 2),
            check_row("chkShowOL", &Settings::setShowOL),
            check_row("chkOL68", &Settings::setOL_68),
            check_row("chkOL75", &Settings::setOL_75),
            check_row("chkOL82", &Settings::setOL_082),
            check_row("chkOLUTh", &Settings::setOL_382),
            check_row("chkOLPbPb", &Settings::setOL_76),
            outlier_factor_row("txtOL_SD", &Settings::setOL_SD, "Test / reject if deviation >")};
}

// Only the U-Pb table includes these two switches.
Rows upb_switches() {
    return {check_row("chkHgCorr1", &Settings::setHg_corr), check_row("chkU235calc", &Settings::set235_Calc)};
}

// comboErr stores the factor itself (1 to 3) rather than the list position. optTzero has three
// options and optErr has four.
Rows defaults_ratios_and_output() {
    return {option_row("optAverage", &Settings::setAver, 2),
            option_row("optMean", &Settings::setMean_UP, 2),
            option_row("optTzero", &Settings::setTzero, 3),
            number_row("txtDelay", &Settings::setDelay),
            check_row("chkPbAver", &Settings::setPbAver),
            list_row("comboErr", &Settings::setErr_times, {{"1x", 1}, {"2x", 2}, {"3x", 3}}),
            option_row("optErr", &Settings::setErr, 4),
            option_row("optPasteDat", &Settings::setPasteDat, 2),
            text_row("txtComments", &Settings::setComments)};
}

// Twelve Text rows for ratioName[0..11] and six Check rows for setRatioShow[1..6]; element 0 of
// setRatioShow gets no row here.
Rows preferred_ratio_rows(bool stored) {
    Rows rows;
    for (int i = 0; i <= 11; ++i) {
        rows.push_back(element_row(ratio_box_name(i), ControlRule::Text, &Settings::ratioName, i));
    }
    for (int k = 1; k <= 6; ++k) {
        rows.push_back(element_row(ratio_check_name(k), ControlRule::Check, &Settings::setRatioShow, k));
    }
    // With stored false, every one of these rows is shown when the dialog opens and never written
    // back.
    for (ControlRow& r : rows) r.stored = stored;
    return rows;
}

}  // namespace

// A Num_Iso of 0 offers Wetherill before any data are loaded; otherwise a nonzero Pos_U235 is
// needed.
bool wetherill_offered(const DataStore& store) { return store.Num_Iso == 0 || store.Pos_U235 != 0; }

std::vector<ListEntry> refinement_diagram_entries(const DataStore& store) {
    if (wetherill_offered(store)) return {kWetherill, kTeraWasserburg};
    return {kTeraWasserburg};
}

// For example, ratio_box_name(3) gives "comboRatio3" and ratio_check_name(3) gives "chkRatio3".
std::string ratio_box_name(int index) { return "comboRatio" + std::to_string(index); }

std::string ratio_check_name(int row) { return "chkRatio" + std::to_string(row); }

std::vector<ControlRow> upb_control_table() {
    // The order here is head, ratios, display and refinement, switches, then ratios and output.
    Rows rows = defaults_head();
    append(rows, upb_ratios());
    append(rows, defaults_display_and_refinement());
    append(rows, upb_switches());
    append(rows, defaults_ratios_and_output());
    return rows;
}

std::vector<ControlRow> drom_control_table() {
    Rows rows = defaults_head();
    append(rows, defaults_display_and_refinement());
    append(rows, defaults_ratios_and_output());
    append(rows, preferred_ratio_rows(false));
    return rows;
}

std::vector<ControlRow> trace_control_table() {
    Rows rows = {text_row("txtAbbrSTD", &Settings::setSTDabbr_IS),
                 option_row("optCPSinData", &Settings::setCPS_IS, 2),
                 option_row("optBLK_IS", &Settings::setBLK_IS, 2),
                 text_row("txtSTCpath", &Settings::setSTCfile_IS),
                 text_row("txtSTMpath", &Settings::setSTMfile_IS),
                 text_row("txtDwePath", &Settings::setDWEfile_IS),
                 text_row("txtDWEtime", &Settings::setIS_Dwell),
                 option_row("optDWE", &Settings::setDwellFromFile_IS, 2),
                 number_row("txtMass2", &Settings::setMas2),
                 number_row("txtMass3", &Settings::setMass3),
                 option_row("optPeriod", &Settings::setPeriod, 2),
                 check_row("chkFormerSel", &Settings::setFormer_Sel_IS),
                 option_row("optLin", &Settings::setLinearIS, 2),
                 option_row("optResultPlot", &Settings::setRatio_ppmIS, 3),
                 check_row("chkHorizLines", &Settings::setShow_linesIS)};
    // Unlike in the DROM table, these preferred ratio rows are stored, and they stand between the
    // plot options and the table options.
    append(rows, preferred_ratio_rows(true));
    // The txtSD factor is refused wherever rejection_factor refuses it.
    append(rows,
           {check_row("chkTestBlank", &Settings::setTestBlank), option_row("optTable", &Settings::setDataTable, 4),
            rejection_factor_row("txtSD", &Settings::setSD_IS, "Reject if deviation  >"),
            option_row("optMean", &Settings::setMean_IS, 2), option_row("optOneLine", &Settings::setOneLine_IS, 2),
            option_row("optLinesTables", &Settings::setTableFormat, 2),
            text_row("txtComments", &Settings::setComments_IS)});
    return rows;
}

}  // namespace tarvik
