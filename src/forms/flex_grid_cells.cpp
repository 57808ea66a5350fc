#include "forms/flex_grid_cells.h"

#include <algorithm>
#include <utility>

namespace tarvik {

void FlexGridCells::resize(int rows, int cols) {
    FlexGridCells resized;
    resized.rows_ = rows;
    resized.cols_ = cols;
    resized.arrays_ = CellArrays(static_cast<std::size_t>(rows) * cols);
    const CellArrays& from = arrays_;
    const CellArrays& to = resized.arrays_;
    for (int r = 0; r < std::min(rows, rows_); ++r) {
        for (int c = 0; c < std::min(cols, cols_); ++c) {
            const std::size_t old_slot = slot(r, c);
            const std::size_t new_slot = resized.slot(r, c);
            // Zeros are not copied: a page never written stays untouched.
            if (const std::uint32_t text = from.text_slots()[old_slot]) resized.set_text(r, c, std::move(texts_[text]));
            if (const std::uint32_t back = from.backs()[old_slot]) to.backs()[new_slot] = back;
            if (const std::uint32_t fore = from.fores()[old_slot]) to.fores()[new_slot] = fore;
            if (const std::uint8_t alignment = from.alignments()[old_slot]) to.alignments()[new_slot] = alignment;
        }
    }
    *this = std::move(resized);
}

void FlexGridCells::set_text(int row, int col, std::string text) {
    std::uint32_t& text_slot = arrays_.text_slots()[slot(row, col)];
    if (text_slot != 0) {
        texts_[text_slot] = std::move(text);
    } else if (!text.empty()) {
        text_slot = static_cast<std::uint32_t>(texts_.size());
        texts_.push_back(std::move(text));
        text_cells_.push_back(static_cast<std::uint32_t>(slot(row, col)));
    }
}

void FlexGridCells::clear() {
    arrays_ = CellArrays(static_cast<std::size_t>(rows_) * cols_);
    texts_.resize(1);
    text_cells_.resize(1);
}

}  // namespace tarvik
