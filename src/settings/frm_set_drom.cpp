/*
 * Builds the DROM defaults dialog on top of the shared defaults dialog and the ratio rows: fifteen
 * preferred-analyte lists sit in a frame above the ratio rows in the third column, and ratio row 6
 * is hidden and disabled. On load, each preferred list is filled from the store's isotopes and set
 * to its Interf_Name entry; the shared lists and controls load after that. On taking values, the
 * shared controls are taken first, and setRej_Man is set to zero only if they pass.
 */
#include "settings/frm_set_drom.h"

#include "core/settings/control_tables.h"
#include "core/store/data_store.h"
#include "settings/isotope_boxes.h"

namespace tarvik {
namespace {

constexpr double kCol3 = DefaultsDialog::kColumnLeft[3];
constexpr double kPrefTop = DefaultsDialog::kColumn3Top;
constexpr double kPrefHeight = 2145;
// The ratio rows start 75 twips below the bottom of the preferred-analytes frame, at kPrefTop +
// 2220.
constexpr double kRatiosTop = kPrefTop + kPrefHeight + 75;
constexpr double kRatiosHeight = 2295;  // five rows: the sixth is never offered

}  // namespace

frm_Set_DROM::frm_Set_DROM(Program& program)
    : DefaultsDialog(program, "Defaults for Tarv_DROM data reduction", 1680, drom_control_table()),
      PreferredRatioRows(*this, {kCol3, kRatiosTop, PreferredRatioRows::kWidth, kRatiosHeight}, false),
      fraPref(*this, "Preferred analytes", {kCol3, kPrefTop, kColumnWidth[3], kPrefHeight}) {
    for (int k = 1; k <= 15; ++k) {
        // Three lists to a row, 1320 twips apart across and 360 down. For k = 5: column (4 % 3) =
        // 1 gives left 1440, and row (4 / 3) = 1 gives top 660. For k = 15: left 2760, top 1740.
        comboPref.add(k, fraPref, TwipRect{120 + ((k - 1) % 3) * 1320.0, 300 + ((k - 1) / 3) * 360.0, 1200, 315});
    }
    comboPref(1).set_back_colour(kUnknownIsotopeGrey);
    // The sixth ratio is never offered.
    for (Control* row6 : {static_cast<Control*>(&chkRatio(6)), static_cast<Control*>(&comboRatio(10)),
                          static_cast<Control*>(&comboRatio(11)), static_cast<Control*>(&linRatio(6))}) {
        row6->set_visible(false);
        row6->set_enabled(false);
    }
    comboPref.on(&ComboBox::on_click, [this](int index) { comboPref_Click(index); });
    comboRatio.on(&ComboBox::on_click, [this](int index) { comboRatio_Click(index); });
    PreferredRatioRows::bind(bindings);
}

void frm_Set_DROM::Form_Load() {
    DataStore& s = store();
    // The list index k also picks the Interf_Name entry, so list 1..15 shows Interf_Name(1..15).
    comboPref.for_each([&s](int k, ComboBox& box) {
        fill_isotope_list(box, s);
        box.set_text(s.Interf_Name[static_cast<std::size_t>(k)]);
        mark_known_isotope(box, s);
    });
    fill_lists(s);
    load_shared_controls();
    mark_known_names(s);
}

bool frm_Set_DROM::take_values() {
    if (!take_shared_controls()) return false;
    // setRej_Man becomes zero on every accepted take. If the shared controls refuse, it keeps what
    // it held.
    store().setRej_Man = Value(0);
    return true;
}

void frm_Set_DROM::comboPref_Click(int Index) { isotope_chosen_blank(comboPref(Index)); }

void frm_Set_DROM::comboRatio_Click(int Index) { PreferredRatioRows::comboRatio_Click(Index, store()); }

}  // namespace tarvik
