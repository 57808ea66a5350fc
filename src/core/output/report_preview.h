#pragma once
// The report as the preview grid shows it: line k in row k, field m in
// column m, the title line left out; section 1 in red, from "Part 2" on in
// blue, from "Part 3" on in black.

#include <functional>
#include <string_view>

#include "core/base/colours.h"
#include "core/store/data_store.h"

namespace tarvik {

struct PreviewSize {
    int rows = 0;
    int cols = 0;
};

// Room for every line and field of the report in Output_Text, at least 15
// columns: by the layout of its tables, or counted from the text when it has
// none.
PreviewSize preview_grid_size(const DataStore& store);

struct PreviewCell {
    int row = 0;
    int col = 0;
    std::string_view text;
    Rgb colour;
};

// The scan stops at the 100000th character; a cell cut there shows its
// first part.
inline constexpr std::size_t kPreviewCharacters = 100000;

// Calls `write` for every cell of `report` that holds text and lies in the
// grid of `size` below row 0, in the order of the text.
void scan_preview_cells(std::string_view report, PreviewSize size,
                        const std::function<void(const PreviewCell&)>& write);

}  // namespace tarvik
