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
    Rgb back(int row, int col) const override { return grid_.back_colour_at(row, col); }
    Rgb fore(int row, int col) const override { return grid_.fore_colour_at(row, col); }
    void set_back(int row, int col, Rgb colour) override { grid_.set_back_colour_at(row, col, colour); }
    void set_colours(int row, int col, Rgb back, Rgb fore) override { grid_.set_colours_at(row, col, back, fore); }

private:
    FlexGrid& grid_;
};

}  // namespace tarvik
