/*
 * Maps two option groups between Settings and the dialog. Six flags are read as one option and
 * written back with only the chosen one set. A 0..3 code per ratio is read as two tick boxes.
 */
#include "core/settings/trace_option_groups.h"

#include "core/files/outlier_option_settings.h"

namespace tarvik {

std::optional<int> shown_outlier_option(const Settings& settings) {
    std::optional<int> shown;
    const auto& options = outlier_option_settings();
    for (std::size_t k = 0; k < options.size(); ++k) {
        // There is no break, so the last nonzero setting wins; all zero gives no selection.
        if ((settings.*options[k]).num() != 0.0) shown = static_cast<int>(k);
    }
    return shown;
}

void take_outlier_option(Settings& settings, std::optional<int> selected) {
    if (!selected) return;
    const auto& options = outlier_option_settings();
    for (std::size_t k = 0; k < options.size(); ++k)
        settings.*options[k] = Value(static_cast<int>(k) == *selected ? 1 : 0);
}

BlankBoxes shown_ratio_blank(const Value& setRatBLK) {
    const double code = setRatBLK.num();
    // Code 3 unticks both boxes; 0 or any other code ticks both.
    return {code == 1.0 || code == 3.0 ? 0 : 1, code == 2.0 || code == 3.0 ? 0 : 1};
}

Value taken_ratio_blank(const BlankBoxes& boxes) {
    // The inverse of shown_ratio_blank: first box ticked and second not gives 2.
    if (boxes.first && boxes.second) return Value(0);
    if (boxes.second) return Value(1);
    if (boxes.first) return Value(2);
    return Value(3);
}

}  // namespace tarvik
