#pragma once
// "Defaults for the U/Pb data reduction": the defaults of the U-Pb road in
// four columns, with the natural Hg and common-lead ratios, the correction
// switches and the "Standards" frame, the editor of the reference standards.
// The editor stores at once: a record box on leaving it, a new standard on
// OK; only the preferred standard waits for "Apply" or "Save As".

#include <optional>

#include "forms/picture_box.h"
#include "settings/defaults_dialog.h"

namespace tarvik {

class frm_SetUP : public DefaultsDialog {
public:
    explicit frm_SetUP(Program& program);

    // Column 1: the ratio boxes with their captions.
    Label lblHg8_4, lblHg9_4, lblHg0_4, lblHg1_4, lblHg2_4, lblPb6_4, lblPb7_4, lblPb8_4, lblU8_5;
    TextBox txtHg8_4, txtHg9_4, txtHg0_4, txtHg1_4, txtHg2_4, txtPb6_4, txtPb7_4, txtPb8_4, txtU8_5;
    // Column 2.
    CheckBox chkHgCorr1;
    CheckBox chkU235calc;

    // Column 3: the "Standards" frame.
    Frame fraStd;
    Label lblStd;
    ComboBox comboStd;
    Label lblStdAbbr;
    // txtStd(0) the abbreviation, txtStd(1..8) the values, txtStdEr(1..8) their errors.
    ControlArray<Label> lblStdField;
    ControlArray<TextBox> txtStd;
    ControlArray<Label> lblStdPm;
    ControlArray<TextBox> txtStdEr;
    CommandButton cmdNewSTD;
    PictureBox pictNewSTD;
    Label lblNewSTD;
    TextBox txtNewSTD;
    CommandButton cmdCancelNewStd;
    CommandButton cmdOKnewSTD;

    void Take_New_Values() { DefaultsDialog::Take_New_Values(); }

    void comboStd_Click();
    void comboStd_KeyDown();
    void txtStd_LostFocus(int Index);
    void txtStdEr_LostFocus(int Index);
    void cmdNewSTD_Click();
    void cmdCancelNewStd_Click();
    void cmdOKnewSTD_Click();

protected:
    void Form_Load() override;
    bool take_values() override;

private:
    void lay_out_standards_frame();
    void fill_standard_list();
    // Shows the record of list position `position`, or empty boxes for none.
    void show_standard(std::optional<int> position);
    // A record box left: a refused value keeps the focus; else the record is
    // stored. `held` is what a number box stands for in the store; none for
    // the abbreviation, which is not tested.
    bool record_box_left(TextBox& box, const Value* held);
    // Number box i (1..8) of the record shown, a value or an error, as held in
    // the store; an empty value while no standard is shown.
    const Value& held_in_record(int i, bool error);
    // Every box of the record shown before the list changes to another standard.
    bool record_boxes_pass();
    void store_shown_record();
    void set_new_standard_panel(bool open);

    std::optional<int> shown_standard_;
    bool checking_ = false;
    bool restoring_list_ = false;
};

}  // namespace tarvik
