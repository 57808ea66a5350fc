/*
 * Builds the warnings for files that could not be loaded and shows them under the program title; a
 * reason, when there is one, follows after two CRs.
 */
#include "core/files/load_messages.h"

namespace tarvik {

void report_load_failure(Ui& ui, const std::string& path, const std::string& reason) {
    std::string text = "Error occurred while trying to load file: " + path + " , please retry or check the file.";
    if (!reason.empty()) text += "\r\r" + reason;
    show_warning(ui, text, kProgramTitle);
}

void report_settings_reference_failure(Ui& ui, const std::string& path, SettingsReference file,
                                       const std::string& reason) {
    // One flag chooses both the file's description and the extension the user is told to look for.
    const bool dwell = file == SettingsReference::DwellFile;
    std::string text = "Error occurred while trying to load file: " + path +
                       ".\r\rProbably the path or the file name of the " + (dwell ? "Dwell file" : "Std Composition File") +
                       " in the Settings is not correct.\r\rOpen Settings, browse and select an existing " +
                       (dwell ? "DWE" : "STC") + " file and save the settings. At the next start Tarv will find it.";
    if (!reason.empty()) text += "\r\r" + reason;
    show_warning(ui, text, kProgramTitle);
}

}  // namespace tarvik
