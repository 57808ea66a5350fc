/*
 * Turns dates, times, result cells and optional counts into the text forms of the report and the
 * append files; fixed_text delegates to append_fixed_text, and a cell without a value prints its
 * marker text in place of a number.
 */
#include "core/output/text_forms.h"

#include <array>
#include <cstdio>

#include "core/base/number_text.h"

namespace tarvik {

namespace {
constexpr std::array<const char*, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
}  // namespace

std::string date_text(const LocalTime& time) {
    // A month outside 1..12 prints as "Jan" and is never used to index past the table.
    const int month = time.month >= 1 && time.month <= 12 ? time.month : 1;
    return std::to_string(time.day) + " " + kMonths[static_cast<std::size_t>(month - 1)] + ". " +
           std::to_string(time.year);
}

std::string time_text(const LocalTime& time) {
    std::array<char, 16> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%02d:%02d:%02d", time.hour, time.minute, time.second);
    // A value wider than two digits widens its field; the 16-byte buffer cuts the text at 15
    // characters.
    return buffer.data();
}

std::string fixed_text(const ResultCell& value, std::string_view pattern) {
    std::string text;
    append_fixed_text(text, value, NumberFormat(pattern));
    return text;
}

void append_fixed_text(std::string& out, const ResultCell& value, const NumberFormat& format) {
    if (value.has_value()) format.append_to(out, value.value());
    else out += marker_text(value.marker());
}

std::string general_text(const ResultCell& value) {
    return value.has_value() ? general_number_text(value.value()) : marker_text(value.marker());
}

std::string general_text(const OptInt& value) { return value ? std::to_string(*value) : std::string(); }

}  // namespace tarvik
