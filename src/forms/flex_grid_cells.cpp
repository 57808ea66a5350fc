/*
 * Keeps a grid's cells in three zero-filled blocks plus a pool of texts. make_blocks sizes the
 * blocks for rows_ by cols_. resize builds a fresh object of the new size and copies across each
 * nonzero entry of the part both sizes share. set_text numbers a cell's first nonempty text, and
 * clear starts over at the same size.
 */
#include "forms/flex_grid_cells.h"

#include <algorithm>
#include <utility>

namespace tarvik {

void FlexGridCells::make_blocks() {
    written_ = false;
    heading_row_ = CellArrays(static_cast<std::size_t>(cols_));
    heading_col_ = CellArrays(static_cast<std::size_t>(std::max(rows_ - 1, 0)));
    data_ = CellArrays(static_cast<std::size_t>(std::max(rows_ - 1, 0)) * static_cast<std::size_t>(std::max(cols_ - 1, 0)));
    col_alignments_.assign(static_cast<std::size_t>(cols_), 0);
}

void FlexGridCells::resize(int rows, int cols) {
    FlexGridCells resized;
    resized.rows_ = rows;
    resized.cols_ = cols;
    resized.make_blocks();
    std::copy_n(col_alignments_.begin(), std::min(cols, cols_), resized.col_alignments_.begin());
    // When nothing was written every entry is still zero, so the copy is skipped and no page of
    // the old blocks is read.
    const int copied_rows = written_ ? std::min(rows, rows_) : 0;
    for (int r = 0; r < copied_rows; ++r) {
        for (int c = 0; c < std::min(cols, cols_); ++c) {
            const CellArrays& from = block(r, c);
            const CellArrays& to = resized.block(r, c);
            // Slots are recomputed because the data stride is cols - 1: going from 4 to 5 columns
            // moves cell (2, 3) from slot 1*3+2 = 5 to 1*4+2 = 6.
            const std::size_t old_slot = slot(r, c);
            const std::size_t new_slot = resized.slot(r, c);
            // Zeros are not copied: a page never written stays untouched.
            if (const std::uint32_t text = from.text_slots()[old_slot]) resized.set_text(r, c, std::move(texts_[text]));
            if (const std::uint32_t back = from.backs()[old_slot]) to.backs()[new_slot] = back;
            if (const std::uint32_t fore = from.fores()[old_slot]) to.fores()[new_slot] = fore;
            if (const std::uint8_t alignment = from.alignments()[old_slot]) to.alignments()[new_slot] = alignment;
        }
    }
    resized.written_ = written_;
    *this = std::move(resized);
}

void FlexGridCells::set_text(int row, int col, std::string text) {
    written_ = true;
    std::uint32_t& text_slot = block(row, col).text_slots()[slot(row, col)];
    // A numbered cell keeps its number even for an empty text, which for_each_text then skips; a
    // later resize drops it, since an empty text on an unnumbered cell takes no number.
    if (text_slot != 0) {
        texts_[text_slot] = std::move(text);
    } else if (!text.empty()) {
        text_slot = static_cast<std::uint32_t>(texts_.size());
        texts_.push_back(std::move(text));
        text_cells_.push_back(static_cast<std::uint32_t>(row) * static_cast<std::uint32_t>(cols_) + static_cast<std::uint32_t>(col));
    }
}

void FlexGridCells::clear() {
    make_blocks();
    // Only entry 0, the empty text that every zero slot reads, is kept.
    texts_.resize(1);
    text_cells_.resize(1);
}

}  // namespace tarvik
