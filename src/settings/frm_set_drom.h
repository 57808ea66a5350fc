#pragma once
// "Defaults for Tarv_DROM data reduction": the defaults dialog of the DROM
// mode. It has the controls of the U-Pb defaults dialog less the Hg,
// common-lead and U238/U235 ratios, the correction switches and the
// reference standards, and shows the preferred analytes and analyte ratios
// against the isotopes of the loaded data. Those choices are not stored;
// only emptying a ratio list clears that member's data column at once.

#include "settings/defaults_dialog.h"
#include "settings/preferred_ratio_rows.h"

namespace tarvik {

class frm_Set_DROM : public DefaultsDialog, public PreferredRatioRows {
public:
    explicit frm_Set_DROM(Program& program);

    Frame fraPref;
    // comboPref(1..15): the special isotopes of the DROM mode.
    ControlArray<ComboBox> comboPref;

    void Take_New_Values() { DefaultsDialog::Take_New_Values(); }
    void comboPref_Click(int Index);
    void comboRatio_Click(int Index);

protected:
    void Form_Load() override;
    bool take_values() override;
};

}  // namespace tarvik
