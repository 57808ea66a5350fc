#pragma once
// A dialog's controls bound to the names of its control table, so that one
// table drives the dialog's load and its take of the values.

#include <map>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "core/settings/control_rules.h"
#include "forms/check_box.h"
#include "forms/combo_box.h"
#include "forms/control_array.h"
#include "forms/option_button.h"
#include "forms/text_area.h"
#include "forms/text_box.h"

namespace tarvik {

using OptionGroup = ControlArray<OptionButton>;

// The selected option of a group, if any.
std::optional<int> selected_option(OptionGroup& group);

class ControlBindings {
public:
    // A text box, an editable list (its text) or a drop-down list (its entries).
    void bind(const std::string& name, TextBox& box);
    void bind(const std::string& name, TextArea& box);
    void bind(const std::string& name, ComboBox& list);
    void bind(const std::string& name, CheckBox& box);
    void bind(const std::string& name, OptionGroup& group);

    // Each row's setting into its control; a drop-down list is filled with
    // its row's entries first. Rows in table order.
    void load(std::span<const ControlRow> table, Settings& settings);
    // A drop-down list offered with other entries than its row's, selecting `value`.
    void offer(const std::string& name, std::vector<ListEntry> entries, const Value& value);

    Control& control(const std::string& name);

    // The first row whose box is refused, with the message that names it.
    struct Refusal {
        const ControlRow* row;
        std::string message;
    };
    std::optional<Refusal> refused_box(std::span<const ControlRow> table) const;
    // Each stored row's control back into its setting.
    void take(std::span<const ControlRow> table, Settings& settings);

private:
    using Bound = std::variant<TextBox*, TextArea*, ComboBox*, CheckBox*, OptionGroup*>;

    const Bound& at(const std::string& name) const;
    std::string text_of(const std::string& name) const;

    std::map<std::string, Bound> bound_;
    // The entries each drop-down list offers, in list order.
    std::map<std::string, std::vector<ListEntry>> offered_;
};

}  // namespace tarvik
