#pragma once
// Step 4 of the trace-element road, "TARVIK  -  Step 4: Output results": the
// report saved, copied or previewed (each built from the store first, its
// slice tables taken again while unchanged), the quick-results file, and the
// ways out: back to the hidden Step 3, to Step 2 for another interval, to
// Step 1 for another internal standard, standard or data file, or the end of
// the program. Closing the window by its frame goes back to the rejection
// matrix, so that the program never runs on with no window shown.

#include "core/output/report.h"
#include "forms/command_button.h"
#include "forms/control_array.h"
#include "forms/form.h"
#include "forms/label.h"
#include "forms/menu.h"

namespace tarvik {

// The design's MS Sans Serif 8 is as wide as the desktop's sans serif at 7
// points: the font of Step 4 and its preview.
inline constexpr double kOutputFontSize = 7;

class frm4_Output : public Form {
public:
    explicit frm4_Output(Program& program);

    Label Label1{*this, "File:", {120, 0, 300, 192}};
    Label lblKiVagy{*this, "", {480, 0, 0, 0}};

    // The boxes of the groups (1, 3, 4), their headings (0, 7, 10, 8) and the
    // notes under the buttons (9, 6, 5, 2).
    ControlArray<Label> lblRizsa;
    Label Label2{*this, "", {5760, 3240, 2895, 2535}};  // the box of the quick-results group

    CommandButton cmdPreview{*this, "Show results", {360, 960, 2535, 855}};
    CommandButton cmdCopyAll{*this, "Copy results to Clipboard", {3120, 960, 2535, 855}};
    CommandButton cmdSave{*this, "Save as", {5880, 960, 2535, 855}};

    CommandButton cmdBackRej{*this, "Back to Rejection Matrix", {480, 3960, 4692, 492}};
    CommandButton cmdNewSel{*this, "Select an other time interval", {480, 4560, 4692, 492}};
    CommandButton cmdNewIS{*this, "Recalculation with an other internal standard", {480, 5160, 4692, 492}};
    CommandButton cmdNewST{*this, "Recalculation with an other standard", {480, 5760, 4692, 492}};
    CommandButton cmdClose{*this, "Process another data file", {480, 6360, 4692, 495}};

    CommandButton cmdAppQuick{*this, "Append QUICK RESULTS file with average concentrations", {6000, 3720, 2415, 1095}};
    CommandButton cmdExit{*this, "Exit", {6240, 6480, 1935, 495}};

    Menu hlpHelp{*this, "Help"};
    ControlArray<MenuItem> hlp4;  // 4 "Equations (pdf)", 5 "Exported results (pdf)"

    // The report, built into Output_Text before every sink; the preview
    // reads only its first characters (`at_least`).
    void Comp_Output(std::size_t at_least = kWholeReport);
    void cmdSave_Click();
    void cmdCopyAll_Click();
    void cmdPreview_Click();
    void cmdAppQuick_Click();

    void cmdBackRej_Click();
    void cmdNewSel_Click();
    void cmdNewIS_Click();
    void cmdNewST_Click();
    void cmdClose_Click();
    void cmdExit_Click();
    void hlp4_Click(int index);

protected:
    void Form_Load() override;
    void Form_QueryUnload(UnloadMode mode) override;

private:
    void add_box(int index, TwipRect rect);
    void add_heading(int index, const char* caption, TwipRect rect);
    void add_note(int index, const char* caption, TwipRect rect);
    void wire_events();
    // Leaves Step 4 for Step 2 or Step 1 with every slice accepted again;
    // Step 3 is unloaded.
    void start_again(void (Navigator::*show_next)());

    ReportBuilder report_;
};

}  // namespace tarvik
