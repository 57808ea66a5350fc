#pragma once
// Lines of a text as every reader sees them: CR, LF and the pair CR LF each
// end a line; a last line without a line end is still a line, and the line
// end at the very end of a text opens no further, empty line. A UTF-8
// byte-order mark, which some editors put in front of a text, is no part
// of its first line.

#include <cstddef>
#include <string_view>

namespace tarvik {

inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// The text after a byte-order mark at its start.
inline std::string_view without_byte_order_mark(std::string_view text) {
    if (text.starts_with(kUtf8ByteOrderMark)) text.remove_prefix(kUtf8ByteOrderMark.size());
    return text;
}

// The first line of `text`: its length without the line end, where the
// next line begins, and whether the line is known to end there. It is not
// where no line end follows or a CR is the last byte, since text that is
// still to come may continue the line or its CR LF.
struct LineSplit {
    std::size_t length = 0;
    std::size_t next = 0;
    bool ended = false;
};

inline LineSplit split_line(std::string_view text) {
    std::size_t end = 0;
    while (end < text.size() && text[end] != '\r' && text[end] != '\n') ++end;
    if (end == text.size()) return {end, end, false};
    std::size_t next = end + 1;
    if (text[end] == '\r') {
        if (next == text.size()) return {end, next, false};
        if (text[next] == '\n') ++next;
    }
    return {end, next, true};
}

// The lines of a text held whole.
class LineCursor {
public:
    explicit LineCursor(std::string_view text) : text_(text) {}

    // The next line without its line end; false when the text is used up.
    bool next(std::string_view& line) {
        if (text_.empty()) return false;
        const LineSplit split = split_line(text_);
        line = text_.substr(0, split.length);
        text_.remove_prefix(split.next);
        return true;
    }

private:
    std::string_view text_;
};

}  // namespace tarvik
