#pragma once
// Step 4 of the trace-element road, "TARVIK  -  Step 4: Output results". So
// far the window shows the data file; Step 3 stays loaded and hidden behind it.

#include "forms/form.h"
#include "forms/label.h"

namespace tarvik {

class frm4_Output : public Form {
public:
    explicit frm4_Output(Program& program);

    Label Label1{*this, "File:", {120, 0, 300, 192}};
    Label lblKiVagy{*this, "", {480, 0, 0, 0}};

protected:
    void Form_Load() override;
};

}  // namespace tarvik
