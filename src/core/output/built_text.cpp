/*
 * Appends Tab-separated fields to a string the caller owns. start_field puts a Tab before every
 * field except a line's first, and end_line writes the chosen line end and clears that state.
 */
#include "core/output/built_text.h"

#include <algorithm>

#include "core/output/text_forms.h"

namespace tarvik {

BuiltText::BuiltText(std::string& target, LineEnd line_end)
    : out_(target), line_end_(line_end == LineEnd::Cr ? "\r" : "\r\n") {}

void BuiltText::start_field() {
    if (line_started_) out_ += '\t';
    line_started_ = true;
}

BuiltText& BuiltText::field(std::string_view text) {
    start_field();
    // Only the bytes just appended are scanned, so earlier text keeps its Tabs and line ends.
    const std::size_t start = out_.size();
    out_ += text;
    std::replace_if(
        out_.begin() + static_cast<std::ptrdiff_t>(start), out_.end(),
        [](char c) { return c == '\t' || c == '\r' || c == '\n'; }, ' ');
    return *this;
}

BuiltText& BuiltText::joined(std::string_view fields) {
    start_field();
    out_ += fields;
    return *this;
}

BuiltText& BuiltText::fixed(const ResultCell& value, const NumberFormat& format) {
    start_field();
    append_fixed_text(out_, value, format);
    return *this;
}

BuiltText& BuiltText::end_line() {
    out_ += line_end_;
    line_started_ = false;
    return *this;
}

}  // namespace tarvik
