#pragma once
// Step 2 of the U-Pb and DROM modes: the signal plot, the ratio plot and the
// result buttons. So far the window carries what Step 1 and the loading code
// reach: its plots, the title of its ratio plot, the result buttons that a
// new load disables, Back and Exit.

#include "forms/command_button.h"
#include "forms/control_array.h"
#include "forms/form.h"
#include "forms/label.h"
#include "forms/picture_box.h"

namespace tarvik {

class frm2_UP : public Form {
public:
    explicit frm2_UP(Program& program);

    CommandButton cmdExit{*this, "Exit", {9960, 0, 615, 375}};
    CommandButton cmdBack{*this, "Back", {10680, 0, 855, 375}};
    PictureBox pict1{*this, {3120, 720, 7935, 3255}};
    PictureBox pict2{*this, {3120, 4320, 7935, 3135}};
    CommandButton cmdReject{*this, "Reject outliers", {120, 720, 2880, 375}};
    CommandButton cmdCopySel{*this, "Copy selected time slices", {120, 1200, 2880, 375}};
    CommandButton cmdCopyHead{*this, "Copy results with head", {120, 1680, 2880, 375}};
    CommandButton cmdCopy{*this, "Copy results", {120, 2160, 2880, 375}};
    CommandButton cmdApp{*this, "Append SUMMARY file", {120, 2640, 2880, 375}};
    ControlArray<Label> lblIIS;  // 2: title of the ratio plot

    // A new data file: the plots are cleared and the results wait for new intervals.
    void clear_for_new_data();

protected:
    void Form_Load() override;

private:
    void disable_result_buttons();
};

}  // namespace tarvik
