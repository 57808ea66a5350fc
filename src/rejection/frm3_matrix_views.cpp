// The four views of the matrix. A view rewrites texts only (the corner, the
// names, the data cells); the rejection state lives in the colours and
// survives every view. A change of family (count rates or ratios) clears the
// marks of the Show tests, which belong to one family.

#include "core/store/data_store.h"
#include "rejection/frm3_matrix.h"

namespace tarvik {

namespace {

struct ViewLayout {
    MatrixView view;
    const char* mode;
    const char* frame_caption;
    const char* corner;
    double name_col, data_cols;
};

constexpr ViewLayout kViews[] = {
    {MatrixView::Cps, "cps", "CPS  (raw data)", "CPS / Average", 1550, 600},
    {MatrixView::CpsSD, "cps", "CPS  (raw data)", "S. D.", 800, 400},
    {MatrixView::Ratio, "iis", "Isotope / Internal Standard  (with blank correction)", "Isot./I.S.", 800, 800},
    {MatrixView::RatioSD, "iis", "Isotope / Internal Standard  (with blank correction)", "S. D.", 800, 400},
};

const ViewLayout& layout_of(MatrixView view) {
    for (const ViewLayout& layout : kViews)
        if (layout.view == view) return layout;
    return kViews[0];
}

}  // namespace

void frm3_Matrix::optCPS_Click() { show_view(MatrixView::Cps); }
void frm3_Matrix::optCpsSD_Click() { show_view(MatrixView::CpsSD); }
void frm3_Matrix::optIIS_Click() { show_view(MatrixView::Ratio); }
void frm3_Matrix::optIisSD_Click() { show_view(MatrixView::RatioSD); }

MatrixFamily frm3_Matrix::shown_family() const {
    return optIIS.value() || optIisSD.value() ? MatrixFamily::Ratio : MatrixFamily::Cps;
}

void frm3_Matrix::show_view(MatrixView view) {
    DataStore& s = store();
    const ViewLayout& layout = layout_of(view);
    if (s.Matrix_Mode != layout.mode) Fill_Matrix_Grid();
    s.Matrix_Mode = layout.mode;
    Frame2.set_caption(layout.frame_caption);
    set_column_widths(layout.name_col, layout.data_cols);

    FlexGrid& grid = MSHFlexGrid1;
    grid.set_text_matrix(0, 0, layout.corner);
    for (int i = 1; i <= s.Num_Iso; ++i) {
        grid.set_row(i);
        grid.set_col(0);
        if (view != MatrixView::Ratio) grid.set_cell_alignment(kAlignLeftTop);
        grid.set_text(matrix_name_text(view, s, i));
        // The count rates of an isotope without a blank value are not
        // written: its cells keep what the view before showed.
        const bool keeps_texts = view == MatrixView::Cps && s.Process_Data_File == 1 && !s.Blank_Mean[i];
        if (!keeps_texts) row_views_[static_cast<std::size_t>(i)] = view;
    }
    grid.data_texts_changed();
    grid.set_widest_data_texts(matrix_widest_texts(view, MatrixValues(s, family_of(view))));
}

void frm3_Matrix::Fill_Matrix_Grid() {
    clear_marks(cells_);
    green_standard_rows(0);
    chkShowMinMax.set_enabled(true);
    chkShowMinMax.set_value(0);
    pictMinMax.set_visible(false);
    chkShowGrubbs.set_value(0);
    chkShowGrubbs.set_enabled(store().Sel_Count <= 100);
    pictGrubbs.clear_picture();
    chkShowStDev.set_enabled(true);
    chkShowStDev.set_value(0);
    pictStDev.set_visible(false);
}

}  // namespace tarvik
