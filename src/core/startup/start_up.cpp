/*
 * Runs the start of the program in a fixed order. It sets the store's start values, reads the
 * statistical tables from the program folder, and reads start_path to learn the working folder. It
 * then loads the default settings and the start files from that folder. Each loader reports its
 * own failure and the start goes on, so a missing file leaves its store fields at their start
 * values. A user copy of start_path in the configuration folder overrides the program folder's
 * copy, and saving targets that user copy whenever one can be named.
 */
#include "core/startup/start_up.h"

#include <cstdlib>
#include <string>
#include <system_error>

#include "core/store/data_store.h"
#include "core/files/data_import.h"
#include "core/base/file_io.h"
#include "core/files/file_kinds.h"
#include "core/files/load_messages.h"
#include "core/base/paths.h"
#include "core/base/quoted_record.h"
#include "core/base/removed_on_termination.h"
#include "core/files/reference_files.h"
#include "core/files/settings_file.h"
#include "core/files/stat_tables.h"
#include "core/base/ui.h"
#include "core/startup/working_folder.h"

namespace tarvik {
namespace {

namespace fs = std::filesystem;

// The isotopes the DROM mode recognises by name, in slot order.
constexpr const char* kSpecialIsotopes[] = {"ThO248", "UO254", "Zr91", "Ca43",  "Sm147", "Pt195",
                                            "Pt198",  "U238",  "Th230", "Th232", "U233",  "U235"};

void set_start_values(DataStore& store, const fs::path& program_dir) {
    store.setBzzPlot = 0;
    store.setBzzMethod = 0;
    store.Method = 0;

    // Interf_Name is 1-based: the twelve names land at 1..12 in list order.
    for (std::size_t i = 0; i < std::size(kSpecialIsotopes); ++i) store.Interf_Name[i + 1] = kSpecialIsotopes[i];
    for (int i = 1; i <= 6; ++i) store.setRatioShow[i] = 1;

    // Data_Dir also starts in the program folder; Start_Dir is left for Load_Start_Path.
    store.Prog_Dir = program_dir.string();
    store.Data_Dir = store.Prog_Dir;

    store.Prev_Num_Slices = 0;
    store.Back_Count = 0;
    store.Plot_Drawn = 0;
    store.Process_Data_File = 0;
    store.Create_BLK_File = 0;
    store.Uniform_Dwell = kDefaultUniformDwell;
    store.Sel_Ready = false;
    store.Create_STM_File = 0;
    store.Dwell_Warn_Accepted = false;
    store.Hg_Choice_Done = true;
    store.Beam_Start = 0;
    store.Grubbs_Prob = " 5";
    store.Ratio_Zoom = 20;
    store.Reject_Outliers = false;
    store.Resize_State = ResizeState::Elso;
    store.Beam_Edit = false;
    store.Seq_Run.reset();
    store.Master_State = 0;
    store.setPasteDat = 1;
    store.Defaults_File.clear();  // the default settings file holds none of the U-Pb and DROM defaults

    for (int i = 1; i <= kMaxShownIso; ++i) store.Iso_Show[static_cast<std::size_t>(i)] = true;
    store.Rescale_Pict1 = false;
    store.Rescale_Pict2 = false;

    // The usual 238U and 235U decay constants per year, written as mantissa times 1e-10.
    store.Lambda_238 = 1e-10 * 1.55125;
    store.Lambda_235 = 1e-10 * 9.8485;
}

void load_default_settings(DataStore& store, Ui& ui) {
    // Settings_File names the default file even when it cannot be loaded.
    store.Settings_File = kDefaultSettingsName;
    if (const std::optional<std::string> path = working_folder_path(store, store.Settings_File)) {
        store.Settings_File_Path = *path;
        Load_Settings_IS(store, ui, *path);
    } else {
        // Cleared so that a later Save dialog starts in the working folder rather than a stale
        // one.
        store.Settings_File_Path.clear();
        report_settings_load_failure(ui, store.Settings_File);
    }
}

}  // namespace

void Main(DataStore& store, Ui& ui, PostLoadWindows& windows, const fs::path& program_dir) {
    // A start file is read only from a path in the working folder; without
    // one it is reported as its reader reports a file it cannot read.
    auto load_working_file = [&](const char* name, const auto& read) {
        // A path is formed only when Start_Dir is set, and the reader receives the full path.
        if (const std::optional<std::string> path = working_folder_path(store, name)) {
            read(*path);
        } else {
            report_load_failure(ui, name);
        }
    };
    auto load_settings_reference = [&](const Value& stored, SettingsReference file, const auto& read) {
        // These names come from the loaded settings: absolute paths are used as they are, and bare
        // names are taken in the working folder.
        if (const std::optional<std::string> path = resolve_reference_path(store, stored.text())) {
            read(*path);
        } else {
            report_settings_reference_failure(ui, stored.text(), file);
        }
    };

    // Both are set up before any file is read or written.
    ignore_file_size_signal();
    remove_unfinished_files_on_termination();
    set_start_values(store, program_dir);

    // The tables come from the program folder, which is known before start_path is read.
    Load_Grubbs_Table(store, ui, join_path(store.Prog_Dir, kGrubbsTableName));
    Load_Student_Table(store, ui, join_path(store.Prog_Dir, kStudentTableName));
    // Must precede every working-folder read below; without Start_Dir, each of them is reported as
    // unreadable.
    Load_Start_Path(store, ui, program_dir);
    load_default_settings(store, ui);

    // The uniform dwell time of the settings, given there in ms.
    for (int i = 1; i <= kMaxIso; ++i) store.Dwell[static_cast<std::size_t>(i)] = store.setIS_Dwell.num() / 1000.0;

    // Runs after the settings are loaded, because the dwell and composition files are named there.
    // Dwe_File and Stc_File change only when their load succeeds.
    load_settings_reference(store.setDWEfile_IS, SettingsReference::DwellFile, [&](const std::string& path) {
        if (Load_Dwell_File(store, ui, path)) store.Dwe_File = store.Dwe_File_Path;
    });
    load_settings_reference(store.setSTCfile_IS, SettingsReference::CompositionFile, [&](const std::string& path) {
        if (Load_Std_Composition(store, ui, path)) store.Stc_File = store.Stc_File_Path;
    });
    load_working_file(kDefaultBlankName, [&](const std::string& path) {
        // On success, the fixed name, not the full path, is recorded.
        if (Load_Blank_File(store, ui, path)) store.Blk_File = kDefaultBlankName;
    });
    load_working_file(kDefaultStmName, [&](const std::string& path) {
        if (Load_Std_Measurement(store, ui, path)) store.Stm_File = kDefaultStmName;
    });
    load_working_file(kExampleDataName,
                      [&](const std::string& path) { Load_Data_CSV(store, ui, windows, path); });

    // Cleared only at the very end, after the example data has been read.
    store.Fresh_Load = 0;
}

bool Load_Start_Path(DataStore& store, Ui& ui, const fs::path& program_dir) {
    std::error_code error;
    const std::optional<std::string> text =
        read_text_file(start_path_file(program_dir), &ui, error, kStartPathFile.max_bytes);
    std::optional<Value> folder;
    // Only the first quoted field of the file is used.
    if (text) folder = RecordReader(*text).next_field();
    if (!folder) {
        // The system's reason is appended only when the file could not be read; a readable file
        // without a field gets the message alone.
        show_warning(ui,
                     "Error occurred while trying to load file: 'start_path' \r\rThis file contains the path to the "
                     "necessary start kit of Tarvik and must be in the work directory of the EXE program.\r\r" +
                         (text ? std::string() : read_failure_text(error, kStartPathFile)),
                     kProgramTitle);
        return false;
    }
    // Start_Dir changes only here, after a field was read.
    store.Start_Dir = folder->text();
    return true;
}

std::optional<fs::path> user_start_path_file() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    // A relative XDG_CONFIG_HOME is skipped, as the XDG base-directory rule requires, and HOME is
    // tried instead; an empty HOME yields nothing.
    if (config && fs::path(config).is_absolute()) return fs::path(config) / "tarvik" / kStartPathName;
    const char* home = std::getenv("HOME");
    if (home && *home) return fs::path(home) / ".config" / "tarvik" / kStartPathName;
    return std::nullopt;
}

