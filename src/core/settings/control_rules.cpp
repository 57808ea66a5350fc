/*
 * Builds the control rows that tie a dialog control to a Settings member, and converts each
 * setting between its stored Value and what the control shows. Every row goes through row(), which
 * wraps the member pointer in a lambda so that element rows and plain rows are called alike.
 * Checked rows also carry a refusal closure that keeps the box caption for its message. The
 * shown_* functions turn a Value into a box text, tick, option index or list position, and the
 * taken_* functions turn them back, keeping the old Value where nothing valid is chosen.
 */
#include "core/settings/control_rules.h"

#include <cmath>

#include "core/base/deviation_factor.h"
#include "core/base/number_text.h"

namespace tarvik {
namespace {

// The lambda captures the member pointer by value, so one row can be applied to any Settings
// object; options, entries and refusal keep their defaults and stored stays true.
ControlRow row(std::string control, Value Settings::*variable, ControlRule rule) {
    ControlRow r;
    r.control = std::move(control);
    r.variable = [variable](Settings& s) -> Value& { return s.*variable; };
    r.rule = rule;
    return r;
}

// Spaces and tabs count as blank, and an empty text is blank too, since find_first_not_of then
// returns npos.
bool is_blank(std::string_view text) { return text.find_first_not_of(" \t") == std::string_view::npos; }

// A setting that holds a whole number, as a number or as the text of one.
std::optional<int> whole_number(const Value& value) {
    // An empty setting, or a text that is no number, shows as nothing.
    if (value.is_empty()) return std::nullopt;
    if (value.is_text() && !is_number_text(value.text())) return std::nullopt;
    const double v = value.num();
    // Fractions and magnitudes above 1e6 are refused, so the cast to int cannot overflow; a NaN
    // also fails the floor test. For example 2.0 gives 2 and 2.5 gives none.
    if (v != std::floor(v) || std::abs(v) > 1e6) return std::nullopt;
    return static_cast<int>(v);
}

// A Number row that takes what `takes` takes, and refuses the rest asking for `wanted`.
ControlRow checked_number_row(std::string control, Value Settings::*variable, std::string caption,
                              bool (*takes)(std::string_view), const char* wanted) {
    ControlRow r = row(std::move(control), variable, ControlRule::Number);
    // The message is built only when the text is refused: with wanted "a number above 0" and
    // caption "U238 / U235" it reads Type a number above 0 into the box "U238 / U235", please.
    r.refusal = [caption = std::move(caption), takes, wanted](std::string_view text) -> std::optional<std::string> {
        if (takes(text)) return std::nullopt;
        return std::string("Type ") + wanted + " into the box \"" + caption + "\", please.";
    };
    return r;
}

}  // namespace

ControlRow text_row(std::string control, Value Settings::*variable) {
    return row(std::move(control), variable, ControlRule::Text);
}

ControlRow number_row(std::string control, Value Settings::*variable) {
    return row(std::move(control), variable, ControlRule::Number);
}

ControlRow dwell_row(std::string control, Value Settings::*variable, std::string caption) {
    ControlRow r = row(std::move(control), variable, ControlRule::Milliseconds);
    // Dwell rows use dwell_refusal, so their message names a dwell time box rather than a plain
    // box.
    r.refusal = [caption = std::move(caption)](std::string_view text) -> std::optional<std::string> {
        if (dwell_accepted(text)) return std::nullopt;
        return dwell_refusal(caption);
    };
    return r;
}

ControlRow positive_row(std::string control, Value Settings::*variable, std::string caption) {
    return checked_number_row(std::move(control), variable, std::move(caption), number_above_zero,
                              "a number above 0");
}

ControlRow outlier_factor_row(std::string control, Value Settings::*variable, std::string caption) {
    // A lambda with no captures converts to the plain function pointer that checked_number_row
    // takes.
    return checked_number_row(
        std::move(control), variable, std::move(caption),
        [](std::string_view text) { return outlier_factor(text).has_value(); }, "a number of 1 or more");
}

ControlRow rejection_factor_row(std::string control, Value Settings::*variable, std::string caption) {
    return checked_number_row(
        std::move(control), variable, std::move(caption),
        [](std::string_view text) { return rejection_factor(text).has_value(); }, "a number above 0");
}

ControlRow check_row(std::string control, Value Settings::*variable) {
    return row(std::move(control), variable, ControlRule::Check);
}

ControlRow option_row(std::string control, Value Settings::*variable, int options) {
    ControlRow r = row(std::move(control), variable, ControlRule::Option);
    r.options = options;
    return r;
}

ControlRow list_row(std::string control, Value Settings::*variable, std::vector<ListEntry> entries) {
    ControlRow r = row(std::move(control), variable, ControlRule::List);
    r.entries = std::move(entries);
    return r;
}

std::string shown_text(const Value& value, ControlRule rule) {
    if (value.is_empty()) return {};
    // A dwell is stored in seconds and shown in ms: 0.01 shows as "10".
    if (rule == ControlRule::Milliseconds) return general_number_text(value.num() * 1000.0);
    return value.text();
}

Value taken_text(std::string_view text, ControlRule rule, const Value& old) {
    if (rule == ControlRule::Text) {
        // An empty box gives an empty Value only when the old setting was empty too; otherwise the
        // empty text is kept as a text Value.
        if (text.empty() && old.is_empty()) return {};
        return Value(std::string(text));
    }
    // For the other rules a box of only spaces or tabs clears the setting.
    if (is_blank(text)) return {};
    // The inverse of shown_text: "10" is taken as 0.01 seconds.
    if (rule == ControlRule::Milliseconds) return Value(read_number(text) / 1000.0);
    // As the box shows it once taken, to 15 digits: an unchanged box taken
    // again gives the same number.
    return Value(read_number(general_number_text(read_number(text))));
}

// Both "0" and "-1" are refused here, as is any text that is_number_text rejects.
bool number_above_zero(std::string_view text) { return is_number_text(text) && read_number(text) > 0.0; }

bool dwell_accepted(std::string_view text) { return number_above_zero(text); }

std::string dwell_refusal(const std::string& caption) {
    return "Type a number above 0 into the dwell time box \"" + caption + "\", please.";
}

// Any nonzero number ticks the box.
int shown_check(const Value& value) { return value.num() != 0.0 ? 1 : 0; }

// Any nonzero check state is stored as 1, so a state of 2 is taken as 1.
Value taken_check(int check) { return Value(check != 0 ? 1 : 0); }

std::optional<int> shown_option(const Value& value, int options) {
    const std::optional<int> index = whole_number(value);
    // The index must lie in 0..options-1: with 2 options a setting of 2 selects nothing.
    if (!index || *index < 0 || *index >= options) return std::nullopt;
    return index;
}

std::optional<int> shown_list_position(const Value& value, std::span<const ListEntry> entries) {
    const std::optional<int> code = whole_number(value);
    if (!code) return std::nullopt;
    // A linear search for the stored code; with duplicate codes the first entry wins. For the
    // entries {1x:1, 2x:2, 3x:3} a setting of 2 gives position 1.
    for (std::size_t k = 0; k < entries.size(); ++k) {
        if (entries[k].code == *code) return static_cast<int>(k);
    }
    return std::nullopt;
}

// With no option selected the old setting is kept unchanged.
Value taken_option(std::optional<int> selected, const Value& old) { return selected ? Value(*selected) : old; }

Value taken_list(std::optional<int> position, std::span<const ListEntry> entries, const Value& old) {
    // A missing or out-of-range position keeps the old setting; otherwise the entry's code is
    // stored, so position 0 of the entries {1x:1, 2x:2, 3x:3} stores 1.
    if (!position || *position < 0 || static_cast<std::size_t>(*position) >= entries.size()) return old;
    return Value(entries[static_cast<std::size_t>(*position)].code);
}

}  // namespace tarvik
