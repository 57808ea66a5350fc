#include "core/output/built_text.h"

#include "core/output/text_forms.h"

namespace tarvik {

BuiltText::BuiltText(std::string& target, LineEnd line_end)
    : out_(target), line_end_(line_end == LineEnd::Cr ? "\r" : "\r\n") {}

BuiltText& BuiltText::field(std::string_view text) {
    if (line_started_) out_ += '\t';
    line_started_ = true;
    out_ += text;
    return *this;
}

BuiltText& BuiltText::name(std::string_view name) { return field(field_name(name)); }

BuiltText& BuiltText::end_line() {
    out_ += line_end_;
    line_started_ = false;
    return *this;
}

}  // namespace tarvik
