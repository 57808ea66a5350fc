#include "core/output/built_text.h"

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
    out_ += text;
    return *this;
}

BuiltText& BuiltText::name(std::string_view name) { return field(field_name(name)); }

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
