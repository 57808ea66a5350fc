#pragma once
// The Setting File (.set: the trace-element settings, 183 lines) and the
// Default File (.def: the U-Pb and DROM defaults, 86 + 2 x N lines, N the
// number of reference standards).

#include <cstdint>
#include <string>

#include "core/base/file_input.h"

namespace tarvik {

struct DataStore;
struct Settings;
class Ui;

// The uniform dwell time in seconds where the settings give none above 0.
inline constexpr double kDefaultUniformDwell = 0.02;

// Both readers take a file only when every line fits the layout: each
// line one record with the number of fields of its place and, on a keyed
// line, the key of its place; the mode a whole number (modes without a road
// of their own open none); the values that count or select in a table of
// fixed length within it or empty (never assigned): the number of internal
// standards, the choices the U-Pb window selects by position, the error
// multiplier, and the number of reference standards a whole number from 0
// to 30; no damaged field (a NUL character, text after a closing quote) and
// no bare value that a rewrite could not keep. Every other setting is taken
// as it stands: where it is used, a value other than those the dialogs
// write does what the program defines for it (a lowest mass of internal
// standard 2 above 300 amu leaves it no isotope, one of standard 3 below
// that of standard 2 gives standard 3 every isotope from it up, a preferred
// standard off the list is none chosen). A UTF-8 byte-order mark before the
// first line is no part of it. A file that does not fit changes nothing and
// is reported with a line naming the file, the line and what belongs there;
// one that cannot be read with a line giving the reason (it does not exist,
// it is a folder, it is larger than a file of its kind can be: file_kinds.h).

// Reads a Setting File; then the setRatioShow values become numbers and
// the internal-standard slots, Blank_From_Data, Dwell_From_File, Lin_Scale
// and Uniform_Dwell (from setIS_Dwell, in ms) follow the settings read.
bool Load_Settings_IS(DataStore& store, Ui& ui, const FileInput& input);

// Reads a Default File; then the internal-standard slots, Blank_From_Data
// and Lin_Scale follow the settings held in the store and Defaults_File names
// the file.
bool Load_Defaults_UP(DataStore& store, Ui& ui, const FileInput& input);

// What a label naming the defaults file in force shows while none was read.
inline constexpr const char* kNoDefaultsFile = "  none loaded  ";

// Both writers write to store.Dlg_File, the path the caller's save dialog
// has just returned; `path` is not used. An existing file is replaced only
// when the user confirms, and never left half-written; a failed write names
// the file and the system's reason. A reference-file path that a quoted
// field cannot hold, or a number of standards the reader would refuse, is
// refused with a message before anything is written; every other value is
// written as held, which the reader takes again.
bool Save_Settings_IS(const DataStore& store, Ui& ui, const std::string& path);
bool Save_Defaults_UP(const DataStore& store, Ui& ui, const std::string& path);

// The most bytes the comments of a Setting File or a Default File written
// from `settings` can have: what the kind's limit leaves beside the other
// lines. The writer keeps their length (a double quote or a line break
// becomes one other byte).
std::uintmax_t setting_file_comments_room(const Settings& settings);
std::uintmax_t default_file_comments_room(const Settings& settings);

// The message of a Setting File that is missing, cannot be opened or ends
// before its last line, naming `shown_path` (also for a file whose path
// could not even be formed) with the advice to specify the start kit's
// path, and a reason on a line of its own when given.
void report_settings_load_failure(Ui& ui, const std::string& shown_path, const std::string& reason = {});

}  // namespace tarvik
