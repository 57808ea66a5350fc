#pragma once
// The line layouts of the Setting File (.set) and the Default File (.def).
// One table per format, shared by the reader and the writer: each line is a
// list of cells, and a cell is a setting of the store, the program mode, a
// key, or a fixed text (a comment, a reserved value) that is written as it
// is and skipped on read. The reader takes one line as one record and
// checks each line against the table: its number of fields and its key.

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/base/quoted_record.h"
#include "core/store/store_settings.h"
#include "core/base/value.h"

namespace tarvik {

// The whole numbers that a setting used as a count, an index or an option
// number may hold.
struct WholeRange {
    int low = 0;
    int high = 0;
};

// A value within the range: a whole number in it, as a number or as the
// text of one, or empty (never assigned).
bool in_range(const Value& value, WholeRange range);

// "0 or 1", "a whole number from 1 to 3".
std::string range_text(WholeRange range);

struct SettingsCell {
    enum class Kind { Fixed, Key, Setting, Mode };
    Kind kind = Kind::Fixed;
    Value fixed;  // Fixed and Key: the value written
    std::function<Value&(Settings&)> field;             // Setting
    std::function<const Value&(const Settings&)> view;  // Setting, for the writer
    // Setting: the whole numbers a file may hold where the program counts
    // or selects with the value in a table of fixed length; empty (never
    // assigned) is always taken.
    std::optional<WholeRange> range;
};

using SettingsLine = std::vector<SettingsCell>;

// The 183 lines of a Setting File.
const std::vector<SettingsLine>& setting_file_lines();

// The 86 + 2 x n_standards lines of a Default File.
std::vector<SettingsLine> default_file_lines(int n_standards);

// Index (0-based) of the first standard line of a Default File: the lines
// before it, "setNumSTD" among them, do not depend on the number of standards.
inline constexpr std::size_t kDefaultFileFirstStandardLine = 77;
// Line (from 1) of "setNumSTD" in a Default File.
inline constexpr std::size_t kDefaultFileStandardCountLine = 76;

// A line of a file that does not fit the table, and what the table has there.
struct SettingsMismatch {
    std::size_t line = 0;  // counted from 1
    std::string expected;  // "a value and the key \"setNumSTD\"", "10 values"
    std::string found;     // what is wrong with the line as it stands
    bool file_ends = false;  // the file ends before the line
};

// What a line of the table holds, as a mismatch names it.
std::string expected_line_text(const SettingsLine& line);

// Reads the lines into `settings`, the first of them being line
// `first_line` of the file. The first line that does not fit: the file
// ends before it, it holds another number of fields, another key, a mode
// that is no whole number, a value out of the range of its line, or a value
// that is damaged or that a rewrite could not keep. What was read so far
// then stays in `settings`.
std::optional<SettingsMismatch> read_settings_lines(RecordReader& reader, std::span<const SettingsLine> lines,
                                                    Settings& settings, std::size_t first_line);

// The text of every line of the table with the values of `settings`, CR LF ended.
std::string write_settings_lines(std::span<const SettingsLine> lines, const Settings& settings);

}  // namespace tarvik
