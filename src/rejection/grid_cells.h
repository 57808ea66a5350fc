#pragma once
// The colours of the rejection grid's cells as the tests of the matrix read
// and paint them.

#include "core/rejection/matrix_cells.h"
#include "forms/flex_grid.h"

namespace tarvik {

class GridCells final : public MatrixCells {
public:
    explicit GridCells(FlexGrid& grid) : grid_(grid) {}

    int rows() const override { return grid_.rows(); }
    int cols() const override { return grid_.cols(); }
    Rgb back(int row, int col) const override {
        current(row, col);
        return grid_.cell_back_colour();
    }
    Rgb fore(int row, int col) const override {
        current(row, col);
        return grid_.cell_fore_colour();
    }
    void set_back(int row, int col, Rgb colour) override {
        current(row, col);
        grid_.set_cell_back_colour(colour);
    }
    void set_fore(int row, int col, Rgb colour) override {
        current(row, col);
        grid_.set_cell_fore_colour(colour);
    }

private:
    void current(int row, int col) const {
        grid_.set_row(row);
        grid_.set_col(col);
    }

    FlexGrid& grid_;
};

}  // namespace tarvik
