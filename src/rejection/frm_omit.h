#pragma once
// "TARVIE  Warning Message": the isotopes that Step 3 would leave with fewer
// than two values. The user changes the rejection and presses Next again.

#include "forms/command_button.h"
#include "forms/form.h"
#include "forms/label.h"

namespace tarvik {

class frm_Omit : public Form {
public:
    explicit frm_Omit(Program& program);

    Label lblHeading{*this, "Too few data in some lines, modify the rejection!", {240, 240, 6360, 255}};
    Label lblExplain{*this,
                     "The following lines contains less than two data, thus the calculation is not possible:",
                     {240, 660, 6360, 480}};
    Label lblvigyazz{*this, "", {240, 1260, 6360, 1200}};
    CommandButton cmdOK{*this, "OK", {2760, 2640, 1320, 420}};

    // The list of the last Next (Output_Text); also when shown again.
    void show_list();

protected:
    void Form_Load() override { show_list(); }
};

}  // namespace tarvik
