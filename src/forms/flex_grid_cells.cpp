#include "forms/flex_grid_cells.h"

#include <algorithm>

namespace tarvik {

void FlexGridCells::resize(int rows, int cols) {
    FlexGridCells resized;
    resized.rows_ = rows;
    resized.cols_ = cols;
    const std::size_t count = static_cast<std::size_t>(rows) * cols;
    resized.text_slot_ = ZeroedArray<std::uint32_t>(count);
    resized.back_ = ZeroedArray<std::uint32_t>(count);
    resized.fore_ = ZeroedArray<std::uint32_t>(count);
    resized.alignment_ = ZeroedArray<std::uint8_t>(count);
    for (int r = 0; r < std::min(rows, rows_); ++r) {
        for (int c = 0; c < std::min(cols, cols_); ++c) {
            const std::size_t from = slot(r, c);
            const std::size_t to = resized.slot(r, c);
            if (text_slot_[from] != 0) resized.set_text(r, c, std::move(texts_[text_slot_[from]]));
            resized.back_[to] = back_[from];
            resized.fore_[to] = fore_[from];
            resized.alignment_[to] = alignment_[from];
        }
    }
    *this = std::move(resized);
}

void FlexGridCells::set_text(int row, int col, std::string text) {
    std::uint32_t& text_slot = text_slot_[slot(row, col)];
    if (text_slot != 0) {
        texts_[text_slot] = std::move(text);
    } else if (!text.empty()) {
        text_slot = static_cast<std::uint32_t>(texts_.size());
        texts_.push_back(std::move(text));
    }
}

void FlexGridCells::clear() {
    text_slot_.zero();
    texts_.resize(1);
    back_.zero();
    fore_.zero();
    alignment_.zero();
}

std::optional<Rgb> FlexGridCells::colour(const ZeroedArray<std::uint32_t>& store, int row, int col) const {
    const std::uint32_t packed = store[slot(row, col)];
    if ((packed & kSetBit) == 0) return std::nullopt;
    return Rgb{static_cast<std::uint8_t>(packed >> 16), static_cast<std::uint8_t>(packed >> 8),
               static_cast<std::uint8_t>(packed)};
}

}  // namespace tarvik
