// The internal-standard rows of frm_SetIS: one to three standards by mass
// ranges, or three on the periodic table.

#include <array>
#include <string>

#include "core/base/number_text.h"
#include "core/settings/internal_standard_rows.h"
#include "core/store/data_store.h"
#include "settings/frm_set_is.h"
#include "settings/isotope_boxes.h"

namespace tarvik {

void frm_SetIS::connect_internal_standard_rows() {
    opt1IS.on_click = [this] { opt1IS_Click(); };
    opt2IS.on_click = [this] { opt2IS_Click(); };
    opt3IS.on_click = [this] { opt3IS_Click(); };
    optPeriod.on(&OptionButton::on_click, [this](int index) { optPeriod_Click(index); });
    txtMass2.on_change = [this] { txtMass2_Change(); };
    txtMass3.on_change = [this] { txtMass3_Change(); };
    txtMass2.on_lost_focus = [this] { txtMass2_LostFocus(); };
    txtMass3.on_lost_focus = [this] { txtMass3_LostFocus(); };
}

// Option 3 is tested before 2. With neither set the count is 1, so opt1IS itself is never read.
int frm_SetIS::standards_in_use() { return opt3IS.value() ? 3 : opt2IS.value() ? 2 : 1; }

// The dialog shows the working records, which Step 1 edits.
void frm_SetIS::load_internal_standard_rows() {
    const DataStore& s = store();
    // opt1IS is set first as the fallback. A stored setISnum of 2 or 3 then moves the choice; any
    // other stored value leaves one standard.
    opt1IS.set_value(true);
    if (s.setISnum.num() == 2.0) opt2IS.set_value(true);
    if (s.setISnum.num() == 3.0) opt3IS.set_value(true);
    const std::array<ComboBox*, 3> names = {&comboIso, &comboIso2, &comboIso3};
    const std::array<TextBox*, 3> concs = {&txtISppm1, &txtISppm2, &txtISppm3};
    const std::array<TextBox*, 3> errs = {&txtISerr1, &txtISerr2, &txtISerr3};
    for (std::size_t k = 0; k < 3; ++k) {
        // standard_slots()[k] holds member pointers into the store for standard k + 1, so row k
        // reads its own name, concentration and error through s.*slot.
        const StandardSlot& slot = standard_slots()[k];
        fill_isotope_list(*names[k], s);
        names[k]->set_text(s.*slot.name);
        concs[k]->set_text(general_number_text(s.*slot.conc));
        errs[k]->set_text(general_number_text(s.*slot.err));
    }
}

bool frm_SetIS::refuse_internal_standard_rows() {
    const int count = standards_in_use();
    const bool by_mass = !optPeriod(1).value();
    // Refusals are checked in order: boundaries, names, values. The first one found shows its
    // message and returns true, which refuses the whole take.
    if (const auto refusal = boundary_refusal(count, by_mass, txtMass2.text(), txtMass3.text())) {
        show_warning(ui(), refusal->message);
        (refusal->box == 2 ? txtMass2 : txtMass3).set_focus();
        return true;
    }
    const std::array<std::string, 3> names = {comboIso.text(), comboIso2.text(), comboIso3.text()};
    if (const auto refusal = standard_name_refusal(count, names)) {
        show_warning(ui(), *refusal);
        return true;
    }
    const std::array<TextBox*, 3> concs = {&txtISppm1, &txtISppm2, &txtISppm3};
    const std::array<TextBox*, 3> errs = {&txtISerr1, &txtISerr2, &txtISerr3};
    const auto refusal = standard_value_refusal(count, {concs[0]->text(), concs[1]->text(), concs[2]->text()},
                                                {errs[0]->text(), errs[1]->text(), errs[2]->text()});
    if (!refusal) return false;
    show_warning(ui(), refusal->message);
    (refusal->error ? errs : concs)[static_cast<std::size_t>(refusal->standard - 1)]->set_focus();
    return true;
}

void frm_SetIS::take_internal_standard_rows() {
    DataStore& s = store();
    s.setISnum = Value(standards_in_use());
    take_standard_names(s, {comboIso.text(), comboIso2.text(), comboIso3.text()});
    const std::array<TextBox*, 3> concs = {&txtISppm1, &txtISppm2, &txtISppm3};
    const std::array<TextBox*, 3> errs = {&txtISerr1, &txtISerr2, &txtISerr3};
    // All three rows are taken whatever the count, so unused rows still store their box texts.
    for (std::size_t k = 0; k < 3; ++k) {
        const StandardSlot& slot = standard_slots()[k];
        Value& conc = s.*slot.set_conc;
        Value& err = s.*slot.set_err;
        conc = taken_text(concs[k]->text(), ControlRule::Number, conc);
        err = taken_text(errs[k]->text(), ControlRule::Number, err);
        // The working numbers are read from the settings just taken, so after a take the two
        // always agree.
        s.*slot.conc = conc.num();
        s.*slot.err = err.num();
    }
}

// Rows beyond the count are disabled; row 1 always serves.
void frm_SetIS::enable_rows(int count) {
    // The lambda serves rows 2 and 3 only; any row other than 2 is treated as row 3.
    const auto enable_row = [this](int row, bool on) {
        ComboBox& name = row == 2 ? comboIso2 : comboIso3;
        TextBox& ppm = row == 2 ? txtISppm2 : txtISppm3;
        TextBox& err = row == 2 ? txtISerr2 : txtISerr3;
        TextBox& mass = row == 2 ? txtMass2 : txtMass3;
        for (Control* control : {static_cast<Control*>(&name), static_cast<Control*>(&ppm),
                                 static_cast<Control*>(&err), static_cast<Control*>(&mass),
                                 static_cast<Control*>(&lblConc(row)), static_cast<Control*>(&lblPm(row)),
                                 static_cast<Control*>(&lblFrom(row)), static_cast<Control*>(&lblTo(row)),
                                 static_cast<Control*>(&lblAmu(row))})
            control->set_enabled(on);
    };
    // Count 1 disables both rows, count 2 enables row 2 only, and count 3 enables both.
    enable_row(2, count >= 2);
    enable_row(3, count >= 3);
    lblMass2.set_enabled(count >= 2);
    lblMass3.set_enabled(count >= 3);
    // The upper-boundary captions depend on the count, so they are recomputed after every change
    // of it.
    show_upper_boundaries();
}

void frm_SetIS::show_upper_boundaries() {
    // The captions come from the count and the two lower-boundary texts. Each keystroke in a mass
    // box refreshes them through the Change handlers.
    const std::array<std::string, 3> upper = upper_boundaries(standards_in_use(), txtMass2.text(), txtMass3.text());
    lblMass1.set_caption(upper[0]);
    lblMass2.set_caption(upper[1]);
    lblMass3.set_caption(upper[2]);
}

void frm_SetIS::opt1IS_Click() { enable_rows(1); }

void frm_SetIS::opt2IS_Click() { enable_rows(2); }

void frm_SetIS::opt3IS_Click() { enable_rows(3); }

// By mass: any count, the boundary lines shown. On the periodic table:
// three standards, chosen on the picker; the boundaries are still checked.
void frm_SetIS::optPeriod_Click(int Index) {
    const bool by_mass = Index == 0;
    opt1IS.set_enabled(by_mass);
    opt2IS.set_enabled(by_mass);
    // Choosing the periodic table forces opt3IS and disables the other two count options, so
    // standards_in_use returns 3. Going back to mass mode re-enables them but leaves the count at
    // three.
    if (!by_mass) opt3IS.set_value(true);
    cmdShow.set_enabled(!by_mass);
    // Rows 1..3 hide or show their from, to and amu labels together with the mass boxes below.
    for (int row = 1; row <= 3; ++row) {
        for (Label* label : {&lblFrom(row), &lblTo(row), &lblAmu(row)}) label->set_visible(by_mass);
    }
    for (Control* control : {static_cast<Control*>(&lblMass6), static_cast<Control*>(&txtMass2),
                             static_cast<Control*>(&txtMass3), static_cast<Control*>(&lblMass1),
                             static_cast<Control*>(&lblMass2), static_cast<Control*>(&lblMass3)})
        control->set_visible(by_mass);
}

void frm_SetIS::txtMass2_Change() { show_upper_boundaries(); }

void frm_SetIS::txtMass3_Change() { show_upper_boundaries(); }

void frm_SetIS::check_boundary_box(TextBox& box, const std::optional<std::string>& refusal) {
    // checking_boundary_ stops re-entry: a lost-focus event raised while the warning is up, or
    // while the focus is being moved back, returns at once instead of stacking a second warning.
    if (checking_boundary_ || !refusal) return;
    checking_boundary_ = true;
    show_warning(ui(), *refusal);
    box.set_focus();
    checking_boundary_ = false;
}

void frm_SetIS::txtMass2_LostFocus() { check_boundary_box(txtMass2, mass2_refusal(txtMass2.text())); }

void frm_SetIS::txtMass3_LostFocus() {
    // Box 3 is checked against box 2's text as well as its own; box 2 is checked alone.
    check_boundary_box(txtMass3, mass3_refusal(txtMass2.text(), txtMass3.text()));
}

}  // namespace tarvik
