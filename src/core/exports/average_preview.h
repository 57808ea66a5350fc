#pragma once
// The lines of the average-concentration preview: one per isotope column,
// its name, mean and standard deviation padded so that the numbers of all
// lines stand right-aligned in a fixed-pitch font.

#include <optional>
#include <string>
#include <string_view>

#include "core/store/data_store.h"

namespace tarvik {

inline constexpr int kPreviewLines = 75;  // three columns of 25

// The isotope columns listed: Num_Iso, at most 75.
int preview_line_count(const DataStore& store);

// A blank, the name, the mean in "0.0" ending in character 14, "  ±  ", the
// deviation in "0.0" ending in character 24, " ppm"; a marker ("---")
// stands as it is. A longer name or number pushes the rest to the right,
// the mean a blank after the name.
std::string preview_line(std::string_view name, const ResultCell& mean, const ResultCell& sd);
// The same line with both numbers empty.
std::string preview_line_without_numbers(std::string_view name);

// What the previewed numbers belong to: the load and both intervals. The
// window shows its numbers only while the store's is the one they were
// computed for.
struct PreviewOrigin {
    int load = 0;
    OptInt sel_start, sel_end, blank_start, blank_end;
    friend bool operator==(const PreviewOrigin&, const PreviewOrigin&) = default;
};
PreviewOrigin preview_origin(const DataStore& store);

// The client area the window is designed with: 25 lines in each of two
// columns, fully visible.
inline constexpr double kAverageWindowClientWidth = 7950, kAverageWindowClientHeight = 6375;

// The window's size in twips for `lines` lines. Below 26 one column: the
// outer window 4200 wide and 600 + 240 per line high. From 26 on the
// designed client area, whatever a former file left, so that no line is
// hidden; above 50 the outer width 11880 for the third column.
struct AverageWindowSize {
    bool designed_client = false;         // the designed client area first
    std::optional<double> width, height;  // then these outer sizes; unset = as they are
};
AverageWindowSize preview_window_size(int lines);

}  // namespace tarvik
