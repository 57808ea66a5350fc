#include "output/frm5_preview.h"

#include "common/file_label.h"
#include "core/output/report.h"
#include "core/output/report_preview.h"
#include "core/store/data_store.h"
#include "forms/form_manager.h"
#include "output/frm4_output.h"

namespace tarvik {

frm5_Preview::frm5_Preview(Program& program) : Form(program) {
    set_caption("* * *  TARVIK  -  Export of processed Laser-ICP-MS data");
    set_client_size(13545, 8535);
    set_font_size(kOutputFontSize);
    // The columns keep their widths, so that a long file name or list leaves
    // the results where they belong; numbers still show whole.
    MSHFlexGrid1.set_texts_elided_in_middle(true);
    cmdClose.on_click = [this] { cmdClose_Click(); };
}

void frm5_Preview::Form_Load() {
    const DataStore& s = store();
    FlexGrid& grid = MSHFlexGrid1;
    grid.clear();
    const PreviewSize size = preview_grid_size(s);
    grid.set_rows(size.rows);
    grid.set_cols(size.cols);
    for (int col : {0, 1}) grid.set_col_alignment(col, kAlignRightTop);
    grid.set_data_col_widths(900);
    grid.set_col_width(0, 3000);
    grid.set_col_width(1, 2200);
    scan_preview_cells(s.Output_Text, size, [&grid](const PreviewCell& cell) {
        grid.set_fore_colour_at(cell.row, cell.col, cell.colour);
        grid.set_text_matrix(cell.row, cell.col, std::string(cell.text));
    });
    widen_to_results();
    // The name ends a blank short of the Back button.
    show_file_name(lblKiVagy, s.Data_File, s.Data_File_Path, cmdClose.left() - lblKiVagy.text_gap());
}

void frm5_Preview::widen_to_results() {
    FlexGrid& grid = MSHFlexGrid1;
    const double margin = grid.left();
    const double needed = grid.width_for_columns(kResultFields) + 2 * margin;
    if (needed <= scale_width()) return;
    // The Back button keeps its distance from the right edge.
    const double back_from_right = scale_width() - cmdClose.left();
    set_client_size(needed, scale_height());
    grid.set_width(needed - 2 * margin);
    cmdClose.set_left(needed - back_from_right);
}

void frm5_Preview::cmdClose_Click() {
    forms().get<frm4_Output>().show();
    unload();
}

}  // namespace tarvik
