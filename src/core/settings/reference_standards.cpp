/*
 * Maps the editor of the reference standards onto the parallel arrays of Settings, indexed
 * 1..setNumSTD. One static table of eight rows pairs each caption with member pointers to its
 * value and error arrays. The record functions walk that table in order, so row f of
 * StandardRecordTexts always meets the same two arrays. An addition appends at setNumSTD + 1 after
 * checking the room, whether the name fits a quoted field, and whether it is unique.
 */
#include "core/settings/reference_standards.h"

#include <algorithm>
#include <cmath>

#include "core/base/number_text.h"
#include "core/base/quoted_record.h"
#include "core/settings/control_rules.h"

namespace tarvik {

// Order matters: position f here is the index into values and errors of StandardRecordTexts.
const std::array<StandardField, 8>& standard_fields() {
    static const std::array<StandardField, 8> fields = {{
        {"U [ppm]: ", &Settings::setStd_U, &Settings::setStdEr_U},
        {"Th [ppm]: ", &Settings::setStd_Th, &Settings::setStdEr_Th},
        {"Pb [ppm]: ", &Settings::setStd_Pb, &Settings::setStdEr_Pb},
        {"206/238: ", &Settings::setStd_68, &Settings::setStdEr_68},
        {" 207/235: ", &Settings::setStd_75, &Settings::setStdEr_75},
        {"208/232: ", &Settings::setStd_082, &Settings::setStdEr_082},
        {"207/206: ", &Settings::setStd_76, &Settings::setStdEr_76},
        {"Age [Ma]:", &Settings::setStd_Age, &Settings::setStdEr_Age},
    }};
    return fields;
}

int standard_count(const Settings& settings) {
    // Floored, then clamped: 2.7 gives 2, −1 gives 0, and 45 gives kMaxStandards.
    const double n = std::floor(settings.setNumSTD.num());
    return static_cast<int>(std::clamp(n, 0.0, static_cast<double>(kMaxStandards)));
}

int standard_by_name(const Settings& settings, std::string_view name) {
    // Scans from 1 upward, so the lowest-numbered of equal names wins.
    for (int k = 1; k <= standard_count(settings); ++k)
        if (settings.setStd_Name[static_cast<std::size_t>(k)].text() == name) return k;
    return 0;
}

std::optional<int> preferred_position(const Settings& settings) {
    return shown_option(settings.setPrefSTD, standard_count(settings));
}

StandardRecordTexts standard_record_texts(const Settings& settings, int k) {
    const auto i = static_cast<std::size_t>(k);
    StandardRecordTexts texts;
    texts.abbr = shown_text(settings.setStd_Abbr[i], ControlRule::Text);
    for (std::size_t f = 0; f < standard_fields().size(); ++f) {
        const StandardField& field = standard_fields()[f];
        // The member pointer picks the array, then [i] picks standard k within it.
        texts.values[f] = shown_text((settings.*field.value)[i], ControlRule::Number);
        texts.errors[f] = shown_text((settings.*field.error)[i], ControlRule::Number);
    }
    return texts;
}

bool standard_box_accepted(std::string_view text, const Value& held) {
    // A box of only spaces and tabs counts as blank. Example: "   " over a held 1 is refused, "0"
    // passes, and "-2" fails the sign test.
    if (text.find_first_not_of(" \t") == std::string_view::npos) return held.text().empty();
    return is_number_text(text) && read_number(text) >= 0.0;
}

void store_standard_record(Settings& settings, int k, const StandardRecordTexts& texts) {
    const auto i = static_cast<std::size_t>(k);
    // Each box goes through taken_text together with the value it replaces, in the same row order
    // as standard_record_texts. setStd_Name is never touched.
    settings.setStd_Abbr[i] = taken_text(texts.abbr, ControlRule::Text, settings.setStd_Abbr[i]);
    for (std::size_t f = 0; f < standard_fields().size(); ++f) {
        const StandardField& field = standard_fields()[f];
        Value& value = (settings.*field.value)[i];
        Value& error = (settings.*field.error)[i];
        value = taken_text(texts.values[f], ControlRule::Number, value);
        error = taken_text(texts.errors[f], ControlRule::Number, error);
    }
}

AddedStandard add_standard(Settings& settings, const std::string& name) {
    // An empty name returns added false with an empty refusal, which callers can tell apart from a
    // real refusal.
    if (name.empty()) return {};
    const int n = standard_count(settings);
    // Room is checked before the name, so a full table refuses any name with this same message.
    if (n >= kMaxStandards) return {false, "The table holds at most 30 standards."};
    if (!fits_quoted_field(name))
        return {false, "The name of a standard can not hold a double quote or a line break."};
    if (standard_by_name(settings, name) != 0) return {false, "A standard of this name exists already."};
    // The new standard takes the next index: with n = 4 it is written at 5 and setNumSTD becomes
    // 5. The duplicate check above ran against the old count.
    const auto i = static_cast<std::size_t>(n + 1);
    settings.setNumSTD = Value(n + 1);
    settings.setStd_Name[i] = Value(name);
    settings.setStd_Abbr[i] = Value("type here");
    for (const StandardField& field : standard_fields()) {
        (settings.*field.value)[i] = Value(1);
        (settings.*field.error)[i] = Value(1);
    }
    return {true, {}};
}

}  // namespace tarvik
