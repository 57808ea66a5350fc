/*
 * Reads and writes comma-separated records. next_record takes one line with next_line, then runs a
 * second RecordReader over that line alone, calling next_field until it yields nothing, so no
 * field runs past the line's end. A field is quoted text, or a bare value kept as a number when
 * all of it reads as one and as text otherwise. Damaged fields are still returned; a record keeps
 * only its first fault, with the field's index. RecordWriter writes text this reader takes back as
 * the same fields.
 */
#include "core/base/quoted_record.h"

#include <cmath>

#include "core/base/number_text.h"
#include "core/base/text_lines.h"

namespace tarvik {

namespace {

// One leading sign is dropped and only ASCII capitals are lowered: "-INF", "Infinity" and "NaN(1)"
// all match.
bool is_not_finite_word(std::string_view raw) {
    if (!raw.empty() && (raw.front() == '+' || raw.front() == '-')) raw.remove_prefix(1);
    std::string word;
    for (char c : raw) word += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return word == "inf" || word == "infinity" || word == "nan" || word.starts_with("nan(");
}

using FieldFault = RecordReader::FieldFault;

// The field index starts at 0; next_record sets it to the field's place in the record.
std::optional<FieldFault> damage(std::string reason) { return FieldFault{0, std::move(reason), true}; }

// Why a bare field cannot be taken as it stands, if it cannot.
std::optional<FieldFault> bare_field_fault(std::string_view raw, const std::optional<double>& number) {
    const std::string shown = "the unquoted value " + shown_field(raw);
    // The checks run in order and the first that holds is the one reported.
    if (raw.find('\0') != std::string_view::npos) return damage(shown + " holds a NUL character");
    if (raw.find(kUtf8ByteOrderMark) != std::string_view::npos) return damage(shown + " holds a byte-order mark");
    // A text such as "1E400" reads as infinity; next_field stores 0 for it, and this fault says
    // why.
    if (number && !std::isfinite(*number)) return damage(shown + " is beyond the range of numbers");
    if (!number && is_not_finite_word(raw)) return damage(shown + " is not a number that can be stored");
    if (raw.find('"') != std::string_view::npos) return FieldFault{0, shown + " holds a double quote", false};
    return std::nullopt;
}

// Why a quoted field cannot be taken as it stands, if it cannot: `after`
// is what stands between its closing quote and the separator.
std::optional<FieldFault> quoted_field_fault(std::string_view text, std::string_view after) {
    const std::string shown = "the text \"" + shown_field(text) + "\"";
    if (text.find('\0') != std::string_view::npos) return damage(shown + " holds a NUL character");
    while (!after.empty() && (after.front() == ' ' || after.front() == '\t')) after.remove_prefix(1);
    if (!after.empty()) return damage(shown + " is followed by " + shown_field(after) + " after its closing quote");
    return std::nullopt;
}

}  // namespace

bool RecordReader::at_line_end() const { return pos_ < text_.size() && (text_[pos_] == '\r' || text_[pos_] == '\n'); }

void RecordReader::skip_line_end() {
    if (!at_line_end()) return;
    // pos_ moves by split_line's next, past the whole line end at once, and line_ counts one line.
    pos_ += split_line(std::string_view(text_).substr(pos_)).next;
    ++line_;
}

std::string_view RecordReader::skip_past_separator() {
    const std::size_t start = pos_;
    while (pos_ < text_.size() && text_[pos_] != ',' && !at_line_end()) ++pos_;
    const std::string_view skipped(text_.data() + start, pos_ - start);
    // Tells next_record whether a comma ended the field: "1,2," then gets a third, empty field.
    after_comma_ = pos_ < text_.size() && text_[pos_] == ',';
    if (after_comma_) {
        ++pos_;
    } else {
        skip_line_end();
    }
    return skipped;
}

std::optional<Value> RecordReader::next_field() {
    // Reset first, so a fault always belongs to the field just read.
    field_fault_.reset();
    while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t')) ++pos_;
    if (at_end()) return std::nullopt;
    item_line_ = line_;
    if (text_[pos_] == '"') {
        // There is no escape for a quote inside quotes: the first quote or line end closes the
        // text.
        const std::size_t start = ++pos_;
        while (pos_ < text_.size() && text_[pos_] != '"' && !at_line_end()) ++pos_;
        std::string text = text_.substr(start, pos_ - start);
        const bool closed = pos_ < text_.size() && text_[pos_] == '"';
        if (closed) ++pos_;
        const std::string_view after = skip_past_separator();
        // An unclosed quote passes an empty `after`, so the text up to the line end is kept with
        // no fault for what follows.
        field_fault_ = quoted_field_fault(text, closed ? after : std::string_view());
        return Value(std::move(text));
    }
    const std::size_t start = pos_;
    while (pos_ < text_.size() && text_[pos_] != ',' && !at_line_end()) ++pos_;
    std::string_view raw(text_.data() + start, pos_ - start);
    while (!raw.empty() && (raw.back() == ' ' || raw.back() == '\t')) raw.remove_suffix(1);
    skip_past_separator();
    // A field of blanks only, as between the commas of "1, ,2", is an empty Value.
    if (raw.empty()) return Value();
    // Only a text that is wholly a number is read: "12abc" stays text.
    const std::optional<double> number = is_number_text(raw) ? read_leading_number(raw) : std::nullopt;
    field_fault_ = bare_field_fault(raw, number);
    if (number) return Value(std::isfinite(*number) ? *number : 0.0);
    return Value(std::string(raw));
}

std::optional<std::string> RecordReader::next_line() {
    if (at_end()) return std::nullopt;
    item_line_ = line_;
    const LineSplit split = split_line(std::string_view(text_).substr(pos_));
    std::string line = text_.substr(pos_, split.length);
    pos_ += split.length;
    skip_line_end();
    return line;
}

std::optional<std::vector<Value>> RecordReader::next_record() {
    std::optional<std::string> line = next_line();
    if (!line) return std::nullopt;
    // A reader of its own over the line means fields stop at its end.
    RecordReader fields(std::move(*line));
    std::vector<Value> record;
    record_fault_.reset();
    while (std::optional<Value> field = fields.next_field()) {
        // Later faults in the same record are dropped.
        if (fields.field_fault_ && !record_fault_) {
            record_fault_ = fields.field_fault_;
            record_fault_->field = record.size();
        }
        record.push_back(std::move(*field));
    }
    // An empty line still gives one empty field.
    if (record.empty() || fields.after_comma_) record.emplace_back();
    return record;
}

bool fits_quoted_field(std::string_view text) { return text.find_first_of("\"\r\n") == std::string_view::npos; }

std::string shown_field(std::string_view text) {
    constexpr std::size_t kShown = 24;
    std::string shown(text.substr(0, kShown));
    for (char& c : shown)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
    if (text.size() > kShown) shown += "...";
    return shown;
}

// A value that is neither number nor text leaves an empty field between its commas.
RecordWriter& RecordWriter::field(const Value& value) {
    if (line_started_) text_ += ',';
    line_started_ = true;
    if (value.is_number()) {
        text_ += general_number_text(value.num());
    } else if (value.is_text()) {
        text_ += '"';
        for (char c : value.text()) {
            // Quotes become apostrophes and line breaks spaces, since the reader ends a quoted
            // field at either.
            if (c == '"') c = '\'';
            if (c == '\r' || c == '\n') c = ' ';
            text_ += c;
        }
        text_ += '"';
    }
    return *this;
}

RecordWriter& RecordWriter::end_line() {
    text_ += "\r\n";
    line_started_ = false;
    return *this;
}

}  // namespace tarvik
