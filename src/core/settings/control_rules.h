#pragma once
// How the settings dialogs show a setting in a control and take it back.
// A dialog's control table is a list of rows: the control's name, the
// setting, and the rule that converts between the two. The dialogs' load
// handlers and their take-values operations both read the same table.

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/store/store_settings.h"
#include "core/store/value.h"

namespace tarvik {

enum class ControlRule {
    Text,          // a text box or an editable list: the text
    Number,        // a text box: plain decimal text; its leading number to 15 digits
    Milliseconds,  // a dwell box: seconds shown as ms
    Check,         // a check box: 0 or 1
    Option,        // an option group: the index of the selected option
    List,          // a drop-down list: the value its chosen entry stands for
};

// An entry of a drop-down list and the value it stands for.
struct ListEntry {
    std::string text;
    int code;
};

struct ControlRow {
    std::string control;  // the control's name in its dialog
    std::function<Value&(Settings&)> variable;
    ControlRule rule = ControlRule::Text;
    int options = 0;                 // Option: number of options in the group
    std::vector<ListEntry> entries;  // List: its entries in list order
    // The message that refuses a text of the box, naming the box; none for
    // a text the box takes. Unset: the box takes every text.
    std::function<std::optional<std::string>(std::string_view)> refusal;
    bool stored = true;  // false: shown on opening, never taken back
};

// Rows of a control table.
ControlRow text_row(std::string control, Value Settings::*variable);
ControlRow number_row(std::string control, Value Settings::*variable);
// A dwell time: only a number above 0 is taken.
ControlRow dwell_row(std::string control, Value Settings::*variable, std::string caption);
// A factor or ratio that makes wrong results unless it is a number above 0.
ControlRow positive_row(std::string control, Value Settings::*variable, std::string caption);
// The default factor of the U-Pb outlier test: refused where the test refuses it.
ControlRow outlier_factor_row(std::string control, Value Settings::*variable, std::string caption);
// The default factor of the matrix's s.d. rejection: refused where the rejection refuses it.
ControlRow rejection_factor_row(std::string control, Value Settings::*variable, std::string caption);
ControlRow check_row(std::string control, Value Settings::*variable);
ControlRow option_row(std::string control, Value Settings::*variable, int options);
ControlRow list_row(std::string control, Value Settings::*variable, std::vector<ListEntry> entries);
// A Text or Check row of element `index` of an array setting.
template <std::size_t N>
ControlRow element_row(std::string control, ControlRule rule, ValueArray<N> Settings::*array, int index) {
    ControlRow r;
    r.control = std::move(control);
    r.rule = rule;
    const auto i = static_cast<std::size_t>(index);
    r.variable = [array, i](Settings& s) -> Value& { return (s.*array)[i]; };
    return r;
}

// Text, Number and Milliseconds rows. An empty setting shows an empty box.
std::string shown_text(const Value& value, ControlRule rule);
// An empty box (blanks aside) takes an empty setting; a Text box keeps a
// setting that was empty empty. Milliseconds boxes must pass dwell_accepted.
Value taken_text(std::string_view text, ControlRule rule, const Value& old);

// The whole text, blanks around it aside, is a number above 0.
bool number_above_zero(std::string_view text);
// A dwell box holds a number above 0.
bool dwell_accepted(std::string_view text);
std::string dwell_refusal(const std::string& caption);

// A check box is ticked for any setting other than 0 or empty.
int shown_check(const Value& value);
Value taken_check(int check);

// The option or list position that shows a setting; none when the setting
// is no whole number that the group or list offers.
std::optional<int> shown_option(const Value& value, int options);
std::optional<int> shown_list_position(const Value& value, std::span<const ListEntry> entries);
// What is selected is taken; with nothing selected the setting stays.
Value taken_option(std::optional<int> selected, const Value& old);
Value taken_list(std::optional<int> position, std::span<const ListEntry> entries, const Value& old);

}  // namespace tarvik
