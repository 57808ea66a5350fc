#include "core/settings/trace_option_groups.h"

namespace tarvik {

const std::array<OutlierOption, 6>& outlier_options() {
    static const std::array<OutlierOption, 6> options = {{
        {"optShowMiMa", "Show min., max.", &Settings::setShowMinMax},
        {"optMiMa", "Reject all min., max.", &Settings::setRejMinMax},
        {"optShowGrubbs", "Show Grubbs test", &Settings::setShowGrubbs},
        {"optGrubbs", "Reject if P(g) < 5%", &Settings::setRejGrubbs},
        {"optShowStDev", "Show relative std. deviation", &Settings::setShowSD},
        {"optStDev", "Reject if deviation  >", &Settings::setRejSD},
    }};
    return options;
}

std::optional<int> shown_outlier_option(const Settings& settings) {
    std::optional<int> shown;
    for (std::size_t k = 0; k < outlier_options().size(); ++k) {
        if ((settings.*outlier_options()[k].variable).num() != 0.0) shown = static_cast<int>(k);
    }
    return shown;
}

void take_outlier_option(Settings& settings, std::optional<int> selected) {
    if (!selected) return;
    for (std::size_t k = 0; k < outlier_options().size(); ++k)
        settings.*outlier_options()[k].variable = Value(static_cast<int>(k) == *selected ? 1 : 0);
}

void keep_first_outlier_option(Settings& settings) {
    bool kept = false;
    for (const OutlierOption& option : outlier_options()) {
        Value& value = settings.*option.variable;
        if (value.num() == 0.0) continue;
        if (kept) value = Value(0);
        kept = true;
    }
}

BlankBoxes shown_ratio_blank(const Value& setRatBLK) {
    const double code = setRatBLK.num();
    return {code == 1.0 || code == 3.0 ? 0 : 1, code == 2.0 || code == 3.0 ? 0 : 1};
}

Value taken_ratio_blank(const BlankBoxes& boxes) {
    if (boxes.first && boxes.second) return Value(0);
    if (boxes.second) return Value(1);
    if (boxes.first) return Value(2);
    return Value(3);
}

}  // namespace tarvik
