#pragma once
// The cells of a grid: text, colours and alignment of every cell, the fixed
// row 0 and column 0 included, kept in flat arrays so that grids of a
// hundred rows by thousands of columns stay small. Most cells of a large
// grid hold no text of their own, so a cell keeps only the number of its
// text in a pool. A colour never set reads as the grid's default for that cell.

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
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

// A flat array zeroed by calloc: memory the system hands over zeroed is not
// written again, so the pages of cells never set cost nothing and a grid of
// millions of cells that shows a few is quick to make.
template <class T>
class ZeroedArray {
    static_assert(std::is_trivially_copyable_v<T>);

public:
    ZeroedArray() = default;
    explicit ZeroedArray(std::size_t size)
        : data_(static_cast<T*>(std::calloc(size == 0 ? 1 : size, sizeof(T)))), size_(size) {
        if (data_ == nullptr) throw std::bad_alloc();
    }
    ~ZeroedArray() { std::free(data_); }
    ZeroedArray(ZeroedArray&& other) noexcept
        : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)) {}
    ZeroedArray& operator=(ZeroedArray&& other) noexcept {
        std::swap(data_, other.data_);
        std::swap(size_, other.size_);
        return *this;
    }
    ZeroedArray(const ZeroedArray&) = delete;
    ZeroedArray& operator=(const ZeroedArray&) = delete;

    T& operator[](std::size_t i) { return data_[i]; }
    const T& operator[](std::size_t i) const { return data_[i]; }
    void zero() {
        if (data_ != nullptr) std::memset(data_, 0, size_ * sizeof(T));
    }

private:
    T* data_ = nullptr;
    std::size_t size_ = 0;
};

class FlexGridCells {
public:
    int rows() const { return rows_; }
    int cols() const { return cols_; }
    // Keeps the cells that remain inside the new size.
    void resize(int rows, int cols);
    // Empties every cell and removes its colours and alignment.
    void clear();

    const std::string& text(int row, int col) const { return texts_[text_slot_[slot(row, col)]]; }
    void set_text(int row, int col, std::string text);
    std::optional<Rgb> back(int row, int col) const { return colour(back_, row, col); }
    void set_back(int row, int col, Rgb colour) { back_[slot(row, col)] = pack(colour); }
    std::optional<Rgb> fore(int row, int col) const { return colour(fore_, row, col); }
    void set_fore(int row, int col, Rgb colour) { fore_[slot(row, col)] = pack(colour); }
    int alignment(int row, int col) const {
        const std::uint8_t stored = alignment_[slot(row, col)];
        return stored == 0 ? kAlignGeneral : stored - 1;
    }
    void set_alignment(int row, int col, int alignment) {
        alignment_[slot(row, col)] = static_cast<std::uint8_t>(alignment + 1);
    }

private:
    // A stored colour carries this bit; 0 means never set.
    static constexpr std::uint32_t kSetBit = 0x01000000;

    std::size_t slot(int row, int col) const { return static_cast<std::size_t>(row) * cols_ + col; }
    static std::uint32_t pack(Rgb c) { return kSetBit | (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b; }
    std::optional<Rgb> colour(const ZeroedArray<std::uint32_t>& store, int row, int col) const;

    int rows_ = 0;
    int cols_ = 0;
    ZeroedArray<std::uint32_t> text_slot_;              // 0: no text
    std::vector<std::string> texts_ = {std::string()};  // element 0 stays empty
    ZeroedArray<std::uint32_t> back_;
    ZeroedArray<std::uint32_t> fore_;
    ZeroedArray<std::uint8_t> alignment_;  // the alignment + 1; 0: general
};

}  // namespace tarvik
