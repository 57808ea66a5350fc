#pragma once
// The line layouts of the Setting File (.set) and the Default File (.def).
// One table per format, shared by the reader and the writer: each line is a
// list of cells, and a cell is a setting of the store, the program mode, or a
// fixed text (a key, a comment) that is written as it is and skipped on read.
// The readers never look at the keys: a value is bound to its position.

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "core/base/quoted_record.h"
#include "core/store/store_settings.h"
#include "core/store/value.h"

namespace tarvik {

struct SettingsCell {
    enum class Kind { Fixed, Setting, Mode };
    Kind kind = Kind::Fixed;
    Value fixed;  // Fixed: the value written
    std::function<Value&(Settings&)> field;             // Setting
    std::function<const Value&(const Settings&)> view;  // Setting, for the writer
};

using SettingsLine = std::vector<SettingsCell>;

// The 183 lines of a Setting File.
const std::vector<SettingsLine>& setting_file_lines();

// The 86 + 2 x n_standards lines of a Default File.
std::vector<SettingsLine> default_file_lines(int n_standards);

// Index (0-based) of the first standard line of a Default File: the lines
// before it, "setNumSTD" among them, do not depend on the number of standards.
inline constexpr std::size_t kDefaultFileFirstStandardLine = 77;

// Reads the lines into `settings`; false when the fields run out or the mode
// does not fit a whole number (what was read so far stays in `settings`).
bool read_settings_lines(RecordReader& reader, std::span<const SettingsLine> lines, Settings& settings);

// The text of every line of the table with the values of `settings`, CR LF ended.
std::string write_settings_lines(std::span<const SettingsLine> lines, const Settings& settings);

}  // namespace tarvik
