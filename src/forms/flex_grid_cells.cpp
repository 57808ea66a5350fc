#include "forms/flex_grid_cells.h"

#include <algorithm>

namespace tarvik {

void FlexGridCells::resize(int rows, int cols) {
    FlexGridCells resized;
    resized.rows_ = rows;
    resized.cols_ = cols;
    const std::size_t count = static_cast<std::size_t>(rows) * cols;
    resized.text_.resize(count);
    resized.back_.resize(count, 0);
    resized.fore_.resize(count, 0);
    resized.alignment_.resize(count, kAlignGeneral);
    for (int r = 0; r < std::min(rows, rows_); ++r) {
        for (int c = 0; c < std::min(cols, cols_); ++c) {
            const std::size_t from = slot(r, c);
            const std::size_t to = resized.slot(r, c);
            resized.text_[to] = std::move(text_[from]);
            resized.back_[to] = back_[from];
            resized.fore_[to] = fore_[from];
            resized.alignment_[to] = alignment_[from];
        }
    }
    *this = std::move(resized);
}

void FlexGridCells::clear() {
    for (std::string& t : text_) t.clear();
    std::fill(back_.begin(), back_.end(), 0);
    std::fill(fore_.begin(), fore_.end(), 0);
    std::fill(alignment_.begin(), alignment_.end(), kAlignGeneral);
}

std::optional<Rgb> FlexGridCells::colour(const std::vector<std::uint32_t>& store, int row, int col) const {
    const std::uint32_t packed = store[slot(row, col)];
    if ((packed & kSetBit) == 0) return std::nullopt;
    return Rgb{static_cast<std::uint8_t>(packed >> 16), static_cast<std::uint8_t>(packed >> 8),
               static_cast<std::uint8_t>(packed)};
}

}  // namespace tarvik
