/*
 * Turns each field that the reader refuses into no value, plus a message naming the record, its
 * line and the field.
 */
#include "core/files/support_fields.h"

namespace tarvik {

std::optional<Value> SupportFields::next(int record, int field) {
    std::optional<Value> value = reader_.next_field();
    const std::optional<RecordReader::FieldFault>& fault = reader_.field_fault();
    // The end of the text, or a field read without fault, passes through unchanged.
    if (!value || !fault) return value;
    fault_ = "Record " + std::to_string(record) + " (line " + std::to_string(reader_.line()) + "), field " +
             std::to_string(field) + ": " + fault->reason + ".";
    return std::nullopt;
}

}  // namespace tarvik
