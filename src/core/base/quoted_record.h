#pragma once
// The line format of all support files: comma-separated fields, texts in
// double quotes, numbers unquoted with a point, an empty value as nothing,
// lines ended by CR LF. A line end ends a field just as a comma does, so a
// value is bound to its position in the file, not to its line.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/store/value.h"

namespace tarvik {

class RecordReader {
public:
    explicit RecordReader(std::string text) : text_(std::move(text)) {}

    // The next field, or nothing when the text is used up.
    std::optional<Value> next_field();
    // The rest of the current line, its line end consumed; nothing at the end.
    std::optional<std::string> next_line();
    // The fields of the rest of the current line as one record: a comma at
    // its end gives one more, empty field, and an empty line one empty
    // field. Nothing at the end of the text.
    std::optional<std::vector<Value>> next_record();
    bool at_end() const { return pos_ >= text_.size(); }

    // A field of the last record that a rewrite could not keep: a bare
    // number beyond the range of a double, a bare inf or nan, a bare text
    // holding a double quote. `field` counts from 0.
    struct FieldFault {
        std::size_t field = 0;
        std::string reason;
    };
    const std::optional<FieldFault>& record_fault() const { return record_fault_; }

private:
    bool at_line_end() const;
    void skip_line_end();
    void skip_past_separator();

    std::string text_;
    std::size_t pos_ = 0;
    bool after_comma_ = false;  // the last field ended at a comma
    std::string field_fault_;   // why the last field cannot be written back, if it cannot
    std::optional<FieldFault> record_fault_;
};

// Texts cannot hold a double quote or a line break in this format.
bool fits_quoted_field(std::string_view text);

// A field's text as a message quotes it: at most 24 characters ("..."
// after a longer one), control characters as "?".
std::string shown_field(std::string_view text);

class RecordWriter {
public:
    // A text that does not fit is changed: a quote is stored as ' and a
    // line break as a blank.
    RecordWriter& field(const Value& value);
    RecordWriter& end_line();
    const std::string& text() const { return text_; }

private:
    std::string text_;
    bool line_started_ = false;
};

}  // namespace tarvik
