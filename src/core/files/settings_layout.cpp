/*
 * Builds the line tables of the Setting File and the Default File from small cell builders, and
 * walks a table in either direction. read_settings_lines takes one record per table line, checks
 * it with line_fault, then copies each Setting cell's value into the Settings through its field
 * accessor and the mode into Method; write_settings_lines walks the same table, writing fixed
 * texts, setting values through view, and the mode. The Setting File table is built once and kept;
 * the Default File table is rebuilt on each call because its length grows with the number of
 * standards. Since reader and writer share one table, a key or order changed here changes both.
 */
#include "core/files/settings_layout.h"

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "core/base/number_text.h"

namespace tarvik {
namespace {

// A Fixed cell: written as held and skipped on read, with no check of what the file holds there.
SettingsCell fixed(Value value) {
    SettingsCell cell;
    cell.fixed = std::move(value);
    return cell;
}

// A Key cell is checked on read: the field must be text equal to this key once leading and
// trailing blanks are dropped from both.
SettingsCell key(const std::string& text) {
    SettingsCell cell = fixed(text);
    cell.kind = SettingsCell::Kind::Key;
    return cell;
}

// The mode cell holds no value of its own; it reads into and writes from Settings::Method.
SettingsCell mode() {
    SettingsCell cell;
    cell.kind = SettingsCell::Kind::Mode;
    return cell;
}

// field gives the reader a writable reference, view gives the writer a const one; both capture
// only the member pointer, so one cell serves any Settings object.
SettingsCell setting(Value Settings::*member) {
    SettingsCell cell;
    cell.kind = SettingsCell::Kind::Setting;
    cell.field = [member](Settings& s) -> Value& { return s.*member; };
    cell.view = [member](const Settings& s) -> const Value& { return s.*member; };
    return cell;
}

// The index is taken as given: the element written and read is (s.*array)[index].
template <std::size_t N>
SettingsCell setting(ValueArray<N> Settings::*array, int index) {
    SettingsCell cell;
    cell.kind = SettingsCell::Kind::Setting;
    const auto i = static_cast<std::size_t>(index);
    cell.field = [array, i](Settings& s) -> Value& { return (s.*array)[i]; };
    cell.view = [array, i](const Settings& s) -> const Value& { return (s.*array)[i]; };
    return cell;
}

// The setting cell comes first and the key second, so the value precedes its key on the line.
SettingsLine keyed(Value Settings::*member, const char* name) { return {setting(member), key(name)}; }

// A keyed line whose value must lie within `range`.
SettingsLine ranged(Value Settings::*member, const char* name, WholeRange range) {
    // front() is the setting cell that keyed placed first; only that cell gets the range.
    SettingsLine line = keyed(member, name);
    line.front().range = range;
    return line;
}

// The choices of two entries that the windows select by their position, in
// a list or an option group of two.
constexpr WholeRange kTwoEntries{0, 1};

// An indexed key such as "ratioName(3)" for element 3.
template <std::size_t N>
SettingsLine indexed(ValueArray<N> Settings::*array, int index, const std::string& key_stem) {
    // For example, index 3 and stem "ratioName" give the key "ratioName(3)".
    return {setting(array, index), key(key_stem + "(" + std::to_string(index) + ")")};
}

// Both cells are Fixed, so neither the empty first field nor the text is compared on read; only
// the count of two fields must match.
SettingsLine comment(const char* text) { return {fixed(""), fixed(text)}; }

// Lines 1-19 of a Setting File and 3-21 of a Default File.
void add_mode_and_layouts(std::vector<SettingsLine>& lines) {
    // The mode line comes first in this block, followed by three layout lines for each of the six
    // file types.
    lines.push_back({mode(), key("Method")});
    lines.push_back(keyed(&Settings::setCSVisoLINE, "setCSVisoLINE"));
    lines.push_back(keyed(&Settings::setCSVdatLINE, "setCSVdatLINE"));
    lines.push_back(keyed(&Settings::setCSVfirstCOL, "setCSVfirstCOL"));
    lines.push_back(keyed(&Settings::setTXTisoLINE, "setTXTisoLINE"));
    lines.push_back(keyed(&Settings::setTXTdatLINE, "setTXTdatLINE"));
    lines.push_back(keyed(&Settings::setTXTfirstCOL, "setTXTfirstCOL"));
    lines.push_back(keyed(&Settings::setXLisoLINE, "setXLisoLINE"));
    lines.push_back(keyed(&Settings::setXLdatLINE, "setXLdatLINE"));
    lines.push_back(keyed(&Settings::setXLfirstCOL, "setXLfirstCOL"));
    lines.push_back(keyed(&Settings::setXXXXXisoLINE, "setXXXXXisoLINE"));
    lines.push_back(keyed(&Settings::setXXXXXdatLINE, "setXXXXXdatLINE"));
    lines.push_back(keyed(&Settings::setXXXXXfirstCOL, "setXXXXXfirstCOL"));
    lines.push_back(keyed(&Settings::setYYYYYisoLINE, "setYYYYYisoLINE"));
    lines.push_back(keyed(&Settings::setYYYYYdatLINE, "setYYYYYdatLINE"));
    lines.push_back(keyed(&Settings::setYYYYYfirstCOL, "setYYYYYfirstCOL"));
    lines.push_back(keyed(&Settings::setZZZZZisoLINE, "setZZZZZisoLINE"));
    lines.push_back(keyed(&Settings::setZZZZZdatLINE, "setZZZZZdatLINE"));
    lines.push_back(keyed(&Settings::setZZZZZfirstCOL, "setZZZZZfirstCOL"));
}

std::vector<SettingsLine> make_setting_file_lines() {
    std::vector<SettingsLine> lines;
    add_mode_and_layouts(lines);
    lines.push_back(comment("==== ==== ==== Int. Std. ==== ==== ===="));
    lines.push_back(keyed(&Settings::setSTDabbr_IS, "setSTDabbr_IS"));
    lines.push_back(keyed(&Settings::setCPS_IS, "setCPS_IS"));
    lines.push_back(keyed(&Settings::setBLK_IS, "setBLK_IS"));
    lines.push_back(keyed(&Settings::setSTCfile_IS, "setSTCfile_IS"));
    lines.push_back(keyed(&Settings::setSTMfile_IS, "setSTMfile_IS"));
    lines.push_back(keyed(&Settings::setFormer_Sel_IS, "setFormer_Sel_IS"));
    lines.push_back(keyed(&Settings::setDwellFromFile_IS, "setDwellFromFile_IS"));
    lines.push_back(keyed(&Settings::setDWEfile_IS, "setDWEfile_IS"));
    lines.push_back(keyed(&Settings::setIS_Dwell, "setIS_Dwell"));
    // setISnum counts the internal standards, so values outside 1 to 3 are refused on read.
    lines.push_back(ranged(&Settings::setISnum, "setISnum", {1, 3}));
    lines.push_back(keyed(&Settings::setIntSta, "setIntSta"));
    lines.push_back(keyed(&Settings::setCcIntSta, "setCcIntSta"));
    lines.push_back(keyed(&Settings::setErIntSta, "setErIntSta"));
    lines.push_back(keyed(&Settings::setIntSta2, "setIntSta2"));
    lines.push_back(keyed(&Settings::setCcIntSta2, "setCcIntSta2"));
    lines.push_back(keyed(&Settings::setErIntSta2, "setErIntSta2"));
    lines.push_back(keyed(&Settings::setMas2, "setMas2"));
    lines.push_back(keyed(&Settings::setIntSta3, "setIntSta3"));
    lines.push_back(keyed(&Settings::setCcIntSta3, "setCcIntSta3"));
    lines.push_back(keyed(&Settings::setErIntSta3, "setErIntSta3"));
    lines.push_back(keyed(&Settings::setMass3, "setMass3"));
    lines.push_back(keyed(&Settings::setPeriod, "setPeriod"));
    lines.push_back(keyed(&Settings::setLinearIS, "setLinearIS"));
    lines.push_back(keyed(&Settings::setLinearRatiosIS, "setLinearRatiosIS"));
    lines.push_back(keyed(&Settings::setRatio_ppmIS, "setRatio_ppmIS"));
    lines.push_back(keyed(&Settings::setShow_linesIS, "setShow_linesIS"));
    // The key is matched with its suffix as written, so a file must hold the whole text.
    lines.push_back(keyed(&Settings::setAllCurve, "setAllCurve---NOT USED"));
    // Elements 1 to 6 only; element 0 of setRatioShow has no line.
    for (int i = 1; i <= 6; ++i) lines.push_back(indexed(&Settings::setRatioShow, i, "setRatioShow"));
    lines.push_back(keyed(&Settings::setShowMinMax, "setShowMinMax"));
    lines.push_back(keyed(&Settings::setRejMinMax, "setRejMinMax"));
    lines.push_back(keyed(&Settings::setShowGrubbs, "setShowGrubbs"));
    lines.push_back(keyed(&Settings::setRejGrubbs, "setRejGrubbs"));
    lines.push_back(keyed(&Settings::setShowSD, "setShowSD"));
    lines.push_back(keyed(&Settings::setRejSD, "setRejSD"));
    lines.push_back(keyed(&Settings::setSD_IS, "setSD_IS"));
    lines.push_back(keyed(&Settings::setDataTable, "setDataTable"));
    lines.push_back(keyed(&Settings::setMean_IS, "setMean_IS"));
    lines.push_back(keyed(&Settings::setOneLine_IS, "setOneLine_IS"));
    lines.push_back(keyed(&Settings::setTableFormat, "setTableFormat"));
    for (int i = 0; i <= 11; ++i) lines.push_back(indexed(&Settings::ratioName, i, "ratioName"));
    lines.push_back(keyed(&Settings::setTestBlank, "setTestBlank"));
    for (int i = 1; i <= 6; ++i) lines.push_back(indexed(&Settings::setRatBLK, i, "setRatBLK"));
    // Three fixed lines written as 0 with the key "reserve"; any value there is taken on read and
    // left unused.
    for (int i = 0; i < 3; ++i) lines.push_back({fixed(0), key("reserve")});
    // Keyless lines of two setting cells, element i of setPeriodEle and of setPeriodIS; on read
    // only their field count is checked.
    for (int i = 1; i <= kPeriodicCells; ++i)
        lines.push_back({setting(&Settings::setPeriodEle, i), setting(&Settings::setPeriodIS, i)});
    lines.push_back(keyed(&Settings::setComments_IS, "setComments_IS"));
    return lines;
}

// The ten values of a standard line and the eight of an error line, in file order.
StdArray Settings::*const kStandardFields[] = {
    &Settings::setStd_Name, &Settings::setStd_Abbr, &Settings::setStd_U,   &Settings::setStd_Th,
    &Settings::setStd_Pb,   &Settings::setStd_68,   &Settings::setStd_75,  &Settings::setStd_082,
    &Settings::setStd_76,   &Settings::setStd_Age};
StdArray Settings::*const kStandardErrorFields[] = {
    &Settings::setStdEr_U,  &Settings::setStdEr_Th,  &Settings::setStdEr_Pb, &Settings::setStdEr_68,
    &Settings::setStdEr_75, &Settings::setStdEr_082, &Settings::setStdEr_76, &Settings::setStdEr_Age};

template <std::size_t N>
SettingsLine standard_line(StdArray Settings::*const (&fields)[N], int index) {
    SettingsLine line;
    for (const auto field : fields) line.push_back(setting(field, index));
    return line;
}

}  // namespace

const std::vector<SettingsLine>& setting_file_lines() {
    // A function-local static: built once on first call, then the same table is returned.
    static const std::vector<SettingsLine> lines = make_setting_file_lines();
    return lines;
}

std::vector<SettingsLine> default_file_lines(int n_standards) {
    std::vector<SettingsLine> lines;
    // The two opening comment lines are written as they stand and not compared on read.
    lines.push_back(comment("This file contains personal defaults for TarvAGE data reduction program."));
    lines.push_back(comment("Tis file must be in the directory that is specified in file: 'start_path_TarvAGE'."));
    add_mode_and_layouts(lines);
    lines.push_back(keyed(&Settings::setSerialNo1, "setSerialNo1"));
    lines.push_back(keyed(&Settings::setSerialNo2, "setSerialNo2"));
    lines.push_back(keyed(&Settings::setSerialNo3, "setSerialNo3"));
    for (int i = 0; i <= 7; ++i) lines.push_back(indexed(&Settings::setMineral, i, "setMineral"));
    lines.push_back(keyed(&Settings::setSTDabbr, "setSTDabbr"));
    lines.push_back(keyed(&Settings::Hg8_4, "Hg8_4"));
    lines.push_back(keyed(&Settings::Hg9_4, "Hg9_4"));
    lines.push_back(keyed(&Settings::Hg0_4, "Hg0_4"));
    lines.push_back(keyed(&Settings::Hg1_4, "Hg1_4"));
    lines.push_back(keyed(&Settings::Hg2_4, "Hg2_4"));
    lines.push_back(keyed(&Settings::Pb6_4, "Pb6_4"));
    lines.push_back(keyed(&Settings::Pb7_4, "Pb7_4"));
    lines.push_back(keyed(&Settings::Pb8_4, "Pb8_4"));
    lines.push_back(keyed(&Settings::UU8_5, "UU8_5"));
    lines.push_back(keyed(&Settings::dweU238, "dweU238"));
    lines.push_back(keyed(&Settings::dweU235, "dweU235"));
    lines.push_back(keyed(&Settings::dweTh232, "dweTh232"));
    lines.push_back(keyed(&Settings::dwePb208, "dwePb208"));
    lines.push_back(keyed(&Settings::dwePb207, "dwePb207"));
    lines.push_back(keyed(&Settings::dwePb206, "dwePb206"));
    lines.push_back(keyed(&Settings::dwePb204, "dwePb204"));
    lines.push_back(keyed(&Settings::setLinear, "setLinear"));
    lines.push_back(keyed(&Settings::setLinearRatios, "setLinearRatios"));
    // The trailing blank is written; on read it is dropped with blanks of the file's field, so
    // "set_68" and "set_68 " both match.
    lines.push_back(keyed(&Settings::set_68, "set_68 "));
    lines.push_back(keyed(&Settings::set_75, "set_75 "));
    lines.push_back(keyed(&Settings::set_082, "set_082 "));
    lines.push_back(keyed(&Settings::set_382, "set_382 "));
    lines.push_back(keyed(&Settings::set_76, "set_76 "));
    lines.push_back(keyed(&Settings::setLinReg, "setLinReg "));
    lines.push_back(ranged(&Settings::setConcordia, "setConcordia", kTwoEntries));
    lines.push_back(keyed(&Settings::setFormer_Sel, "setFormer_Sel"));
    lines.push_back(keyed(&Settings::setBzz_Prompt, "setBzz_Prompt"));
    lines.push_back(keyed(&Settings::setZizzRange, "setZizzRange"));
    lines.push_back(ranged(&Settings::setZizzType, "setZizzType", kTwoEntries));
    lines.push_back(ranged(&Settings::setBzzPlot, "setBzzPlot", kTwoEntries));
    lines.push_back(ranged(&Settings::setBzzMethod, "setBzzMethod", kTwoEntries));
    lines.push_back(keyed(&Settings::setShowOL, "setShowOL"));
    lines.push_back(keyed(&Settings::setOL_68, "setOL_68"));
    lines.push_back(keyed(&Settings::setOL_75, "setOL_75"));
    lines.push_back(keyed(&Settings::setOL_082, "setOL_082"));
    lines.push_back(keyed(&Settings::setOL_382, "setOL_382"));
    lines.push_back(keyed(&Settings::setOL_76, "setOL_76"));
    lines.push_back(keyed(&Settings::setRej_Man, "setRej_Man"));
    lines.push_back(keyed(&Settings::setOL_SD, "setOL_SD"));
    lines.push_back(keyed(&Settings::setHg_corr, "setHg_corr"));
    lines.push_back(keyed(&Settings::setComm_Pb, "setComm_Pb"));
    lines.push_back(keyed(&Settings::set235_Calc, "set235_Calc"));
    lines.push_back(keyed(&Settings::setNumSTD, "setNumSTD"));
    lines.push_back(keyed(&Settings::setPrefSTD, "setPrefSTD"));
    // All value lines come first, then all error lines: with n_standards 2 the file holds std 1,
    // std 2, err 1, err 2, giving 86 + 4 lines.
    for (int i = 1; i <= n_standards; ++i) lines.push_back(standard_line(kStandardFields, i));
    for (int i = 1; i <= n_standards; ++i) lines.push_back(standard_line(kStandardErrorFields, i));
    lines.push_back(keyed(&Settings::setAver, "setAver"));
    lines.push_back(keyed(&Settings::setMean_UP, "setMean_UP"));
    lines.push_back(keyed(&Settings::setTzero, "setTzero"));
    lines.push_back(keyed(&Settings::setDelay, "setDelay"));
    lines.push_back(keyed(&Settings::setPbAver, "setPbAver"));
    lines.push_back(ranged(&Settings::setErr_times, "setErr_times", {1, 3}));
    lines.push_back(keyed(&Settings::setErr, "setErr "));
    lines.push_back(keyed(&Settings::setPasteDat, "setPasteDat"));
    lines.push_back(keyed(&Settings::setComments, "setComments "));
    return lines;
}

bool in_range(const Value& value, WholeRange range) {
    // Empty is taken so that a setting never assigned reads back after a write.
    if (value.is_empty()) return true;
    if (!value.is_number() && !is_number_text(value.text())) return false;
    const double v = value.num();
    // With the range 1 to 3: 3 passes, 2.5 fails the floor test, 0 fails the low bound.
    return v == std::floor(v) && v >= range.low && v <= range.high;
}

std::string range_text(WholeRange range) {
    // Two neighbouring values read as a choice: {0, 1} gives "0 or 1", while {1, 3} gives "a whole
    // number from 1 to 3".
    if (range.high == range.low + 1) return std::to_string(range.low) + " or " + std::to_string(range.high);
    return "a whole number from " + std::to_string(range.low) + " to " + std::to_string(range.high);
}

std::string expected_line_text(const SettingsLine& line) {
    const SettingsCell& last = line.back();
    // A line not ending in a key is described by its size alone: a standard line gives "10
    // values", a comment line "2 values".
    if (last.kind != SettingsCell::Kind::Key) return std::to_string(line.size()) + " values";
    const SettingsCell& value = line.front();
    // For example the setISnum line gives "a whole number from 1 to 3 and the key \"setISnum\"",
    // the Method line "a whole number and the key \"Method\"".
    const std::string allowed = value.kind == SettingsCell::Kind::Mode ? "a whole number"
                                : value.range                          ? range_text(*value.range)
                                                                       : "a value";
    return allowed + " and the key \"" + last.fixed.text() + "\"";
}

namespace {

// The mode: a whole number, never empty. Modes other than 0, 1, 2 and 3
// open no road of their own.
std::optional<int> stored_mode(const Value& value) {
    // The range spans every int, so the cast below cannot overflow; in_range alone would take an
    // empty value, hence the separate empty test.
    constexpr WholeRange kWholeModes{std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
    if (value.is_empty() || !in_range(value, kWholeModes)) return std::nullopt;
    return static_cast<int>(value.num());
}

std::string_view without_blanks(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

// Why a record read does not fit its line of the table; empty when it fits.
std::string line_fault(const SettingsLine& line, const std::vector<Value>& record,
                       const std::optional<RecordReader::FieldFault>& fault) {
    // The field count is checked before any cell, so a short line is reported as such, e.g. "it
    // holds 1 fields", not by its key.
    if (record.size() != line.size()) return "it holds " + std::to_string(record.size()) + " fields";
    for (std::size_t k = 0; k < line.size(); ++k) {
        // Cells are checked in order and the first failure wins; key, mode and range are each
        // tested only on cells that carry them.
        const SettingsCell& cell = line[k];
        const Value& value = record[k];
        if (cell.kind == SettingsCell::Kind::Key &&
            (!value.is_text() || without_blanks(value.text()) != without_blanks(cell.fixed.text())))
            return "it holds \"" + shown_field(value.text()) + "\" in place of the key";
        if (cell.kind == SettingsCell::Kind::Mode && !stored_mode(value))
            return value.is_empty() ? "it is empty" : "it holds the mode " + shown_field(value.text());
        if (cell.range && !in_range(value, *cell.range)) return "it holds " + shown_field(value.text());
    }
    // A damaged field reported by the reader is named only after the table checks have passed.
    if (fault) return fault->reason;
    return {};
}

}  // namespace

std::optional<SettingsMismatch> read_settings_lines(RecordReader& reader, std::span<const SettingsLine> lines,
                                                    Settings& settings, std::size_t first_line) {
    for (std::size_t l = 0; l < lines.size(); ++l) {
        const SettingsLine& line = lines[l];
        const std::optional<std::vector<Value>> record = reader.next_record();
        // file_ends is set only here, where the reader has no record left for line l.
        if (!record) return SettingsMismatch{first_line + l, expected_line_text(line), "the file ends before it", true};
        const std::string fault = line_fault(line, *record, reader.record_fault());
        if (!fault.empty()) return SettingsMismatch{first_line + l, expected_line_text(line), fault};
        for (std::size_t k = 0; k < line.size(); ++k) {
            const Value& value = (*record)[k];
            switch (line[k].kind) {
                case SettingsCell::Kind::Fixed:
                case SettingsCell::Kind::Key: break;
                case SettingsCell::Kind::Setting: line[k].field(settings) = value; break;
                // line_fault already proved stored_mode holds a value for this field, so the
                // dereference is covered.
                case SettingsCell::Kind::Mode: settings.Method = *stored_mode(value); break;
            }
        }
    }
    return std::nullopt;
}

std::string write_settings_lines(std::span<const SettingsLine> lines, const Settings& settings) {
    RecordWriter writer;
    for (const SettingsLine& line : lines) {
        for (const SettingsCell& cell : line) {
            switch (cell.kind) {
                case SettingsCell::Kind::Fixed:
                case SettingsCell::Kind::Key: writer.field(cell.fixed); break;
                case SettingsCell::Kind::Setting: writer.field(cell.view(settings)); break;
                // The mode is written as a number from Method, which the reader parses back
                // through stored_mode.
                case SettingsCell::Kind::Mode: writer.field(Value(settings.Method)); break;
            }
        }
        // Each table line ends one line of text, so the written file has exactly as many lines as
        // the table.
        writer.end_line();
    }
    return writer.text();
}

}  // namespace tarvik
