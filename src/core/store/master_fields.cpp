#include "core/store/master_fields.h"

#include "core/base/number_text.h"

namespace tarvik {

bool field_is_empty(const Value& field) { return field.is_empty() || (field.is_text() && field.text().empty()); }

const Value& row_field(const SequenceState& seq, int row, int field) {
    static const Value kNone;
    return row >= 0 && row < kMasterRows ? seq.master(row, field) : kNone;
}

OptDouble field_number(const Value& field) {
    if (field.is_number()) return field.num();
    if (field.is_text() && is_number_text(field.text())) return field.num();
    return std::nullopt;
}

}  // namespace tarvik
