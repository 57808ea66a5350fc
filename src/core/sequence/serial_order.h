#pragma once
// The processing order of a batch folder: only data files, each with the
// serial number that its name holds at the place the ordering parameters
// give, sorted by that number; files without one are dropped.

#include <optional>
#include <string>
#include <string_view>

#include "core/base/ui.h"
#include "core/store/data_store.h"

namespace tarvik {

enum class SerialRule { FirstCharacters = 0, FromCharacter = 1, BeforeExtension = 2 };

// The ordering panel of the file list as the user left it.
struct SerialPanel {
    int option = 2;                 // the checked optStringSearch element
    std::string count_text;         // Combo2: n, the characters of the serial number
    std::string start_text;         // Combo1: p, its first character under rule 1
    std::string special_extension;  // txtSpecExt, without the dot
};

struct SerialParameters {
    SerialRule rule = SerialRule::BeforeExtension;
    int count = 0;  // n
    int start = 0;  // p, used by rule 1 only
};

inline constexpr const char* kSerialCountRefused =
    "The number of characters of the serial number must be a whole number of 1 or more.";
inline constexpr const char* kSerialStartRefused =
    "The character at which the serial number starts must be a whole number of 1 or more.";

// n, and under rule 1 p, as whole numbers of 1 or more; otherwise their
// message and nothing.
std::optional<SerialParameters> read_serial_panel(Ui& ui, const SerialPanel& panel);

// A data file ends in .txt, .csv or .xl, or in the typed extension (an empty
// one takes every name); letters compared without regard to case.
bool is_data_file_name(std::string_view name, std::string_view special_extension);

// The serial number of a name: the candidate characters of the rule (rule
// 0 the first n, the whole name when shorter; rule 1 n from character p,
// fewer at the end; rule 2 the n before the last four, none for a name
// shorter than n + 4) when they form a number, blanks around it allowed.
std::optional<double> serial_number(std::string_view name, const SerialParameters& parameters);

// Seq_Files 1..Num_Files := the listed files that have a serial number in
// Seq_Serial, by serial number and, for equal ones, by their listing
// position; every other entry emptied.
void Order_By_Serial(DataStore& store);

// When no listed data file yields a serial number: the message that names
// the rule in force and where to set another.
std::string no_serial_number_message(const SerialParameters& parameters);

// Re-order (cmdReOrd_Click without the window): the listed files less the
// deleted ones, filtered and numbered by the panel, then ordered and marked
// from their names; List_Mode 0. A panel with an unusable n or p changes
// nothing, and so does one by which no file has a serial number (with
// no_serial_number_message). Returns whether it ordered.
bool Re_Order(DataStore& store, Ui& ui, const SerialPanel& panel);

// The option of the panel for setSerialNo1: 0, 1 or 2 as stored, 0 when
// empty, 2 (as designed) for any other value.
int serial_option(const Value& rule_setting);

// "Save these parameters in the default file" up to the dialog: copies a
// usable panel into setSerialNo1..setSerialNo3 (p as its leading number,
// 0 without one, under rules 0 and 2). Returns whether it copied.
bool Take_Serial_Parameters(DataStore& store, Ui& ui, const SerialPanel& panel);

}  // namespace tarvik
