#pragma once
// The internal-standard settings dialog of the trace-element mode: the
// sources of the data, the internal standards by mass ranges or on the
// periodic table, the plots of Step 2, the preferred analyte ratios, the
// outlier tests of Step 3, the output of Step 4 and a comment. Several
// values also go to the working variables of the run. Closed by any button
// or its close box, it returns to the window that opened it (Return_Tag).

#include <array>

#include "forms/text_area.h"
#include "settings/internal_standard_group.h"
#include "settings/preferred_ratio_rows.h"
#include "settings/settings_dialog.h"

namespace tarvik {

class frm_SetIS : public SettingsDialog, public InternalStandardGroup, public PreferredRatioRows {
public:
    explicit frm_SetIS(Program& program);

    // Column headings: "Basic settings", "Plotting options", "Internal
    // Standard(s)", "Tests and rejection of outliers", "Output".
    ControlArray<Label> lblHead;

    // Basic settings.
    Frame fraData;
    OptionGroup optCPSinData;
    Frame fraBlank;
    OptionGroup optBLK_IS;
    Frame fraSTC;
    TextBox txtSTCpath;
    CommandButton cmdBrowSTC;
    Frame fraSTM;
    TextBox txtSTMpath;
    CommandButton cmdBrowSTM;
    Frame fraDwell;
    OptionGroup optDWE;
    TextBox txtDWEtime;
    Label lblMsec;
    TextBox txtDwePath;
    CommandButton cmdBrowDwe;
    Label lblAbbr;
    TextBox txtAbbrSTD;

    // Plotting options.
    CheckBox chkHorizLines;
    Frame fraLin;
    OptionGroup optLin;
    Frame fraResultPlot;
    OptionGroup optResultPlot;
    CheckBox chkFormerSel;

    // Tests and rejection of outliers.
    CheckBox chkTestBlank;
    Frame fraTable;
    OptionGroup optTable;
    Frame fraOutliers;
    OptionButton optShowMiMa, optMiMa, optShowGrubbs, optGrubbs, optShowStDev, optStDev;
    TextBox txtSD;
    Label lblSD;

    // Output.
    Frame fraMean;
    OptionGroup optMean;
    Frame fraOneLine;
    OptionGroup optOneLine;
    Frame fraLinesTables;
    OptionGroup optLinesTables;
    Label lblComments;
    TextArea txtComments;
    CommandButton cmdCancel, cmdApply, cmdSaveAs;

    void Take_New_Values_IS() { Take_New_Values(); }

    void optDWE_Click(int Index);
    void optResultPlot_Click(int Index);
    void optCPSinData_MouseUp(int Index);
    void comboRatio_Click(int Index);
    void cmdBrowSTC_Click();
    void cmdBrowSTM_Click();
    void cmdBrowDwe_Click();
    void cmdShow_Click();

    // The internal-standard rows.
    void opt1IS_Click();
    void opt2IS_Click();
    void opt3IS_Click();
    void optPeriod_Click(int Index);
    void txtMass2_Change();
    void txtMass3_Change();
    void txtMass2_LostFocus();
    void txtMass3_LostFocus();

protected:
    void Form_Load() override;
    void Form_Unload() override;
    bool take_values() override;

private:
    std::array<OptionButton*, 6> outlier_options();
    void browse(TextBox& path_box, const char* filter);

    // Internal-standard rows.
    void connect_internal_standard_rows();
    void load_internal_standard_rows();
    bool refuse_internal_standard_rows();
    void take_internal_standard_rows();
    int standards_in_use();
    void enable_rows(int count);
    void show_upper_boundaries();
    // A boundary box left below its limit: the message, and the focus back.
    void check_boundary_box(TextBox& box, const std::optional<std::string>& refusal);

    bool checking_boundary_ = false;
};

}  // namespace tarvik
