/*
 * Maps the nine import-filter boxes to their settings, checks the box texts in two passes, and
 * stores the floor of each number.
 */
#include "core/settings/import_layout.h"

#include <cmath>

#include "core/base/number_text.h"

namespace tarvik {
namespace {

// For example, "2.7" gives 2.
double floor_of(const std::string& text) { return std::floor(read_number(text)); }

}  // namespace

const std::array<ImportBox, 9>& import_boxes() {
    // The array is built once, in the same index order as ImportTexts.
    static const std::array<ImportBox, 9> boxes = {{
        {"txtCSViso", &Settings::setCSVisoLINE},
        {"txtCSVdat", &Settings::setCSVdatLINE},
        {"txtCSVfirst", &Settings::setCSVfirstCOL},
        {"txtTXTiso", &Settings::setTXTisoLINE},
        {"txtTXTdat", &Settings::setTXTdatLINE},
        {"txtTXTfirst", &Settings::setTXTfirstCOL},
        {"txtXLiso", &Settings::setXLisoLINE},
        {"txtXLdat", &Settings::setXLdatLINE},
        {"txtXLfirst", &Settings::setXLfirstCOL},
    }};
    return boxes;
}

std::optional<std::string> import_refusal(const ImportTexts& texts) {
    for (std::size_t type = 0; type < 3; ++type) {
        // The data line (index 3t+1) is compared with the isotope line (index 3t) after flooring:
        // an isotope line of "3" and a data line of "3.9" both floor to 3 and are refused.
        if (floor_of(texts[3 * type + 1]) <= floor_of(texts[3 * type])) return kImportOrderRefusal;
    }
    for (const std::string& text : texts) {
        // The number test runs only after all three order tests pass; "0.5" floors to 0 and is
        // refused.
        if (!is_number_text(text) || floor_of(text) < 1.0) return kImportNumberRefusal;
    }
    return std::nullopt;
}

void take_import_layout(Settings& settings, const ImportTexts& texts) {
    for (std::size_t k = 0; k < texts.size(); ++k) settings.*import_boxes()[k].variable = Value(floor_of(texts[k]));
}

}  // namespace tarvik
