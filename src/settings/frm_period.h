#pragma once
// "Tarvik - Assignment of Internal Standards to elements": the periodic-table
// picker. One of the three internal standards is chosen by a click on its
// name, then each element clicked takes it; "Accept" stores the assignment
// at once, "Close" drops it.

#include <memory>

#include "core/settings/periodic_table.h"
#include "forms/command_button.h"
#include "forms/control_array.h"
#include "forms/form.h"
#include "forms/frame.h"
#include "forms/label.h"

namespace tarvik {

class frm_Period : public Form {
public:
    explicit frm_Period(Program& program);

    Label lblTitle;
    // lblEle(1..96): the elements H to Cm.
    ControlArray<Label> lblEle;
    Frame fraStandards;
    // Behind each name, its highlight: only the selected one is shown.
    Label Frame1, Frame2, Frame3;
    Label Label1, Label2, Label3;
    Label lblHowTo;
    Label lblSaveHint;
    CommandButton cmdOK;
    CommandButton cmsClose;

    void Label1_Click() { choose_standard(1); }
    void Label2_Click() { choose_standard(2); }
    void Label3_Click() { choose_standard(3); }
    void lblEle_Click(int Index);
    void cmdOK_Click();
    void cmsClose_Click() { unload(); }

protected:
    void Form_Load() override;

private:
    void choose_standard(int standard);
    void colour_element(int element);

    std::unique_ptr<PeriodicAssignment> assignment_;
    // The standard whose colour the next element takes, 1..3.
    int chosen_ = 1;
};

}  // namespace tarvik
