/*
 * Builds and loads the Step 3 rejection matrix window. The constructor creates the labels, fonts,
 * colours, legend boxes and help items, and binds each control's event to its handler member.
 * Form_Load reads the store in a fixed order: it enables views and tests by processing mode and
 * slice count, and sizes the window. It fills the Grubbs list and computes averages with
 * Calc_Aver_Conc before filling the grid in the CPS view. Only then does it apply the saved view
 * and default tests, with loading_ true throughout. The grid asks data_text for each cell, which
 * uses the view recorded per row in row_views_.
 */
#include "rejection/frm3_matrix.h"

#include "common/program_documents.h"
#include "core/base/deviation_factor.h"
#include "core/base/ui.h"
#include "core/calc/selection_stats.h"
#include "core/rejection/grubbs_levels.h"
#include "core/rejection/grubbs_rejection.h"
#include "core/store/data_store.h"
#include "forms/form_manager.h"

namespace tarvik {

namespace {

// Client heights: the whole window, and without the profile panel (its top
// edge lies at 6720) while a reference file is made.
constexpr double kClientWidth = 13545;
constexpr double kFullClientHeight = 8535;
constexpr double kShortClientHeight = 6630;

// The design's font, MS Sans Serif 8, is as wide as the desktop's sans
// serif at 7 points: the captions fit their places, the grid six digits into
// a column of 600 twips.
constexpr double kFontSize = 7;

// Index in hlp3 of the "Grubbs test" item; hlp3_Click opens a document for this index only.
constexpr int kGrubbsHelpItem = 6;
constexpr const char* kLevelTypedMessage =
    "You can not type directly the percent of probability here. Select from the roll-down list.";

}  // namespace

frm3_Matrix::frm3_Matrix(Program& program) : Form(program) {
    set_caption("TARVIK  -  Step 3: Rejection Matrix");
    set_client_size(kClientWidth, kFullClientHeight);
    set_font_size(kFontSize);

    lblRizsa.add(0, *this, "File:", TwipRect{120, 120, 372, 252});
    lblRizsa.add(8, *this, "Selected time slices:", TwipRect{120, 600, 972, 492});
    lblRizsa.add(9, *this, "Isotopes:", TwipRect{120, 1320, 972, 252});
    Label& heading = lblRizsa.add(7, *this, "Test / rejection of outliers", TwipRect{3360, 0, 3555, 360});
    // The heading, both frames and the profile's instruction are bold at the same size as the
    // rest.
    for (Control* bold : std::initializer_list<Control*>{&heading, &Frame1, &Frame2, &lblWhatToDo}) {
        bold->set_font_size(kFontSize);
        bold->set_font_bold(true);
    }
    // Auto-sized so that the blank-padded captions set in Form_Load decide their widths.
    for (Label* sized : {&lblmicsoda, &lblTimePoints, &lblIsotopes}) sized->set_auto_size(true);
    // Hidden, though its click is still bound to ending the program.
    cmdCancel.set_visible(false);
    cmdReset.set_enabled(false);
    // Matches the CPS texts that fill_grid writes.
    optCPS.set_value(true);
    Picture4.set_border(true);
    Picture2.set_border(true);
    lay_out_legends();

    Picture1.set_border(false);
    lblIzotop.set_alignment(TextAlignment::Center);
    Label1.set_alignment(TextAlignment::Center);
    lblWhatToDo.set_fore_colour({224, 224, 224});
    lblWhatToDo.set_back_colour({255, 255, 255});
    pict1.set_back_colour({255, 255, 255});
    for (Label* guide : {&lbl1s, &lbl_1s}) {
        guide->set_fore_colour(palette_colour(8));
        guide->set_back_colour({255, 255, 255});
        guide->set_visible(false);
    }

    hlp3.add(5, hlpHarom, "How to reject, how many and why?");
    // Item 5 is hidden and disabled, so only item 6 can reach hlp3_Click.
    hlp3(5).set_visible(false);
    hlp3(5).set_enabled(false);
    hlp3.add(6, hlpHarom, "Grubbs test");
    wire_events();
}

void frm3_Matrix::lay_out_legends() {
    struct Entry {
        PictureBox& legend;
        double left;
        Rgb colour;
        const char* caption;
    };
    // Six entries, numbered k = 0..5: Shape1(k) and lblRizsa(k + 1). For example, "3x" is k = 4, a
    // box at 1380 and its caption, lblRizsa(5), at 1740.
    const Entry entries[] = {
        {pictMinMax, 60, palette_colour(11), "min."},   {pictMinMax, 960, palette_colour(13), "max."},
        {pictStDev, 60, palette_colour(15), "1x"},      {pictStDev, 720, palette_colour(14), "2x"},
        {pictStDev, 1380, palette_colour(12), "3x"},    {pictStDev, 2040, palette_colour(13), "4x"},
    };
    int k = 0;
    for (const Entry& e : entries) {
        Shape& box = Shape1.add(k, e.legend, TwipRect{e.left, 120, 300, 240}, ShapeKind::Rectangle);
        box.set_fill_colour(e.colour);
        // The caption starts 360 twips right of the box's left edge; the box is 300 wide, which
        // leaves a 60-twip gap.
        lblRizsa.add(k + 1, e.legend, e.caption, TwipRect{e.left + 360, 120, 420, 240});
        ++k;
    }
    pictMinMax.set_visible(false);
    pictStDev.set_visible(false);
}

void frm3_Matrix::wire_events() {
    optCPS.on_click = [this] { optCPS_Click(); };
    optCpsSD.on_click = [this] { optCpsSD_Click(); };
    optIIS.on_click = [this] { optIIS_Click(); };
    optIisSD.on_click = [this] { optIisSD_Click(); };
    chkMinMax.on_click = [this] { chkMinMax_Click(); };
    chkShowMinMax.on_click = [this] { chkShowMinMax_Click(); };
    chkStDev.on_click = [this] { chkStDev_Click(); };
    chkShowStDev.on_click = [this] { chkShowStDev_Click(); };
    chkGrubbs.on_click = [this] { chkGrubbs_Click(); };
    chkShowGrubbs.on_click = [this] { chkShowGrubbs_Click(); };
    // The mouse event's details are not passed on; the handler reads the grid's state itself.
    MSHFlexGrid1.on_mouse_down = [this](const MouseEvent&) { MSHFlexGrid1_MouseDown(); };
    cmdReset.on_click = [this] { cmdReset_Click(); };
    cmdNext.on_click = [this] { cmdNext_Click(); };
    cmdBack.on_click = [this] { cmdBack_Click(); };
    cmdCancel.on_click = [this] { forms().end_program(); };
    // The handler receives the key code by reference and sets it to 0, so no typed key reaches the
    // list.
    comboProc.on_key_down = [this](int& key_code, int) { comboProc_KeyDown(key_code); };
    hlp3.on(&MenuItem::on_click, [this](int index) { hlp3_Click(index); });
}

void frm3_Matrix::Form_Load() {
    DataStore& s = store();
    const bool processing = s.Process_Data_File == 1;
    loading_ = true;
    // The three views other than CPS need the sample-processing mode.
    set_enabled({&optCpsSD, &optIIS, &optIisSD}, processing);
    set_client_size(kClientWidth, processing ? kFullClientHeight : kShortClientHeight);
    // The shorter window cuts the profile panel off whole.
    Picture1.set_visible(processing);
    txtSD.set_text(s.setSD_IS.text());
    // Only a factor that rejection_factor accepts is remembered; otherwise the one in force is
    // unchanged.
    if (rejection_factor(txtSD.text())) sd_factor_in_force_ = txtSD.text();
    // An STM file takes precedence when both file flags are set.
    cmdNext.set_caption(s.Create_STM_File == 1   ? "Save STM file"
                        : s.Create_BLK_File == 1 ? "Save BLK file"
                                                 : "Next Step");
    s.Matrix_Mode = "cps";
    lblmicsoda.set_caption("  " + s.Data_File + "  ");
    lblTimePoints.set_caption("  " + std::to_string(s.Sel_Count) + "  ");
    lblIsotopes.set_caption("  " + std::to_string(s.Num_Iso) + "  ");

    // Min/Max and S.D. need at least 4 selected slices; Grubbs also needs at most 100.
    const bool tests = s.Sel_Count >= 4;
    set_enabled({&chkShowMinMax, &chkMinMax, &chkShowStDev, &chkStDev}, tests);
    set_enabled({&chkShowGrubbs, &chkGrubbs}, grubbs_available());
    for (const std::string& item : grubbs_level_items(s.Sel_Count)) comboProc.add_item(item);
    // The stored level is adjusted to the slice count before the list shows it.
    s.Grubbs_Prob = adjusted_grubbs_prob(s.Grubbs_Prob, s.Sel_Count);
    comboProc.set_text(s.Grubbs_Prob);

    // The averages must exist before fill_grid writes the texts that include them.
    Calc_Aver_Conc(s, ui());
    fill_grid();
    // Any other view setting keeps the CPS view.
    const double view = s.setDataTable.num();
    if (view == 1.0) optCpsSD.set_value(true);
    if (view == 2.0) optIIS.set_value(true);
    if (view == 3.0) optIisSD.set_value(true);
    // Defaults apply only when the tests are enabled; otherwise the saved settings are ignored.
    if (tests) apply_default_tests();
    loading_ = false;
}

void frm3_Matrix::set_enabled(std::initializer_list<Control*> controls, bool enabled) {
    for (Control* control : controls) control->set_enabled(enabled);
}

bool frm3_Matrix::grubbs_available() const { return store().Sel_Count >= 4 && store().Sel_Count <= 100; }

void frm3_Matrix::fill_grid() {
    const DataStore& s = store();
    FlexGrid& grid = MSHFlexGrid1;
    // One header row plus one row per isotope; one name column plus one column per selected slice.
    grid.set_rows(s.Num_Iso + 1);
    grid.set_cols(s.Sel_Count + 1);
    // The name column is 1550 twips and each data column 600; the name width is also kept in the
    // store.
    set_column_widths(1550, 600);
    for (int i = 1; i <= s.Num_Iso; ++i) {
        grid.set_row(i);
        grid.set_col(0);
        grid.set_cell_alignment(kAlignLeftTop);
        grid.set_text(matrix_name_text(MatrixView::Cps, s, i));
    }
    // Rows of the standards are coloured from column 0 only in sample-processing mode.
    if (s.Process_Data_File == 1) green_standard_rows(0);
    grid.set_text_matrix(0, 0, "CPS / Average");
    grid.set_row(0);
    for (int k = 1; k <= s.Sel_Count; ++k) {
        grid.set_col(k);
        grid.set_cell_alignment(kAlignCenterTop);
        // Headers count from Sel_Start, or 1 while it is unset: with Sel_Start 12, columns 1..3
        // read t12, t13 and t14.
        grid.set_text("t" + std::to_string(s.Sel_Start.value_or(1) + k - 1));
    }
    // Sample mode: an isotope without a blank value has nothing to show.
    row_views_.assign(static_cast<std::size_t>(s.Num_Iso) + 1, MatrixView::Cps);
    // In sample mode a row without a blank mean gets the None view.
    for (int i = 1; i <= s.Num_Iso; ++i)
        if (s.Process_Data_File == 1 && !s.Blank_Mean[i]) row_views_[static_cast<std::size_t>(i)] = MatrixView::None;
    // Cell texts are not stored; the grid calls back per cell, so a change in row_views_ changes
    // what it shows.
    grid.set_data_texts([this](int row, int col) { return data_text(row, col); });
    // The widest texts come from the CPS values.
    grid.set_widest_data_texts(matrix_widest_texts(MatrixView::Cps, MatrixValues(s, MatrixFamily::Cps)));
}

std::string frm3_Matrix::data_text(int row, int col) const {
    const MatrixView view = row_view(row);
    // The value family follows the row's own view, so rows written by different views read
    // different data.
    const MatrixValues family(store(), family_of(view));
    return matrix_cell_text(view, family, family.slice_of(col), row);
}

void frm3_Matrix::set_column_widths(double name_col, double data_cols) {
    // Col0_Width in the store is kept equal to the grid's name column.
    store().Col0_Width = name_col;
    MSHFlexGrid1.set_col_width(0, name_col);
    MSHFlexGrid1.set_data_col_widths(data_cols);
}

void frm3_Matrix::green_standard_rows(int first_col) {
    // Repaints the standards' cells from first_col through column Sel_Count.
    repaint_standard_rows(cells_, MatrixValues(store(), MatrixFamily::Cps).standards(), first_col,
                          store().Sel_Count);
}

void frm3_Matrix::apply_default_tests() {
    const DataStore& s = store();
    if (s.setShowMinMax.num() == 1.0) chkShowMinMax.set_value(1);
    if (s.setRejMinMax.num() == 1.0) chkMinMax.set_value(1);
    // Showing Grubbs allows up to 100 slices, but default rejection only up to 99.
    if (s.setShowGrubbs.num() == 1.0 && s.Sel_Count <= 100) chkShowGrubbs.set_value(1);
    if (s.setRejGrubbs.num() == 1.0 && s.Sel_Count <= 99) apply_default_grubbs();
    if (s.setShowSD.num() == 1.0) chkShowStDev.set_value(1);
    // A factor that is not positive is refused by the tick itself.
    if (s.setRejSD.num() == 1.0) chkStDev.set_value(1);
}

// The tick rejects at the listed level, a second pass at 5 %: the looser of
// the two stands, and the list and Grubbs_Prob name it.
void frm3_Matrix::apply_default_grubbs() {
    chkGrubbs.set_value(1);
    DataStore& s = store();
    const std::string standing = looser_grubbs_level(s.Grubbs_Prob, " 5");
    // When the listed level is already the looser one, the tick's own rejection stands and nothing
    // more is done.
    if (standing == s.Grubbs_Prob) return;
    // A second pass over the values of the family now shown, at the looser level, marking into
    // cells_.
    grubbs_reject(values(), cells_, standing);
    s.Grubbs_Prob = standing;
    comboProc.set_text(standing);
}

void frm3_Matrix::take_grubbs_level() {
    // An empty list (too few or too many slices) has no level to take.
    if (comboProc.list_index() >= 0) store().Grubbs_Prob = comboProc.text();
}

void frm3_Matrix::comboProc_KeyDown(int& key_code) {
    show_warning(ui(), kLevelTypedMessage);
    key_code = 0;  // the list is chosen from with the mouse only
}

void frm3_Matrix::hlp3_Click(int index) {
    if (index == kGrubbsHelpItem) open_program_document(store(), ui(), "tvk-grubbs.pdf");
}

}  // namespace tarvik
