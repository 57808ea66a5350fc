#pragma once
// The report in a table, "* * *  TARVIK  -  Export of processed Laser-ICP-MS
// data": filled once from Output_Text when the window is created (a further
// Preview click only brings it forward); Back returns to Step 4. The window
// opens wide enough to show every column of the results.

#include "forms/command_button.h"
#include "forms/flex_grid.h"
#include "forms/form.h"
#include "forms/label.h"

namespace tarvik {

class frm5_Preview : public Form {
public:
    explicit frm5_Preview(Program& program);

    Label Label1{*this, "File:", {120, 120, 372, 252}};
    Label lblKiVagy{*this, "", {600, 120, 0, 0}};
    CommandButton cmdClose{*this, "Back", {12360, 60, 1065, 375}};
    FlexGrid MSHFlexGrid1{*this, {120, 540, 13305, 7875}};

    void cmdClose_Click();

protected:
    void Form_Load() override;

private:
    // As wide as the columns of the results need, where the design is narrower.
    void widen_to_results();
};

}  // namespace tarvik
