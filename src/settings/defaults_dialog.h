#pragma once
// What the U-Pb and the DROM defaults dialogs share: their controls in four
// columns under the titles "Basic settings, constants and display",
// "Selection refinement", "Corrections and calculation of ratios" and
// "Output", the mineral abbreviation editor, the ratio-forming options and
// the buttons. Each dialog adds its own controls; the U-Pb dialog's ratio
// boxes push the lower part of the first column down.

#include <vector>

#include "forms/check_box.h"
#include "forms/combo_box.h"
#include "forms/command_button.h"
#include "forms/control_array.h"
#include "forms/frame.h"
#include "forms/label.h"
#include "forms/option_button.h"
#include "forms/shape.h"
#include "forms/text_area.h"
#include "forms/text_box.h"
#include "settings/settings_dialog.h"

namespace tarvik {

class DefaultsDialog : public SettingsDialog {
public:
    // Column titles 1..4.
    ControlArray<Label> lblColumn;

    // Column 1.
    Label lblMineral;
    ComboBox comboMineral;
    TextBox txtMineral;
    Label lblEnterHint;
    Label lblAbbrSTD;
    TextBox txtAbbrSTD;
    Frame fraXY;
    OptionGroup optConcordia;
    Label lblShowOnPlots;
    Frame fraLin;
    OptionGroup optLin;
    CheckBox chk68, chk75, chk82, chkUTh, chkPbPb, chk_LinReg;
    Label lblDwell;
    // Dwell boxes txtDwe1..txtDwe7 with their isotope labels.
    ControlArray<Label> lblDwe;
    ControlArray<TextBox> txtDwe;

    // Column 2.
    Label lblZizz;
    TextBox txtZizzRange;
    ComboBox comboBzz;
    Label lblBzzPlot;
    ComboBox comboBzzPlot;
    Label lblBzzMethod;
    ComboBox comboBzzMethod;
    CheckBox chkBzzPrompt_UP;
    Frame fraOutlier;
    CheckBox chkShowOL;
    Label lblTestBased;
    // The colour of each tested ratio, 1..5.
    ControlArray<Shape> shpOL;
    CheckBox chkOL68, chkOL75, chkOL82, chkOLUTh, chkOLPbPb;
    Frame fraRejection;
    Label lblOL_SD;
    TextBox txtOL_SD;
    Label lblSD;

    // Column 3, lower part.
    Frame fraAverage;
    OptionGroup optAverage;
    Frame fraMean;
    OptionGroup optMean;
    Frame fraTzero;
    OptionGroup optTzero;
    TextBox txtDelay;
    Label lblDelay;
    CheckBox chkPbAver;

    // Column 4.
    Frame fraErr;
    ComboBox comboErr;
    Label lblTimes;
    OptionGroup optErr;
    Frame fraPasteDat;
    OptionGroup optPasteDat;
    Label lblComments;
    TextArea txtComments;
    CommandButton cmdCancel, cmdApply, cmdSaveAs;

    // Layout of the four columns, in twips; index 1..4.
    static constexpr double kColumnLeft[5] = {0, 120, 5100, 9180, 13740};
    static constexpr double kColumnWidth[5] = {0, 4860, 3960, 4440, 4680};
    // The part of the third column above the ratio-forming frames.
    static constexpr double kColumn3Top = 480;
    static constexpr double kColumn3Bottom = 5295;

    void comboMineral_Click();
    void txtMineral_KeyDown();
    void txtMineral_KeyPress(int& key_ascii);
    void optAverage_Click(int Index);

protected:
    // lower_column1_top: where "X-Y plot" begins in the first column.
    DefaultsDialog(Program& program, const std::string& caption, double lower_column1_top,
                   std::vector<ControlRow> table);

    // The lists and the table's controls from the store.
    void load_shared_controls();
    // The table's values back, after the dwell boxes passed; false when refused.
    bool take_shared_controls();

private:
    void bind_shared_controls();
    bool refuse_refinement_range();

    // The diagram that data without U235 impose, shown and not chosen by
    // the user: Apply and Save As keep the stored one.
    bool concordia_imposed_ = false;
    bool refinement_diagram_imposed_ = false;
};

}  // namespace tarvik
