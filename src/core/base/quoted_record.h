#pragma once
// The line format of all support files: comma-separated fields, texts in
// double quotes, numbers unquoted with a point, an empty value as nothing,
// lines ended by CR LF. A line end ends a field just as a comma does, so a
// value is bound to its position in the file, not to its line.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/value.h"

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
    // The line (from 1) on which the last field or record read begins.
    std::size_t line() const { return item_line_; }

    // Why a field cannot be taken as it stands. Damaged: the value read is
    // not what the file holds (a NUL character, text after the closing
    // quote, a bare number beyond the range of a double, a bare inf or nan,
    // a bare text holding a byte-order mark, which belongs before a file's
    // text and not inside it). Otherwise a rewrite could not keep it: a
    // bare text holding a double quote. `field` counts from 0 within a
    // record.
    struct FieldFault {
        std::size_t field = 0;
        std::string reason;
        bool damaged = false;
    };
    // Of the last field next_field read, and the first of the last record.
    const std::optional<FieldFault>& field_fault() const { return field_fault_; }
    const std::optional<FieldFault>& record_fault() const { return record_fault_; }

private:
    bool at_line_end() const;
    void skip_line_end();
    // Skips what stands before the next separator and the separator; returns what was skipped.
    std::string_view skip_past_separator();

    std::string text_;
    std::size_t pos_ = 0;
    std::size_t line_ = 1;       // the line of pos_
    std::size_t item_line_ = 0;  // the line of the last field or record read
    bool after_comma_ = false;   // the last field ended at a comma
    std::optional<FieldFault> field_fault_;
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
