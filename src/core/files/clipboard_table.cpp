#include "core/files/clipboard_table.h"

#include <cmath>
#include <string>
#include <string_view>

#include "core/files/data_import.h"
#include "core/files/data_import_lines.h"
#include "core/base/text_lines.h"
#include "core/base/number_text.h"
#include "core/calc/post_load.h"

namespace tarvik {

namespace {

// Every heading must be a text that is not a number.
bool read_headings(std::string_view line, DataStore& store) {
    bool ok = true;
    const int count = for_each_field(line, '\t', [&](int j, std::string_view cell) {
        ok = ok && j <= kMaxIso && !cell.empty() && !is_number_text(cell);
        if (ok) store.Iso_Name[j] = std::string(cell);
    });
    store.Num_Iso = ok ? count : 0;
    return ok && count >= 2;
}

// Every cell must be a number that a double holds; a short row reads 0 in
// the columns it lacks.
bool read_row(std::string_view line, int slice, DataStore& store) {
    bool ok = true;
    const int count = for_each_field(line, '\t', [&](int j, std::string_view cell) {
        ok = ok && j <= kMaxIso && is_number_text(cell);
        const double value = ok ? read_leading_number(cell).value_or(0.0) : 0.0;
        ok = ok && !std::isinf(value);
        if (ok && j <= store.Num_Iso) store.Raw_Counts(slice, j) = value;
    });
    for (int j = count + 1; j <= store.Num_Iso; ++j) store.Raw_Counts(slice, j) = 0.0;
    return ok;
}

// The table of the text into Iso_Name, Num_Iso, Raw_Counts and Num_Slices;
// false when it has not the shape of a count table.
bool read_pasted_table(std::string_view text, DataStore& store) {
    // Trailing line ends close the last row; they open no empty rows.
    const std::size_t last = text.find_last_not_of("\r\n");
    text = last == std::string_view::npos ? std::string_view{} : text.substr(0, last + 1);
    LineCursor lines(text);
    std::string_view line;
    if (!lines.next(line) || !read_headings(line, store)) return false;
    int slices = 0;
    while (lines.next(line)) {
        if (++slices > kMaxSlices || !read_row(line, slices, store)) return false;
    }
    store.Num_Slices = slices;
    return slices >= 3;
}

}  // namespace

bool Paste_Clipboard_Data(DataStore& store, Ui& ui, PostLoadWindows& windows, PasteInstructionWindow& instructions) {
    Clear_Data_Arrays(store);
    const std::string text = ui.clipboard_text();
    if (text.empty()) {
        Clear_Loaded_Data(store);
        show_warning(ui, "There are no numbers on the clipboard.");
        return false;
    }
    if (!read_pasted_table(text, store)) {
        Clear_Loaded_Data(store);
        instructions.show_paste_instructions();
        show_warning(ui,
                     "Error occurred while trying paste data from the clipboard. Please check the format of the "
                     "copied table.",
                     kProgramTitle);
        return false;
    }
    if (store.Method == 0 || store.Method == 1 || store.Method == 3) store.Data_File = " pasted from clipboard ";
    Check_Dwell_Isotopes(store, ui, windows);
    return true;
}

}  // namespace tarvik
