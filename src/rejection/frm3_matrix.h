#pragma once
// Step 3 of the trace-element road, "TARVIK  -  Step 3: Rejection Matrix":
// the blank-corrected signal of every isotope (rows) in every selected slice
// (columns), four views of it, the Min/Max, S.D. and Grubbs tests, rejection
// by hand and the profile of an isotope; Next hands the accepted values to
// the concentrations (Step 4) or to a new reference file, Back returns to
// Step 2. While the window is open the rejection state lives only in the
// cells' colours (core/rejection/matrix_cells.h).

#include <initializer_list>
#include <string>
#include <vector>

#include "core/rejection/matrix_texts.h"
#include "forms/check_box.h"
#include "forms/combo_box.h"
#include "forms/command_button.h"
#include "forms/control_array.h"
#include "forms/flex_grid.h"
#include "forms/form.h"
#include "forms/frame.h"
#include "forms/label.h"
#include "forms/line_control.h"
#include "forms/menu.h"
#include "forms/option_button.h"
#include "forms/picture_box.h"
#include "forms/shape.h"
#include "forms/text_box.h"
#include "rejection/grid_cells.h"

namespace tarvik {

class frm3_Matrix : public Form {
public:
    explicit frm3_Matrix(Program& program);

    // "File:" (0), the heading (7), "Selected time slices:" (8), "Isotopes:"
    // (9), and the legend captions "min.", "max." (1, 2), "1x".."4x" (3..6).
    ControlArray<Label> lblRizsa;
    Label lblmicsoda{*this, "", {480, 120, 0, 0}};
    Label lblTimePoints{*this, "", {120, 1040, 0, 0}};
    Label lblIsotopes{*this, "", {120, 1560, 0, 0}};
    Frame Frame2{*this, "CPS  (raw data)", {1200, 480, 7812, 1335}};
    Frame Frame1{*this, "Data in the table", {9120, 720, 4335, 1032}};
    CommandButton cmdCancel{*this, "Exit", {9240, 240, 492, 252}};
    // 360 twips left of the design, for "Save STM file" on one line in a wider Next.
    CommandButton cmdBack{*this, "Back", {9480, 120, 732, 492}};
    CommandButton cmdReset{*this, "Reset All Rejection", {10320, 120, 1692, 495}};
    CommandButton cmdNext{*this, "Next Step", {12120, 120, 1332, 495}};
    FlexGrid MSHFlexGrid1{*this, {120, 1920, 13332, 4692}};
    // 30 twips narrower than designed, to end at the window's edge; its plot ends before.
    PictureBox Picture1{*this, {120, 6720, 13425, 1815}};

    // The tests, in Frame2. Picture4 and Picture2 are the empty boxes seen
    // while the Min/Max and S.D. legends are hidden.
    CheckBox chkShowMinMax{Frame2, "Show min., max.", {120, 240, 1815, 255}};
    PictureBox Picture4{Frame2, {120, 480, 1815, 495}};
    PictureBox pictMinMax{Frame2, {120, 480, 1812, 492}};
    CheckBox chkMinMax{Frame2, "Reject min., max.", {120, 960, 1812, 252}};
    CheckBox chkShowGrubbs{Frame2, "Show Grubbs test", {2160, 240, 2535, 255}};
    PictureBox pictGrubbs{Frame2, {2160, 480, 2652, 492}};
    // The level list and "%" sit 60 twips further right than designed, for
    // the whole caption of chkGrubbs.
    CheckBox chkGrubbs{Frame2, "Reject if  P(g)  <", {2160, 960, 1500, 252}};
    ComboBox comboProc{Frame2, {3660, 960, 612, 288}, ComboStyle::DropdownList};
    Label Label3{Frame2, "%", {4380, 996, 372, 252}};
    CheckBox chkShowStDev{Frame2, "Show relative standard deviation", {5040, 240, 2652, 255}};
    PictureBox Picture2{Frame2, {5040, 480, 2652, 495}};
    PictureBox pictStDev{Frame2, {5040, 480, 2652, 492}};
    CheckBox chkStDev{Frame2, "Reject if deviation  >", {5040, 960, 1812, 252}};
    TextBox txtSD{Frame2, "", {6840, 960, 372, 288}};
    Label Label2{Frame2, "s.d.", {7320, 984, 372, 252}};
    LineControl Line2{Frame2, 2040, 240, 2040, 1200};
    LineControl Line1{Frame2, 4920, 240, 4920, 1200};
    ControlArray<Shape> Shape1;  // the legend boxes of pictMinMax (0, 1) and pictStDev (2..5)

