/*
 * Binds settings names to form controls of five kinds and moves values between a Settings object
 * and those controls, driven by a table of ControlRow entries. load pushes each row's value into
 * its control according to its rule, filling List rows through offer, which remembers the offered
 * entries by name. refused_box checks the bound texts against each row's refusal test, and take
 * writes the stored rows back into Settings. A List row can be taken only after load has offered
 * its entries, because take looks them up in offered_. Every lookup goes through at, which throws
 * std::logic_error for a name that nothing is bound to.
 */
#include "settings/control_bindings.h"

#include <stdexcept>
#include <type_traits>

namespace tarvik {

// Returns the index of the last set button in the group, or nullopt when none is set.
std::optional<int> selected_option(OptionGroup& group) {
    std::optional<int> selected;
    group.for_each([&selected](int index, OptionButton& option) {
        if (option.value()) selected = index;
    });
    return selected;
}

// Binding a name again replaces the earlier control. Only pointers are stored, so each control
// must outlive the bindings.
void ControlBindings::bind(const std::string& name, TextBox& box) { bound_[name] = &box; }

void ControlBindings::bind(const std::string& name, TextArea& box) { bound_[name] = &box; }

void ControlBindings::bind(const std::string& name, ComboBox& list) { bound_[name] = &list; }

void ControlBindings::bind(const std::string& name, CheckBox& box) { bound_[name] = &box; }

void ControlBindings::bind(const std::string& name, OptionGroup& group) { bound_[name] = &group; }

const ControlBindings::Bound& ControlBindings::at(const std::string& name) const {
    const auto it = bound_.find(name);
    if (it == bound_.end()) throw std::logic_error("no control bound to " + name);
    return it->second;
}

Control& ControlBindings::control(const std::string& name) {
    return std::visit(
        [](auto* bound) -> Control& {
            // An option group stands for its button at index 0 wherever a single Control is
            // needed.
            if constexpr (std::is_same_v<decltype(bound), OptionGroup*>) return (*bound)(0);
            else return *bound;
        },
        at(name));
}

std::string ControlBindings::text_of(const std::string& name) const {
    const Bound& bound = at(name);
    if (auto* box = std::get_if<TextBox*>(&bound)) return (*box)->text();
    if (auto* area = std::get_if<TextArea*>(&bound)) return (*area)->text();
    if (auto* list = std::get_if<ComboBox*>(&bound)) return (*list)->text();
    // Only text boxes, text areas and combo boxes hold text; a check box or an option group
    // throws.
    throw std::logic_error(name + " holds no text");
}

void ControlBindings::load(std::span<const ControlRow> table, Settings& settings) {
    for (const ControlRow& row : table) {
        const Value& value = row.variable(settings);
        const Bound& bound = at(row.control);
        switch (row.rule) {
            case ControlRule::Text:
            case ControlRule::Number:
            case ControlRule::Milliseconds: {
                const std::string text = shown_text(value, row.rule);
                if (auto* box = std::get_if<TextBox*>(&bound)) (*box)->set_text(text);
                else if (auto* area = std::get_if<TextArea*>(&bound)) (*area)->set_text(text);
                else std::get<ComboBox*>(bound)->set_text(text);
                break;
            }
            case ControlRule::Check: std::get<CheckBox*>(bound)->set_value(shown_check(value)); break;
            case ControlRule::Option:
                // A value that maps to no option leaves the group as it was, so the earlier
                // selection stays.
                if (const auto index = shown_option(value, row.options)) (*std::get<OptionGroup*>(bound))(*index).set_value(true);
                break;
            case ControlRule::List: offer(row.control, row.entries, value); break;
        }
    }
}

void ControlBindings::offer(const std::string& name, std::vector<ListEntry> entries, const Value& value) {
    ComboBox& list = *std::get<ComboBox*>(at(name));
    list.clear();
    for (const ListEntry& entry : entries) list.add_item(entry.text);
    // The entries are moved into offered_ under this name, replacing any earlier offer. A value
    // with no position leaves the list with nothing selected after the clear.
    std::vector<ListEntry>& offered = offered_[name] = std::move(entries);
    if (const auto position = shown_list_position(value, offered)) list.set_list_index(*position);
}

std::optional<ControlBindings::Refusal> ControlBindings::refused_box(std::span<const ControlRow> table) const {
    for (const ControlRow& row : table) {
        if (!row.refusal) continue;
        // The first row whose refusal returns a message wins. The Refusal points into the table,
        // so the table must outlive it.
        if (auto message = row.refusal(text_of(row.control))) return Refusal{&row, std::move(*message)};
    }
    return std::nullopt;
}

void ControlBindings::take(std::span<const ControlRow> table, Settings& settings) {
    for (const ControlRow& row : table) {
        // Rows that are not stored are not read from their controls at all.
        if (!row.stored) continue;
        Value& value = row.variable(settings);
        const Bound& bound = at(row.control);
        switch (row.rule) {
            case ControlRule::Text:
            case ControlRule::Number:
            case ControlRule::Milliseconds: value = taken_text(text_of(row.control), row.rule, value); break;
            case ControlRule::Check: value = taken_check(std::get<CheckBox*>(bound)->value()); break;
            case ControlRule::Option: value = taken_option(selected_option(*std::get<OptionGroup*>(bound)), value); break;
            case ControlRule::List: {
                const int position = std::get<ComboBox*>(bound)->list_index();
                // A negative list index, meaning nothing is selected, becomes nullopt. offered_.at
                // throws std::out_of_range for a list that load never offered.
                value = taken_list(position >= 0 ? std::optional<int>(position) : std::nullopt,
                                   offered_.at(row.control), value);
                break;
            }
        }
    }
}

}  // namespace tarvik
