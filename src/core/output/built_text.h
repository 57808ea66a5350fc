#pragma once
// The writer of the built texts: fields separated by one Tab, no quotes, no
// padding, no Tab after the last field of a line; lines ended by CR alone
// (report, clipboard texts) or by CR LF (the append files).

#include <string>
#include <string_view>

#include "core/base/number_text.h"
#include "core/store/store_types.h"

namespace tarvik {

enum class LineEnd { Cr, CrLf };

class BuiltText {
public:
    // Appends to `target`, which keeps what it held.
    explicit BuiltText(std::string& target, LineEnd line_end = LineEnd::Cr);

    // The next field of the line. A Tab, CR or LF in it would split the
    // field or the line, so each is written as a blank.
    BuiltText& field(std::string_view text);
    // Fields already joined by Tabs (a table row, a line built before), as they are.
    BuiltText& joined(std::string_view fields);
    // A result as the next field, in a fixed format (append_fixed_text).
    BuiltText& fixed(const ResultCell& value, const NumberFormat& format);
    BuiltText& end_line();
    // One field and the line's end.
    BuiltText& line(std::string_view text) { return field(text).end_line(); }
    // Joined fields and the line's end.
    BuiltText& joined_line(std::string_view fields) { return joined(fields).end_line(); }

private:
    // The Tab before every field but a line's first.
    void start_field();

    std::string& out_;
    std::string_view line_end_;
    bool line_started_ = false;
};

}  // namespace tarvik