    // The views, in Frame1.
    OptionButton optCPS{Frame1, "CPS (blank corr.)", {120, 240, 1575, 252}};
    OptionButton optCpsSD{Frame1, "Relative Std. Dev. (CPS)", {120, 480, 1815, 495}};
    OptionButton optIIS{Frame1, "Isotope / Internal Standard", {1920, 240, 2295, 255}};
    OptionButton optIisSD{Frame1, "Relative Std. Deviation  (Isotope / Internal Standard)", {1920, 480, 2295, 495}};

    // The profile panel.
    PictureBox pict1{Picture1, {2160, 0, 11172, 1695}};
    Label lblWhatToDo{pict1, "Click the name of the isotopes to plot the normalised trend here", {120, 600, 9852, 492}};
    // Wider than designed, for "-1s" in the desktop's font.
    Label lbl1s{pict1, "1s", {10920, 120, 240, 192}};
    Label lbl_1s{pict1, "-1s", {10920, 360, 240, 192}};
    Label lblIzotop{Picture1, "Isotope / Internal Standard", {0, 120, 2040, 216}};
    Label Label1{Picture1, "First half / Second half:", {0, 480, 2052, 252}};
    Label lblFirstSec{Picture1, "", {720, 840, 612, 252}};

    Menu hlpHarom{*this, "Help"};
    ControlArray<MenuItem> hlp3;  // 5 hidden, 6 "Grubbs test"

    // The views (the option buttons' clicks).
    void optCPS_Click();
    void optCpsSD_Click();
    void optIIS_Click();
    void optIisSD_Click();
    // Clears the marks of the Show tests and unticks them; rejections stay.
    void Fill_Matrix_Grid();

    // The tests (the check boxes' clicks).
    void chkMinMax_Click();
    void chkShowMinMax_Click();
    void chkStDev_Click();
    void chkShowStDev_Click();
    void chkGrubbs_Click();
    void chkShowGrubbs_Click();

    // Rejection by hand and the profile of an isotope.
    void MSHFlexGrid1_MouseDown();
    void cmdReset_Click();
    void Draw_Profile();

    // The way out.
    void cmdNext_Click();
    void cmdBack_Click();

    void comboProc_KeyDown(int& key_code);
    void hlp3_Click(int index);

    // The view that wrote the texts of row i (none for a row no view wrote).
    MatrixView row_view(int i) const { return row_views_[static_cast<std::size_t>(i)]; }

protected:
    void Form_Load() override;
    void Form_Resize() override {}

private:
    static void set_enabled(std::initializer_list<Control*> controls, bool enabled);
    void lay_out_legends();
    void wire_events();

    void fill_grid();
    void set_column_widths(double name_col, double data_cols);
    void show_view(MatrixView view);
    std::string data_text(int row, int col) const;
    MatrixFamily shown_family() const;
    MatrixValues values() const { return MatrixValues(store(), shown_family()); }
    void green_standard_rows(int first_col);

    void apply_default_tests();
    void apply_default_grubbs();
    bool grubbs_available() const;
    void take_grubbs_level();
    void show_handover_failure();
    void save_reference_file();

    GridCells cells_{MSHFlexGrid1};
    std::vector<MatrixView> row_views_;
    bool loading_ = false;
    // The s.d. factor a refused one gives way to in txtSD: the setting's, or
    // the last one applied; empty while none was positive.
    std::string sd_factor_in_force_;
};

}  // namespace tarvik
