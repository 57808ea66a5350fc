#pragma once
// Fields of a line as every reader sees them: a line with n separators has
// n + 1 fields; nothing is trimmed or unquoted.

#include <cstddef>
#include <cstring>
#include <string_view>

namespace tarvik {

// Calls `take(index, field)` for every field of a line, index from 1, and
// returns the number of fields.
template <class Take>
int for_each_field(std::string_view line, char separator, Take&& take) {
    int index = 0;
    const char* p = line.data();
    const char* const end = p + line.size();
    while (true) {
        const void* found = std::memchr(p, separator, static_cast<std::size_t>(end - p));
        const char* const field_end = found ? static_cast<const char*>(found) : end;
        take(++index, std::string_view(p, static_cast<std::size_t>(field_end - p)));
        if (!found) return index;
        p = field_end + 1;
    }
}

// The text without the lines at its end that hold nothing but blanks, tabs
// and line ends; the line end of the last kept line stays.
std::string_view without_trailing_blank_lines(std::string_view text);

}  // namespace tarvik
