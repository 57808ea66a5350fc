#pragma once
// The messages of a file that could not be read, shared by the readers and
// by start-up, which reports a file it cannot even name a path for alike.

#include <string>

#include "core/base/ui.h"

namespace tarvik {

// A support file that could not be written.
inline constexpr const char* kSaveFailed = "Error occurred while trying to save file, please retry.";

// Data, blank and standard measurement files; a reason, when given, follows
// on a line of its own.
void report_load_failure(Ui& ui, const std::string& path, const std::string& reason = {});

// The dwell-time and standard composition files that the settings name;
// a reason, when given, follows on a line of its own.
enum class SettingsReference { DwellFile, CompositionFile };
void report_settings_reference_failure(Ui& ui, const std::string& path, SettingsReference file,
                                       const std::string& reason = {});

}  // namespace tarvik
