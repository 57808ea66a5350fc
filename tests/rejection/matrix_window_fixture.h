#pragma once
// Step 3 opened on a store set up as Step 2 leaves it: a loaded measurement
// with its blank values, internal standards and a marked selection. Clicks
// on the grid are real mouse presses on its cells.

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QTableView>
#include <algorithm>
#include <string>
#include <vector>

#include "core/files/stat_tables.h"
#include "forms/forms_fixture.h"
#include "forms/mouse_press.h"
#include "rejection/frm3_matrix.h"

namespace tarvik::testing {

class MatrixWindowTest : public FormsTest {
protected:
    MatrixWindowTest() {
        DataStore& s = *store;
        s.Prog_Dir = TARVIK_PROGRAM_DIR;
        EXPECT_TRUE(Load_Grubbs_Table(s, ui, s.Prog_Dir + "/grubbs.dat"));
        s.Grubbs_Prob = " 5";
        s.setISnum = 1;
        s.setSD_IS = 3;
        for (Value* off : {&s.setShowMinMax, &s.setRejMinMax, &s.setShowGrubbs, &s.setRejGrubbs, &s.setShowSD,
                           &s.setRejSD, &s.setDataTable})
            *off = 0;
    }

    // Isotopes by their values in the selected slices (all as many), with a
    // blank value of 0, selected from slice `first` on; the slices before and
    // the one after the selection (if the data can hold it) hold 1. Column 1 is the internal standard of
    // every column while a data file is processed.
    void measure(const std::vector<std::string>& names, const std::vector<std::vector<double>>& selected,
                 bool processing = true, int first = 3) {
        DataStore& s = *store;
        const int count = static_cast<int>(selected.front().size());
        s.Num_Iso = static_cast<int>(names.size());
        s.Num_Slices = std::min(first + count, kMaxSlices);
        for (int i = 1; i <= s.Num_Iso; ++i) {
            s.Iso_Name[i] = names[static_cast<std::size_t>(i - 1)];
            s.Blank_Mean[i] = 0.0;
            s.Iso_IS[i] = 1;
            for (int t = 1; t <= s.Num_Slices; ++t) {
                const bool selected_slice = t >= first && t < first + count;
                s.Counts(t, i) = selected_slice ? selected[static_cast<std::size_t>(i - 1)][t - first] : 1.0;
            }
        }
        s.Process_Data_File = processing ? 1 : 0;
        s.Create_STM_File = processing ? 0 : 1;
        s.IS_Index1 = 1;
        s.Data_File = "run7.csv";
        s.Sel_Start = first;
        s.Sel_End = first + count - 1;
        s.Sel_Count = count;
    }

    // n slices of a few isotopes with nothing remarkable in them.
    void measure_plain(int n, bool processing = true) {
        std::vector<std::vector<double>> values(3);
        for (int k = 0; k < n; ++k) {
            values[0].push_back(100 + k % 3);
            values[1].push_back(50 + k % 5);
            values[2].push_back(20 + k % 7);
        }
        measure({"Ca43", "Mn55", "U238"}, values, processing);
    }

    frm3_Matrix& open() {
        frm3_Matrix& w = forms.get<frm3_Matrix>();
        w.show();
        settle();
        return w;
    }
    frm3_Matrix& matrix() { return forms.get<frm3_Matrix>(); }

    // A press on cell (row, col): row 0 is the heading of a slice, col 0 an isotope's name.
    void click(int row, int col) {
        FlexGrid& grid = matrix().MSHFlexGrid1;
        auto& view = static_cast<QTableView&>(*grid.widget());
        QWidget* target = view.viewport();
        const QModelIndex cell = view.model()->index(std::max(row, 1) - 1, std::max(col, 1) - 1);
        view.scrollTo(cell);
        settle();
        QPoint at = view.visualRect(cell).center();
        if (row == 0) {
            target = view.horizontalHeader()->viewport();
            at.setY(3);
        } else if (col == 0) {
            target = view.verticalHeader()->viewport();
            at.setX(3);
        }
        testing::press_and_release(target, at, at);
        settle();
    }

    Rgb back(int row, int col) {
        FlexGrid& grid = matrix().MSHFlexGrid1;
        grid.set_row(row);
        grid.set_col(col);
        return grid.cell_back_colour();
    }
    Rgb fore(int row, int col) {
        FlexGrid& grid = matrix().MSHFlexGrid1;
        grid.set_row(row);
        grid.set_col(col);
        return grid.cell_fore_colour();
    }
    std::string text(int row, int col) { return matrix().MSHFlexGrid1.text_matrix(row, col); }
    bool rejected(int row, int col) { return fore(row, col) == cell_colour::kWhite; }
    // Column of slice t.
    int col(int slice) const { return slice - store->Sel_Start.value_or(1) + 1; }
};

}  // namespace tarvik::testing
