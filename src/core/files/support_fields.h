#pragma once
// The fields of a support file (reference files, statistical tables) read
// one after the other, each refused where it cannot be taken as it stands:
// a NUL character, text after a closing quote, a number beyond the range of
// numbers, or a bare text holding a byte-order mark or a double quote.

#include <optional>
#include <string>

#include "core/base/quoted_record.h"

namespace tarvik {

class SupportFields {
public:
    explicit SupportFields(std::string text) : reader_(std::move(text)) {}

    // The next field, taken as field `field` of record `record` (both from
    // 1); nothing at the end of the text or at a field that is refused,
    // whose reason fault() then gives, naming the record, its line and the
    // field.
    std::optional<Value> next(int record, int field);
    // A whole line, such as a header of free text.
    std::optional<std::string> next_line() { return reader_.next_line(); }
    const std::string& fault() const { return fault_; }

private:
    RecordReader reader_;
    std::string fault_;
};

}  // namespace tarvik
