#pragma once
// "More Hg isotopes measured": which mercury isotope takes the 204Hg
// interference off the 204Pb signal, asked when a U-Pb file holds more than
// one. Choosing an isotope opens Step 2 at once; the close box goes back to
// Step 1 without a choice.

#include "forms/check_box.h"
#include "forms/frame.h"
#include "forms/label.h"
#include "forms/option_button.h"
#include "setup/warning_dialog.h"

namespace tarvik {

class frm_Hg_isot : public WarningDialog {
public:
    explicit frm_Hg_isot(Program& program);

    Label Label1{*this, "More Hg isotopes are in the data file", {240, 180, 6360, 285}};
    Label Label2{*this,
                 "Which Hg isotope should TARVIK use to extract the excess Hg204 counts from the Pb 204 signal?",
                 {240, 600, 6360, 510}};
    Frame Frame1{*this, "", {240, 1260, 2160, 1995}};
    OptionButton opt198{Frame1, "Hg 198", {240, 180, 1680, 300}};
    OptionButton opt199{Frame1, "Hg 199", {240, 540, 1680, 300}};
    OptionButton opt200{Frame1, "Hg 200", {240, 900, 1680, 300}};
    OptionButton opt201{Frame1, "Hg 201", {240, 1260, 1680, 300}};
    OptionButton opt202{Frame1, "Hg 202", {240, 1620, 1680, 300}};
    CheckBox chkHgMoreFix{*this, "Use this selection also at the processing of other files.", {240, 3450, 6360, 300}};

protected:
    // Only the isotopes present in the file can be chosen.
    void Form_Load() override;
    void back() override;

private:
    void take_isotope(int mass, int position);
};

}  // namespace tarvik
