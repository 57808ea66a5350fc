/*
 * Opens the Save dialog for a settings or defaults file, records the chosen path in Dlg_File and
 * calls the writer of that kind. The defaults variant then renames the files in use from Dlg_File.
 * save_if_requested consumes Save_Request once per take, and refuse_take drops it. The comments
 * helpers size the room and word the refusal for each file kind.
 */
#include "core/settings/settings_save.h"

#include <utility>

#include "core/base/paths.h"
#include "core/files/file_kinds.h"
#include "core/files/settings_file.h"
#include "core/store/data_store.h"

namespace tarvik {

bool save_settings_as(DataStore& store, Ui& ui, SettingsFileKind kind) {
    const bool settings = kind == SettingsFileKind::Settings;
    // The program folder is read-only once installed: start where the file in use lies.
    std::string folder = folder_before_last_separator(store.Settings_File_Path);
    // An empty Settings_File_Path, as left after a failed start load, falls back to the working
    // folder.
    if (folder.empty()) folder = store.Start_Dir;
    const std::string path = ui.save_file_dialog(
        {"",
         settings ? "Setting Files (*.set)|*.set|All Files (*.*)|*.*|" : "Default Files (*.def)|*.def|All Files (*.*)|*.*|",
         1, folder, store.Settings_File_Path});
    if (path.empty()) return false;
    // Stored before the write, so save_defaults_as can take the file name from it afterwards.
    store.Dlg_File = path;
    return settings ? Save_Settings_IS(store, ui, store.Settings_File_Path)
                    : Save_Defaults_UP(store, ui, store.Settings_File_Path);
}

bool save_defaults_as(DataStore& store, Ui& ui) {
    if (!save_settings_as(store, ui, SettingsFileKind::Defaults)) return false;
    // Only the name after the last separator is kept: "/kit/a.def" gives "a.def".
    store.Settings_File = name_after_last_separator(store.Dlg_File);
    store.Defaults_File = store.Settings_File;
    return true;
}

void save_if_requested(DataStore& store, Ui& ui, SettingsFileKind kind) {
    // std::exchange clears the flag and returns its old value, so a request is carried out at most
    // once, even when the dialog is cancelled.
    if (!std::exchange(store.Save_Request, false)) return;
    if (kind == SettingsFileKind::Defaults)
        save_defaults_as(store, ui);
    else
        save_settings_as(store, ui, kind);
}

void refuse_take(DataStore& store) { store.Save_Request = false; }

std::uintmax_t comments_room(const Settings& settings, SettingsFileKind kind) {
    return kind == SettingsFileKind::Settings ? setting_file_comments_room(settings)
                                              : default_file_comments_room(settings);
}

std::string comments_refusal(SettingsFileKind kind, std::uintmax_t free, std::uintmax_t offered) {
    const FileKind& file = kind == SettingsFileKind::Settings ? kSettingFile : kDefaultFile;
    return "The text was not added to the comments: with it, the file would be " + beyond_limit_text(file) +
           ". The comments can take " + std::to_string(free) + " more bytes, the text has " +
           std::to_string(offered) + ".";
}

}  // namespace tarvik
