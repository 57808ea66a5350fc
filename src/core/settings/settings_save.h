#pragma once
// The save of the settings dialogs. "Save As" raises Save_Request and takes
// the values; a take that goes through then saves, one that is refused drops
// the request with it, so that a later "Apply" saves nothing.

#include <cstdint>
#include <string>

#include "core/base/ui.h"

namespace tarvik {

struct DataStore;
struct Settings;

enum class SettingsFileKind { Settings, Defaults };

// The Save dialog, opened in the folder of the settings file in use with
// that file proposed, then the writer of the kind. A cancelled dialog writes
// nothing. True when the file was written.
bool save_settings_as(DataStore& store, Ui& ui, SettingsFileKind kind);

// The defaults file saved as above; the written file is named in
// Settings_File (a cancel or a failed write keeps the former name).
bool save_defaults_as(DataStore& store, Ui& ui);

// After a take: a waiting request is cleared and carried out. The defaults
// dialogs also name the written file in Settings_File.
void save_if_requested(DataStore& store, Ui& ui, SettingsFileKind kind);

// A refused take: the request goes with it.
void refuse_take(DataStore& store);

// The most bytes the comments can have in a file of the kind written from `settings`.
std::uintmax_t comments_room(const Settings& settings, SettingsFileKind kind);
// The message of a text of `offered` bytes that the comments box refuses
// where it can take `free` more.
std::string comments_refusal(SettingsFileKind kind, std::uintmax_t free, std::uintmax_t offered);

}  // namespace tarvik
