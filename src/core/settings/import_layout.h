#pragma once
// The import filter: per data-file type the line of the isotope names, the
// first data line and the first isotope column, nine boxes in all. Save As
// floors the nine numbers first and tests the floors: the data line must
// lie below the isotope line, then every box must hold a number of 1 or more.

#include <array>
#include <optional>
#include <string>

#include "core/store/store_settings.h"

namespace tarvik {

struct ImportBox {
    const char* control;
    Value Settings::*variable;
};

// CSV, TXT, XL; within each the isotope line, the data line, the first column.
const std::array<ImportBox, 9>& import_boxes();

using ImportTexts = std::array<std::string, 9>;

inline constexpr const char* kImportOrderRefusal = "The RED numbers must be smaller than the BLUE ones.";
inline constexpr const char* kImportNumberRefusal = "Some input values are not numeric or zero or negative.";

// The refusal of the boxes' texts, or nothing when they pass both tests.
std::optional<std::string> import_refusal(const ImportTexts& texts);

// The nine settings := the floors of the boxes' numbers.
void take_import_layout(Settings& settings, const ImportTexts& texts);

}  // namespace tarvik
