#pragma once
// Bounds and array kinds of the data store. Arrays are indexed from 0 like
// the files and windows count them; element 0 stays unused unless a field
// says otherwise.

#include <array>
#include <bit>
#include <cassert>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <type_traits>

#include "core/store/zeroed_pages.h"

namespace tarvik {

inline constexpr int kMaxIso = 100;       // isotope columns of a measurement
inline constexpr int kMaxSlices = 6000;   // time slices of a measurement
inline constexpr int kMaxStcRecords = 500;
inline constexpr int kMaxRefRecords = 100;  // .stm, .blk and .dwe records
inline constexpr int kMaxStandards = 30;    // reference standards of the U-Pb defaults
inline constexpr int kPeriodicCells = 96;
inline constexpr int kMaxShownIso = 50;     // isotope boxes of the trace-element plots

template <class T>
using IsoArray = std::array<T, kMaxIso + 1>;

// A slice number or a column that may be unset (the empty text of the files).
using OptInt = std::optional<int>;
using OptDouble = std::optional<double>;

// (slice, isotope) table with the fixed bounds 0..6000 x 0..100. A column's
// slices lie next to each other, as the calculations walk them. Every cell
// starts as zero bytes (the number 0), and cells never written cost no
// memory: a small measurement uses a corner of each table.
template <class T>
class SliceIsoTable {
    static_assert(std::is_trivially_copyable_v<T>, "cells start as zero bytes and are never constructed");

public:
    static constexpr int kRows = kMaxSlices + 1;
    static constexpr int kCols = kMaxIso + 1;

    SliceIsoTable() : pages_(sizeof(T) * kRows * kCols) {}

    T& operator()(int slice, int iso) { return cells()[index(slice, iso)]; }
    const T& operator()(int slice, int iso) const { return cells()[index(slice, iso)]; }

    // Slices 0..6000 of one column.
    std::span<T, kRows> column(int iso) { return std::span<T, kRows>(cells() + index(0, iso), kRows); }
    std::span<const T, kRows> column(int iso) const {
        return std::span<const T, kRows>(cells() + index(0, iso), kRows);
    }

private:
    static std::size_t index(int slice, int iso) {
        assert(slice >= 0 && slice < kRows && iso >= 0 && iso < kCols);
        return static_cast<std::size_t>(iso) * kRows + static_cast<std::size_t>(slice);
    }
    T* cells() const { return static_cast<T*>(pages_.data()); }
    ZeroedPages pages_;
};

// A result that is a number or one of the marker texts of the result
// tables. The markers are kept in two NaN patterns, so a cell takes 8 bytes:
// the per-slice result tables hold 600 000 cells each.
class ResultCell {
public:
    enum class Marker : unsigned char { None, NoValue, NoColumn };

    ResultCell() = default;  // the number 0
    // A NaN is no number: it is stored as NoValue.
    static ResultCell number(double v) { return std::isnan(v) ? no_value() : ResultCell(std::bit_cast<std::uint64_t>(v)); }
    static ResultCell no_value() { return ResultCell(kNoValueBits); }    // "XX"
    static ResultCell no_column() { return ResultCell(kNoColumnBits); }  // "---"

    bool has_value() const { return bits_ != kNoValueBits && bits_ != kNoColumnBits; }
    // 0 for a marker.
    double value() const { return has_value() ? std::bit_cast<double>(bits_) : 0.0; }
    Marker marker() const {
        return bits_ == kNoValueBits ? Marker::NoValue : bits_ == kNoColumnBits ? Marker::NoColumn : Marker::None;
    }
    friend bool operator==(const ResultCell&, const ResultCell&) = default;

private:
    static constexpr std::uint64_t kNoValueBits = 0x7ff8'0000'0000'0001;
    static constexpr std::uint64_t kNoColumnBits = 0x7ff8'0000'0000'0002;
    explicit ResultCell(std::uint64_t bits) : bits_(bits) {}
    std::uint64_t bits_ = 0;
};

// The marker texts as the reports print them.
inline const char* marker_text(ResultCell::Marker marker) {
    switch (marker) {
        case ResultCell::Marker::NoValue: return "XX";
        case ResultCell::Marker::NoColumn: return "---";
        case ResultCell::Marker::None: break;
    }
    return "";
}

}  // namespace tarvik
