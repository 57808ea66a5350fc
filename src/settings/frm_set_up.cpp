/*
 * Builds the U-Pb defaults dialog on the shared defaults dialog. The first column holds nine ratio
 * boxes, the second two correction switches, and the third the Standards frame with its
 * new-standard panel; each ratio box and switch is bound by name. On load, the dialog fills the
 * shared controls, closes the panel, lists the standards and shows no record; it then selects the
 * stored preferred standard if it has a list position. On take, it checks the shown record before
 * the shared controls, and records the shown standard as preferred only after both pass.
 */
#include "settings/frm_set_up.h"

#include "core/settings/control_tables.h"
#include "core/settings/reference_standards.h"
#include "core/store/data_store.h"

namespace tarvik {
namespace {

constexpr double kCol1 = DefaultsDialog::kColumnLeft[1];
constexpr double kCol2 = DefaultsDialog::kColumnLeft[2];

// The ratio boxes of the first column, two to a row: caption, then box.
double ratio_left(int k) { return kCol1 + (k % 2) * 2490.0; }
// Box k goes in column k % 2 and row k / 2. Box 7 (Pb207/Pb204) sits right, at kCol1 + 2490, in
// row 3 at top 1680 + 1035 = 2715. Position 5 is never used, so the lead ratios start row 3 on the
// left.
double ratio_top(int k) { return 1680 + (k / 2) * 345.0; }
TwipRect ratio_caption(int k) { return {ratio_left(k), ratio_top(k) + 45, 1440, 255}; }
// Each caption sits 45 twips lower than its box; the box starts 1470 in, 30 twips past the
// 1440-wide caption.
TwipRect ratio_box(int k) { return {ratio_left(k) + 1470, ratio_top(k), 900, 315}; }

// The new-standard panel, over the width of the "Standards" frame.
constexpr double kPanelWidth = DefaultsDialog::kColumnWidth[3] - 120;

// Where "X-Y plot" begins: below the five rows of ratio boxes.
constexpr double kLowerColumn1Top = 1680 + 5 * 345 + 60;

}  // namespace

// kLowerColumn1Top, 1680 + 1725 + 60 = 3465, tells the shared dialog where its first-column
// controls begin below the ratio rows. pictNewSTD is declared before its four children, so it
// exists when they are built inside it.
frm_SetUP::frm_SetUP(Program& program)
    : DefaultsDialog(program, "Defaults for the U/Pb data reduction", kLowerColumn1Top, upb_control_table()),
      lblHg8_4(*this, "Hg198 / Hg204", ratio_caption(0)),
      lblHg9_4(*this, "Hg199 / Hg204", ratio_caption(1)),
      lblHg0_4(*this, "Hg200 / Hg204", ratio_caption(2)),
      lblHg1_4(*this, "Hg201 / Hg204", ratio_caption(3)),
      lblHg2_4(*this, "Hg202 / Hg204", ratio_caption(4)),
      lblPb6_4(*this, "Pb206 /  Pb204", ratio_caption(6)),
      lblPb7_4(*this, "Pb207 / Pb204", ratio_caption(7)),
      lblPb8_4(*this, "Pb208 / Pb204", ratio_caption(8)),
      lblU8_5(*this, "U238 / U235", ratio_caption(9)),
      txtHg8_4(*this, "", ratio_box(0)),
      txtHg9_4(*this, "", ratio_box(1)),
      txtHg0_4(*this, "", ratio_box(2)),
      txtHg1_4(*this, "", ratio_box(3)),
      txtHg2_4(*this, "", ratio_box(4)),
      txtPb6_4(*this, "", ratio_box(6)),
      txtPb7_4(*this, "", ratio_box(7)),
      txtPb8_4(*this, "", ratio_box(8)),
      txtU8_5(*this, "", ratio_box(9)),
      chkHgCorr1(*this, "Hg --> Pb204 correction", {kCol2, 6360, kColumnWidth[2], 285}),
      chkU235calc(*this, "U235 cps calculated from U238", {kCol2, 6690, kColumnWidth[2], 285}),
      fraStd(*this, "Standards", {kColumnLeft[3], kColumn3Top, kColumnWidth[3], kColumn3Bottom - kColumn3Top}),
      lblStd(fraStd, "Standard", {120, 300, 1000, 255}),
      comboStd(fraStd, {1200, 255, 2760, 315}, ComboStyle::DropdownList),
      lblStdAbbr(fraStd, "Abbr. in file names: ", {120, 705, 2040, 255}),
      cmdNewSTD(fraStd, "Add new standard", {120, 4335, 2400, 375}),
      pictNewSTD(fraStd, {60, 195, kPanelWidth, 135}),
      lblNewSTD(pictNewSTD,
                "Type the name of the new standard and press OK.   Note that the name can not be modified later.",
                {120, 240, kPanelWidth - 300, 1200}),
      txtNewSTD(pictNewSTD, "", {120, 1560, kPanelWidth - 300, 315}),
      cmdCancelNewStd(pictNewSTD, "Cancel", {120, 2040, 1200, 375}),
      cmdOKnewSTD(pictNewSTD, "OK", {kPanelWidth - 1380, 2040, 1200, 375}) {
    bindings.bind("txtHg8_4", txtHg8_4);
    bindings.bind("txtHg9_4", txtHg9_4);
    bindings.bind("txtHg0_4", txtHg0_4);
    bindings.bind("txtHg1_4", txtHg1_4);
    bindings.bind("txtHg2_4", txtHg2_4);
    bindings.bind("txtPb6_4", txtPb6_4);
    bindings.bind("txtPb7_4", txtPb7_4);
    bindings.bind("txtPb8_4", txtPb8_4);
    bindings.bind("txtU8_5", txtU8_5);
    bindings.bind("chkHgCorr1", chkHgCorr1);
    bindings.bind("chkU235calc", chkU235calc);
    lay_out_standards_frame();
}

void frm_SetUP::Form_Load() {
    load_shared_controls();
    set_new_standard_panel(false);
    fill_standard_list();
    // The boxes are emptied first, so a preferred standard with no list position leaves no record
    // shown.
    show_standard(std::nullopt);
    if (const std::optional<int> preferred = preferred_position(store())) comboStd.set_list_index(*preferred);
}

// The record shown is checked and stored as on leaving its boxes.
bool frm_SetUP::take_values() {
    // A shown record that fails its check refuses the take before any shared control is read. With
    // no record shown, the check is skipped.
    if (shown_standard_ && !record_boxes_pass()) return false;
    if (!take_shared_controls()) return false;
    // setPrefSTD receives the shown list position only once the shared controls pass; with none
    // shown it keeps its stored value.
    if (shown_standard_) store().setPrefSTD = Value(*shown_standard_);
    return true;
}

}  // namespace tarvik
