#pragma once
// The cells of a grid: text, colours and alignment of every cell, the fixed
// row 0 and column 0 included, kept in flat arrays so that grids of a
// hundred rows by thousands of columns stay small. Most cells of a large
// grid hold no text of their own, so a cell keeps only the number of its
// text in a pool. A colour never set reads as the grid's default for that cell.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/base/colours.h"
#include "core/store/zeroed_pages.h"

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

// The arrays of cells (text numbers, colours, alignments) in one block of
// fresh pages of the system: a page of cells never set is never touched,
// and the block of a large grid lies on large pages, so that the cells a
// window writes across all its rows cost a handful of page faults rather
// than one for each row.
class CellArrays {
public:
    explicit CellArrays(std::size_t cells = 0) : cells_(cells), pages_(cells * kBytesPerCell) {}

    std::uint32_t* text_slots() const { return static_cast<std::uint32_t*>(pages_.data()); }
    std::uint32_t* backs() const { return text_slots() + cells_; }
    std::uint32_t* fores() const { return backs() + cells_; }
    std::uint8_t* alignments() const { return reinterpret_cast<std::uint8_t*>(fores() + cells_); }

private:
    static constexpr std::size_t kBytesPerCell = 3 * sizeof(std::uint32_t) + sizeof(std::uint8_t);
    std::size_t cells_;
    ZeroedPages pages_;
};

class FlexGridCells {
public:
    int rows() const { return rows_; }
    int cols() const { return cols_; }
    // Keeps the cells that remain inside the new size.
    void resize(int rows, int cols);
    // Empties every cell and removes its colours and alignment.
    void clear();

    const std::string& text(int row, int col) const { return texts_[block(row, col).text_slots()[slot(row, col)]]; }
    void set_text(int row, int col, std::string text);
    // fn(row, col, text) for every cell that holds a text, in no set order:
    // a pass over the texts alone, however many cells hold none.
    template <class Fn>
    void for_each_text(Fn fn) const {
        for (std::size_t k = 1; k < texts_.size(); ++k) {
            if (texts_[k].empty()) continue;
            const auto cell = static_cast<int>(text_cells_[k]);
            fn(cell / cols_, cell % cols_, texts_[k]);
        }
    }
    // The colour set, or `unset` for a cell never coloured.
    Rgb back(int row, int col, Rgb unset) const { return colour(block(row, col).backs(), row, col, unset); }
    void set_back(int row, int col, Rgb colour) {
        written_ = true;
        block(row, col).backs()[slot(row, col)] = pack(colour);
    }
    Rgb fore(int row, int col, Rgb unset) const { return colour(block(row, col).fores(), row, col, unset); }
    void set_fore(int row, int col, Rgb colour) {
        written_ = true;
        block(row, col).fores()[slot(row, col)] = pack(colour);
    }
    int alignment(int row, int col) const {
        std::uint8_t stored = block(row, col).alignments()[slot(row, col)];
        if (stored == 0 && row > 0) stored = col_alignments_[static_cast<std::size_t>(col)];
        return stored == 0 ? kAlignGeneral : stored - 1;
    }
    void set_alignment(int row, int col, int alignment) {
        written_ = true;
        block(row, col).alignments()[slot(row, col)] = static_cast<std::uint8_t>(alignment + 1);
    }
    // The alignment of a column's cells below row 0 that have none of their
    // own: one value rather than a cell written on every row, whose pages a
    // tall grid would first touch one by one.
    void set_col_alignment(int col, int alignment) {
        col_alignments_[static_cast<std::size_t>(col)] = static_cast<std::uint8_t>(alignment + 1);
    }

private:
    // A stored colour carries this bit; 0 means never set.
    static constexpr std::uint32_t kSetBit = 0x01000000;

    // The heading row (row 0 with the corner), the heading column (column 0
    // below the corner) and the data cells lie in blocks of their own: the
    // headings of a large grid take a few pages rather than one in every row.
    const CellArrays& block(int row, int col) const { return row == 0 ? heading_row_ : col == 0 ? heading_col_ : data_; }
    std::size_t slot(int row, int col) const {
        if (row == 0) return static_cast<std::size_t>(col);
        if (col == 0) return static_cast<std::size_t>(row - 1);
        return static_cast<std::size_t>(row - 1) * static_cast<std::size_t>(cols_ - 1) + static_cast<std::size_t>(col - 1);
    }
    // Fresh blocks for the grid's size.
    void make_blocks();
    static std::uint32_t pack(Rgb c) { return kSetBit | (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b; }
    // Inline: a pass over 600 000 cells reads them one by one.
    Rgb colour(const std::uint32_t* store, int row, int col, Rgb unset) const {
        const std::uint32_t packed = store[slot(row, col)];
        if ((packed & kSetBit) == 0) return unset;
        return Rgb{static_cast<std::uint8_t>(packed >> 16), static_cast<std::uint8_t>(packed >> 8),
                   static_cast<std::uint8_t>(packed)};
    }

    int rows_ = 0;
    int cols_ = 0;
    // Text numbers (0: no text), colours, and alignments + 1 (0: general).
    CellArrays heading_row_, heading_col_, data_;
    // A cell was written since the blocks were made: a resize that copies
    // nothing reads none of their pages.
    bool written_ = false;
    // Alignment + 1 of each column below row 0 (0: none).
    std::vector<std::uint8_t> col_alignments_;
    std::vector<std::string> texts_ = {std::string()};  // element 0 stays empty
    std::vector<std::uint32_t> text_cells_ = {0};       // row * cols + col of each text
};

}  // namespace tarvik
