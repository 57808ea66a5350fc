#include "core/output/built_text.h"

#include <algorithm>

namespace tarvik {

BuiltText::BuiltText(std::string& target, LineEnd line_end)
    : out_(target), line_end_(line_end == LineEnd::Cr ? "\r" : "\r\n") {}

BuiltText& BuiltText::field(std::string_view text) {
    const std::size_t start = out_.size() + (line_started_ ? 1 : 0);
    joined(text);
    std::replace_if(
        out_.begin() + static_cast<std::ptrdiff_t>(start), out_.end(),
        [](char c) { return c == '\t' || c == '\r' || c == '\n'; }, ' ');
    return *this;
}

BuiltText& BuiltText::joined(std::string_view fields) {
    if (line_started_) out_ += '\t';
    line_started_ = true;
    out_ += fields;
    return *this;
}

BuiltText& BuiltText::end_line() {
    out_ += line_end_;
    line_started_ = false;
    return *this;
}

}  // namespace tarvik
