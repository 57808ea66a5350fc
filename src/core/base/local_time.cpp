/*
 * Reads the system clock once and splits it into local calendar fields.
 */
#include "core/base/local_time.h"

#include <ctime>

namespace tarvik {

LocalTime read_local_clock() {
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    // A failed conversion yields the defaults, 2000-01-01 00:00:00.
    if (::localtime_r(&now, &parts) == nullptr) return {};
    return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec};
}

}  // namespace tarvik
