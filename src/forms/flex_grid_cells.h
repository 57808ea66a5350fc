#pragma once
// The cells of a grid: text, colours and alignment of every cell, the fixed
// row 0 and column 0 included, kept in flat arrays so that grids of a
// hundred rows by thousands of columns stay small. A colour never set reads
// as the grid's default for that cell.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/base/colours.h"

namespace tarvik {

// Cell alignments 0..8 (left/centre/right by top/centre/bottom); 9 is
// general: numbers to the right, other text to the left.
enum CellAlignment {
    kAlignLeftTop = 0,
    kAlignLeftCenter = 1,
    kAlignLeftBottom = 2,
    kAlignCenterTop = 3,
    kAlignCenterCenter = 4,
    kAlignCenterBottom = 5,
    kAlignRightTop = 6,
    kAlignRightCenter = 7,
    kAlignRightBottom = 8,
    kAlignGeneral = 9,
};

class FlexGridCells {
public:
    int rows() const { return rows_; }
    int cols() const { return cols_; }
    // Keeps the cells that remain inside the new size.
    void resize(int rows, int cols);
    // Empties every cell and removes its colours and alignment.
    void clear();

    const std::string& text(int row, int col) const { return text_[slot(row, col)]; }
    void set_text(int row, int col, std::string text) { text_[slot(row, col)] = std::move(text); }
    std::optional<Rgb> back(int row, int col) const { return colour(back_, row, col); }
    void set_back(int row, int col, Rgb colour) { back_[slot(row, col)] = pack(colour); }
    std::optional<Rgb> fore(int row, int col) const { return colour(fore_, row, col); }
    void set_fore(int row, int col, Rgb colour) { fore_[slot(row, col)] = pack(colour); }
    int alignment(int row, int col) const { return alignment_[slot(row, col)]; }
    void set_alignment(int row, int col, int alignment) {
        alignment_[slot(row, col)] = static_cast<std::uint8_t>(alignment);
    }

private:
    // A stored colour carries this bit; 0 means never set.
    static constexpr std::uint32_t kSetBit = 0x01000000;

    std::size_t slot(int row, int col) const { return static_cast<std::size_t>(row) * cols_ + col; }
    static std::uint32_t pack(Rgb c) { return kSetBit | (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b; }
    std::optional<Rgb> colour(const std::vector<std::uint32_t>& store, int row, int col) const;

    int rows_ = 0;
    int cols_ = 0;
    std::vector<std::string> text_;
    std::vector<std::uint32_t> back_;
    std::vector<std::uint32_t> fore_;
    std::vector<std::uint8_t> alignment_;
};

}  // namespace tarvik
