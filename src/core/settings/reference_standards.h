#pragma once
// The reference standards of the U-Pb defaults as their editor sees them:
// a list of names, the record of the standard shown, the check of a record
// box, and the addition of a standard. The table holds at most 30; the batch
// windows find a standard by its name, so names are unique.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/store/store_settings.h"

namespace tarvik {

// A number row of a standard's record: its caption, value and error.
struct StandardField {
    const char* caption;
    StdArray Settings::*value;
    StdArray Settings::*error;
};
const std::array<StandardField, 8>& standard_fields();

// The number of standards: setNumSTD, within 0..30.
int standard_count(const Settings& settings);

// The standard (1..standard_count) of a name, the first of that name for a
// table written before names were unique; 0 when none bears it.
int standard_by_name(const Settings& settings, std::string_view name);

// The list position shown when the editor opens: setPrefSTD, when the list has it.
std::optional<int> preferred_position(const Settings& settings);

// The boxes of a record as shown; k = list position + 1.
struct StandardRecordTexts {
    std::string abbr;
    std::array<std::string, 8> values, errors;
};
StandardRecordTexts standard_record_texts(const Settings& settings, int k);

// A value or error box passes when it holds a number of 0 or more, or when
// it is blank where the record holds no value (a Default File may leave one
// empty): a value held cannot be emptied.
bool standard_box_accepted(std::string_view text, const Value& held);
inline constexpr const char* kStandardBoxRefusal = "Type positive numbers to the records of standards, please.";
inline constexpr const char* kStandardNameNotTyped =
    "You can not type directly here. The names of standards are not variable.";

// Writes the whole record of standard k from its boxes: the numbers as their
// leading numbers, a blank box as an empty value; the name stays.
void store_standard_record(Settings& settings, int k, const StandardRecordTexts& texts);

// Adds a standard: abbreviation "type here", every value and error 1. An
// empty name adds nothing and says nothing; a refusal names its reason.
struct AddedStandard {
    bool added = false;
    std::string refusal;
};
AddedStandard add_standard(Settings& settings, const std::string& name);

}  // namespace tarvik
