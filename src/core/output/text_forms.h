#pragma once
// The forms of values in the built texts and the append files: dates and
// times, numbers with and without a fixed format, the marker texts, names.
// Numbers are written in the C locale, months in English.

#include <string>
#include <string_view>

#include "core/base/local_time.h"
#include "core/base/number_text.h"
#include "core/store/store_types.h"

namespace tarvik {

// "d Mmm. yyyy": "7 Oct. 2011".
std::string date_text(const LocalTime& time);
// "hh:mm:ss" on 24 hours: "09:05:30".
std::string time_text(const LocalTime& time);

// A number in a fixed format such as "0.00" (format_number); a marker
// ("---", "XX") passes unchanged.
std::string fixed_text(const ResultCell& value, std::string_view pattern);
// The same text appended to `out`, with the format read once for many cells.
void append_fixed_text(std::string& out, const ResultCell& value, const NumberFormat& format);
// A number in its general form (general_number_text); a marker unchanged.
std::string general_text(const ResultCell& value);
// A slice number or count that may be unset: the empty text then.
std::string general_text(const OptInt& value);

}  // namespace tarvik
