/*
 * Holds the six outlier settings as member pointers in one fixed order, which
 * keep_first_outlier_option walks so that only the first one not 0 stays.
 */
#include "core/files/outlier_option_settings.h"

namespace tarvik {

const std::array<Value Settings::*, 6>& outlier_option_settings() {
    static const std::array<Value Settings::*, 6> settings = {
        &Settings::setShowMinMax, &Settings::setRejMinMax, &Settings::setShowGrubbs,
        &Settings::setRejGrubbs,  &Settings::setShowSD,    &Settings::setRejSD,
    };
    return settings;
}

void keep_first_outlier_option(Settings& settings) {
    bool kept = false;
    for (Value Settings::*option : outlier_option_settings()) {
        Value& value = settings.*option;
        if (value.num() == 0.0) continue;
        // Example: with setRejMinMax and setShowSD both not 0, setRejMinMax stays and setShowSD
        // becomes 0.
        if (kept) value = Value(0);
        kept = true;
    }
}

}  // namespace tarvik