bool Save_Start_Path(Ui& ui, const fs::path& program_dir, const std::string& folder) {
    // The folder is stored as one quoted field, which cannot hold it faithfully.
    if (!fits_quoted_field(folder)) {
        show_warning(ui, "The folder " + folder +
                             " holds a double quote (\") or a line break, which the start_path file cannot store. "
                             "Nothing was saved.\r\rChoose a start kit folder whose path holds neither, please.");
        return false;
    }
    // Falls back to the program folder only when no user file can be named, not when the user
    // folder cannot be made.
    const fs::path file = user_start_path_file().value_or(program_dir / kStartPathName);
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    RecordWriter writer;
    writer.field(Value(folder)).end_line();
    // If making the folder failed, the write is skipped by the short-circuit, and error carries
    // that reason into the message.
    if (error || !write_file_atomically(file, writer.text(), error, kStartPathFile.max_bytes)) {
        show_warning(ui, with_write_failure(kSaveFailed, file, error, kStartPathFile));
        return false;
    }
    return true;
}

std::string installed_start_kit(const fs::path& program_dir, Ui& ui) {
    std::error_code error;
    const std::optional<std::string> text =
        read_text_file(program_dir / kStartPathName, &ui, error, kStartPathFile.max_bytes);
    // Reads the program folder's file directly, ignoring any user copy, so it gives the kit as
    // installed.
    const std::optional<Value> folder = text ? RecordReader(*text).next_field() : std::nullopt;
    return folder ? folder->text() : std::string();
}

fs::path start_path_file(const fs::path& program_dir) {
    // The user's file is taken only when it exists; otherwise the program folder's file is read,
    // even when a user path can be named.
    if (const std::optional<fs::path> user = user_start_path_file(); user && file_exists(*user)) return *user;
    return program_dir / kStartPathName;
}

}  // namespace tarvik
