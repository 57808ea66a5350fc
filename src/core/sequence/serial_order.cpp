/*
 * Turns the folder listing into the processing order. read_serial_panel checks the panel and
 * builds SerialParameters. serial_number reads a file's number from the characters its rule
 * selects. Re_Order stores these numbers in Seq_Serial, and Order_By_Serial sorts the numbered
 * files into Seq_Files before mark_new_list marks them. Take_Serial_Parameters and serial_option
 * carry the rule to and from the setSerialNo settings.
 */
#include "core/sequence/serial_order.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/base/number_text.h"
#include "core/base/paths.h"
#include "core/sequence/new_list.h"

namespace tarvik {

namespace {

// A whole number of 1 or more, blanks around it allowed.
std::optional<int> whole_count(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    // Nine digits at most, so the value fits an int; a sign, a decimal point or an inner blank is
    // refused.
    if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    const int value = static_cast<int>(read_number(text));
    // Zero and all-zero text such as "000" is refused, since the result must be 1 or more.
    return value >= 1 ? std::optional<int>(value) : std::nullopt;
}

// Options 0 and 1 map directly; any other option, negative ones included, becomes BeforeExtension.
SerialRule rule_of_option(int option) {
    if (option == 0) return SerialRule::FirstCharacters;
    if (option == 1) return SerialRule::FromCharacter;
    return SerialRule::BeforeExtension;
}

// The candidate characters, or none when the rule's window lies outside the name.
std::optional<std::string_view> candidate(std::string_view name, const SerialParameters& p) {
    const std::size_t n = static_cast<std::size_t>(p.count);
    switch (p.rule) {
        case SerialRule::FirstCharacters:
            // substr clamps the length, so a name shorter than n yields the whole name.
            return name.substr(0, n);
        case SerialRule::FromCharacter: {
            const std::size_t first = static_cast<std::size_t>(p.start) - 1;
            // p is 1-based. For example, p 3 and n 4 on "ab1234.txt" start at index 2 and give
            // "1234". A start past the end gives no candidate, so substr is never called with it.
            if (first >= name.size()) return std::nullopt;
            return name.substr(first, n);
        }
        case SerialRule::BeforeExtension:
            // Requiring n + 4 characters keeps the start index below from going negative.
            if (name.size() < n + 4) return std::nullopt;
            // The last four characters are skipped. For example, n 3 on "run042.txt" (size 10)
            // starts at 10 - 4 - 3 = 3 and gives "042".
            return name.substr(name.size() - 4 - n, n);
    }
    return std::nullopt;
}

// One gives "character"; for example, 3 gives "3 characters".
std::string characters(int n) { return n == 1 ? "character" : std::to_string(n) + " characters"; }

// Where the rule in force looks for the serial number.
std::string rule_text(const SerialParameters& p) {
    switch (p.rule) {
        case SerialRule::FirstCharacters: return "the first " + characters(p.count);
        case SerialRule::FromCharacter:
            return "the " + characters(p.count) + " from character " + std::to_string(p.start);
        case SerialRule::BeforeExtension: return "the " + characters(p.count) + " before the extension";
    }
    return {};
}

}  // namespace

std::string no_serial_number_message(const SerialParameters& parameters) {
    return "No data file of this folder holds a number at the place of its serial number: " + rule_text(parameters) +
           " of the name. Set where the serial number stands under \"Parameters determining the position of serial "
           "number of analyses in the file names\" and press \"Re-order file list according to these parameters\" "
           "again, please.";
}

std::optional<SerialParameters> read_serial_panel(Ui& ui, const SerialPanel& panel) {
    SerialParameters parameters;
    parameters.rule = rule_of_option(panel.option);
    const std::optional<int> count = whole_count(panel.count_text);
    if (!count) {
        show_warning(ui, kSerialCountRefused);
        return std::nullopt;
    }
    parameters.count = *count;
    // p is read and checked only under FromCharacter; under the other rules start stays 0.
    if (parameters.rule == SerialRule::FromCharacter) {
        const std::optional<int> start = whole_count(panel.start_text);
        if (!start) {
            show_warning(ui, kSerialStartRefused);
            return std::nullopt;
        }
        parameters.start = *start;
    }
    return parameters;
}

bool is_data_file_name(std::string_view name, std::string_view special_extension) {
    return has_ending(name, ".txt") || has_ending(name, ".csv") || has_ending(name, ".xl") ||
           has_ending(name, special_extension);
}

std::optional<double> serial_number(std::string_view name, const SerialParameters& parameters) {
    const std::optional<std::string_view> text = candidate(name, parameters);
    // No candidate, or a candidate that is not number text, gives no serial number.
    if (!text || !is_number_text(*text)) return std::nullopt;
    const std::optional<double> value = read_leading_number(*text);
    // A non-finite value is dropped as well, so every stored serial compares normally in the sort.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

void Order_By_Serial(DataStore& s) {
    const int listed = std::clamp(s.Num_Dir_Files, 0, kMaxListedFiles);
    std::vector<int> order;
    for (int i = 1; i <= listed; ++i)
        if (s.Seq_Serial[static_cast<std::size_t>(i)]) order.push_back(i);
    // stable_sort keeps the listing order among equal numbers; for example, two files numbered 7
    // stay in folder order.
    std::stable_sort(order.begin(), order.end(), [&s](int a, int b) {
        return *s.Seq_Serial[static_cast<std::size_t>(a)] < *s.Seq_Serial[static_cast<std::size_t>(b)];
    });
    // The whole column is emptied first, so slots beyond the new count keep no old names; the
    // order fills from slot 1.
    s.Seq_Files.fill(std::string());
    for (std::size_t k = 0; k < order.size(); ++k)
        s.Seq_Files[k + 1] = s.Seq_Dir_Files[static_cast<std::size_t>(order[k])];
    s.Num_Files = static_cast<int>(order.size());
}

bool Re_Order(DataStore& s, Ui& ui, const SerialPanel& panel) {
    const std::optional<SerialParameters> parameters = read_serial_panel(ui, panel);
    if (!parameters) return false;
    // Every serial is reset before the scan, so deleted and non-data entries stay without a
    // number.
    s.Seq_Serial.fill(std::nullopt);
    const int listed = std::clamp(s.Num_Dir_Files, 0, kMaxListedFiles);
    for (int i = 1; i <= listed; ++i) {
        const std::size_t slot = static_cast<std::size_t>(i);
        const std::string& name = s.Seq_Dir_Files[slot];
        // Deleted entries and names that are not data files are skipped.
        if (s.Seq_Dir_Deleted[slot] || !is_data_file_name(name, panel.special_extension)) continue;
        s.Seq_Serial[slot] = serial_number(name, *parameters);
    }
    // An empty list would only leave the user to guess another rule.
    if (std::none_of(s.Seq_Serial.begin(), s.Seq_Serial.end(),
                     [](const OptDouble& serial) { return serial.has_value(); })) {
        // Returning here leaves Seq_Files, Num_Files and List_Mode as they were.
        show_warning(ui, no_serial_number_message(*parameters));
        return false;
    }
    Order_By_Serial(s);
    // Marking comes after ordering because mark_new_list reads Seq_Files 1..Num_Files.
    mark_new_list(s);
    s.List_Mode = 0;
    return true;
}

int serial_option(const Value& rule_setting) {
    if (rule_setting.is_empty()) return 0;
    const double rule = rule_setting.num();
    // Only exactly 0.0 or 1.0 is kept; for example, 1.5 or 7 gives 2.
    return rule == 0.0 || rule == 1.0 ? static_cast<int>(rule) : 2;
}

bool Take_Serial_Parameters(DataStore& s, Ui& ui, const SerialPanel& panel) {
    const std::optional<SerialParameters> parameters = read_serial_panel(ui, panel);
    if (!parameters) return false;
    // The enum values 0, 1 and 2 are stored as the rule number, the values serial_option reads
    // back.
    s.setSerialNo1 = static_cast<int>(parameters->rule);
    s.setSerialNo2 = parameters->count;
    // Under rules 0 and 2 start_text was not checked, so whatever number it begins with is stored.
    s.setSerialNo3 = parameters->rule == SerialRule::FromCharacter ? parameters->start : read_number(panel.start_text);
    return true;
}

}  // namespace tarvik
