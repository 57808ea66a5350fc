#pragma once
// Lines and fields of a text as every reader sees them: CR, LF and the pair
// CR LF each end a line; a last line without a line end is still a line, and
// the line end at the very end of a text opens no further, empty line. A
// line with n separators has n + 1 fields; nothing is trimmed or unquoted.

#include <cstddef>
#include <cstring>
#include <string_view>

namespace tarvik {

class LineCursor {
public:
    explicit LineCursor(std::string_view text) : text_(text) {}

    // The next line without its line end; false when the text is used up.
    bool next(std::string_view& line) {
        if (pos_ >= text_.size()) return false;
        const char* const begin = text_.data() + pos_;
        const char* const end = text_.data() + text_.size();
        const char* p = begin;
        while (p != end && *p != '\r' && *p != '\n') ++p;
        line = std::string_view(begin, static_cast<std::size_t>(p - begin));
        if (p != end && *p++ == '\r' && p != end && *p == '\n') ++p;
        pos_ = static_cast<std::size_t>(p - text_.data());
        return true;
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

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
