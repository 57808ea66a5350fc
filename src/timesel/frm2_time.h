#pragma once
// Step 2 of the trace-element road. So far the window carries its two plots,
// Back and Exit.

#include "forms/command_button.h"
#include "forms/form.h"
#include "forms/picture_box.h"

namespace tarvik {

class frm2_Time : public Form {
public:
    explicit frm2_Time(Program& program);

    CommandButton cmdExit{*this, "Exit", {9960, 0, 615, 375}};
    CommandButton cmdBack{*this, "Back", {10680, 0, 855, 375}};
    PictureBox pict1{*this, {3120, 720, 7935, 3255}};
    PictureBox pict2{*this, {3120, 4320, 7935, 3135}};
};

}  // namespace tarvik
