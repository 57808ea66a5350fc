#pragma once
// A matrix of isotopes by selected slices for the tests of Step 3's logic:
// the cells' colours in plain arrays, and a store whose selection statistics
// come from Calc_Aver_Conc over given rows of values.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/calc/selection_stats.h"
#include "core/files/stat_tables.h"
#include "core/rejection/matrix_cells.h"
#include "core/support/calc_fixture.h"
#include "forms/scripted_ui.h"

namespace tarvik::testing {

// Colours never set read as white with black text, as in the grid.
class PlainCells final : public MatrixCells {
public:
    PlainCells(int rows, int cols)
        : rows_(rows), cols_(cols), back_(cell_count(), cell_colour::kWhite), fore_(cell_count(), cell_colour::kBlack) {}

    int rows() const override { return rows_; }
    int cols() const override { return cols_; }
    Rgb back(int row, int col) const override { return back_[slot(row, col)]; }
    Rgb fore(int row, int col) const override { return fore_[slot(row, col)]; }
    void set_back(int row, int col, Rgb colour) override { back_[slot(row, col)] = colour; }
    void set_colours(int row, int col, Rgb back, Rgb fore) override {
        back_[slot(row, col)] = back;
        fore_[slot(row, col)] = fore;
    }

private:
    std::size_t cell_count() const { return static_cast<std::size_t>(rows_) * cols_; }
    std::size_t slot(int row, int col) const {
        EXPECT_TRUE(row >= 0 && row < rows_ && col >= 0 && col < cols_) << row << ", " << col;
        return static_cast<std::size_t>(row) * cols_ + col;
    }
    int rows_, cols_;
    std::vector<Rgb> back_, fore_;
};

// Isotopes given by their selected values (one vector each, all as long),
// each with a blank value of 0, selected from slice `first` on; the data
// hold two slices more before the selection and one after it. Column 1 is
// the internal standard of every column while a data file is processed.
inline std::unique_ptr<DataStore> matrix_store(const std::vector<std::string>& names,
                                               const std::vector<std::vector<double>>& selected, bool processing = true,
                                               int first = 3) {
    auto store = new_store();
    const int count = static_cast<int>(selected.front().size());
    std::vector<std::vector<double>> rows(static_cast<std::size_t>(first + count));
    for (int t = 1; t <= first + count; ++t)
        for (const auto& column : selected)
            rows[static_cast<std::size_t>(t - 1)].push_back(t >= first && t < first + count ? column[t - first] : 1.0);
    set_measurement(*store, names, rows);
    store->Process_Data_File = processing ? 1 : 0;
    store->Create_STM_File = processing ? 0 : 1;
    store->setISnum = 1;
    store->IS_Index1 = 1;
    for (int i = 1; i <= store->Num_Iso; ++i) {
        store->Blank_Mean[i] = 0.0;
        store->Iso_IS[i] = 1;
    }
    set_selection(*store, first, first + count - 1);
    return store;
}

inline void compute_statistics(DataStore& store) {
    ScriptedUi ui;
    ASSERT_TRUE(Calc_Aver_Conc(store, ui));
}

inline void load_grubbs_table(DataStore& store) {
    ScriptedUi ui;
    ASSERT_TRUE(Load_Grubbs_Table(store, ui, std::string(TARVIK_PROGRAM_DIR) + "/grubbs.dat"));
}

inline PlainCells cells_for(const DataStore& store) { return PlainCells(store.Num_Iso + 1, store.Sel_Count + 1); }

// 1..9 and 100: mean 14.5, s 30.152.
inline std::vector<double> one_to_nine_and_100() { return {1, 2, 3, 4, 5, 6, 7, 8, 9, 100}; }

}  // namespace tarvik::testing
