#pragma once
// The help window: the read-me text, the about box with the citation, or the
// explanation of marking intervals with the mouse, chosen by Help_Mode when
// the window is created.

#include "forms/command_button.h"
#include "forms/control_array.h"
#include "forms/form.h"
#include "forms/label.h"
#include "forms/picture_box.h"
#include "forms/text_area.h"

namespace tarvik {

class frmHelp1 : public Form {
public:
    explicit frmHelp1(Program& program);

    Label lblTitle{*this, "Tarvik", {180, 90, 4000, 375}};
    CommandButton cmdClose{*this, "Close", {7860, 60, 1335, 405}};

    // Read-me layout.
    TextArea txt1{*this, {180, 540, 9012, 5292}};

    // About layout: lblRizsa(6) the version line, lblRizsa(2) the citation.
    PictureBox pictAbout{*this, {180, 540, 9012, 4620}};
    ControlArray<Label> lblRizsa;
    CommandButton cmdCopy{pictAbout, "Copy citation to clipboard", {2985, 3900, 3045, 495}};

    // Interval-marking layout.
    PictureBox pictMarking{*this, {180, 540, 9012, 3375}};
    Label lblMarkingTitle{pictMarking, "Marking the intervals on the plots", {360, 360, 8295, 375}};
    Label lblMarking{pictMarking, "", {360, 960, 8295, 1200}};

protected:
    void Form_Load() override;

private:
    void cmdCopy_Click();
};

}  // namespace tarvik
