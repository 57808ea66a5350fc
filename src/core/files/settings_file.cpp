#include "core/files/settings_file.h"

#include <cmath>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <system_error>

#include "core/base/file_input.h"
#include "core/base/file_io.h"
#include "core/base/number_text.h"
#include "core/base/paths.h"
#include "core/base/quoted_record.h"
#include "core/base/ui.h"
#include "core/files/file_kinds.h"
#include "core/files/load_messages.h"
#include "core/files/outlier_option_settings.h"
#include "core/files/settings_layout.h"
#include "core/store/data_store.h"

namespace tarvik {
namespace {

constexpr const char* kLoadError = "Error occurred while trying to load file: ";
// Where a Setting File is missing or ends early, the start kit may lie elsewhere.
constexpr const char* kSpecifyThePath =
    "\r\rSpecify the path using the menu of 'File Selection' window: [Settings] / [Specify the path to the "
    "StartKit directory].";

// The settings read equal 1 when they hold the number 1 or a text reading as it.
bool is_one(const Value& value) {
    return (value.is_number() || is_number_text(value.text())) && value.num() == 1.0;
}

// The number of standard lines of a Default File: empty (never assigned)
// is none; otherwise a whole number from 0 to 30, as a number or a text.
std::optional<int> stored_standard_count(const Value& setNumSTD) {
    if (!in_range(setNumSTD, {0, kMaxStandards})) return std::nullopt;
    return static_cast<int>(setNumSTD.num());
}

// The working internal standards follow their settings copies; the columns
// are found again after a data load.
void copy_internal_standards(DataStore& store) {
    store.IS_Name1 = store.setIntSta.text();
    store.IS_Conc1 = store.setCcIntSta.num();
    store.IS_Err1 = store.setErIntSta.num();
    store.IS_Name2 = store.setIntSta2.text();
    store.IS_Conc2 = store.setCcIntSta2.num();
    store.IS_Err2 = store.setErIntSta2.num();
    store.IS_Name3 = store.setIntSta3.text();
    store.IS_Conc3 = store.setCcIntSta3.num();
    store.IS_Err3 = store.setErIntSta3.num();
}

// setIS_Dwell holds the uniform dwell time in ms, as typed.
double uniform_dwell(const Value& setIS_Dwell) {
    const double seconds = setIS_Dwell.num() / 1000.0;
    return std::isfinite(seconds) && seconds > 0.0 ? seconds : kDefaultUniformDwell;
}

// What both readers do after a file was taken over.
void follow_settings(DataStore& store) {
    copy_internal_standards(store);
    store.Blank_From_Data = is_one(store.setBLK_IS) ? 1 : 0;
    store.Lin_Scale = is_one(store.setLinearIS);
}

bool save(const DataStore& store, Ui& ui, const std::string& content, const FileKind& kind) {
    if (store.Dlg_File.empty()) {
        show_warning(ui, kSaveFailed);
        return false;
    }
    if (file_exists(store.Dlg_File)) {
        const MsgAnswer answer =
            ui.message_box({"Overwrite existing file?", MsgButtons::YesNo, MsgIcon::Question, "", 2});
        if (answer != MsgAnswer::Yes) return false;
    }
    std::error_code error;
    if (!write_file_atomically(store.Dlg_File, content, error, kind.max_bytes)) {
        show_warning(ui, with_write_failure(kSaveFailed, store.Dlg_File, error, kind));
        return false;
    }
    return true;
}

// The line of a load failure that says where the file leaves its layout.
std::string mismatch_text(const std::string& path, const SettingsMismatch& mismatch) {
    return "Line " + std::to_string(mismatch.line) + " of " + name_after_last_separator(path) + ": " +
           mismatch.found + "; expected " + mismatch.expected + ".";
}

// A file not read: its path, then the reason on a line of its own.
void report_unread_settings(Ui& ui, const std::string& path, const std::string& reason = {}) {
    std::string text = kLoadError + path;
    if (!reason.empty()) text += "\r\r" + reason;
    show_warning(ui, text, kProgramTitle);
}

// A path stored in a quoted field cannot hold a double quote or a line
// break: it would come back as another path. Such a path is refused.
bool refuse_unstorable_paths(Ui& ui, std::initializer_list<const Value*> paths) {
    for (const Value* path : paths) {
        if (fits_quoted_field(path->text())) continue;
        show_warning(ui, "The path " + path->text() +
                             " holds a double quote (\") or a line break, which a settings file cannot store. "
                             "Nothing was saved.\r\rChoose a file whose path holds neither, please.");
        return true;
    }
    return false;
}

// What the kind's limit leaves for the comments beside the other lines.
std::uintmax_t comments_room(std::span<const SettingsLine> lines, Settings settings, Value Settings::*comments,
                             const FileKind& kind) {
    settings.*comments = Value(std::string());
    const std::uintmax_t others = write_settings_lines(lines, settings).size();
    return kind.max_bytes > others ? kind.max_bytes - others : 0;
}

}  // namespace

std::uintmax_t setting_file_comments_room(const Settings& settings) {
    return comments_room(setting_file_lines(), settings, &Settings::setComments_IS, kSettingFile);
}

std::uintmax_t default_file_comments_room(const Settings& settings) {
    // A count of standards the writer refuses writes no file: the lines of none.
    const int standards = stored_standard_count(settings.setNumSTD).value_or(0);
    return comments_room(default_file_lines(standards), settings, &Settings::setComments, kDefaultFile);
}

void report_settings_load_failure(Ui& ui, const std::string& shown_path, const std::string& reason) {
    report_unread_settings(ui, shown_path + kSpecifyThePath, reason);
}

bool Load_Settings_IS(DataStore& store, Ui& ui, const FileInput& input) {
    const std::string& path = input.path();
    std::error_code error;
    const std::optional<std::string> text = input.read_text(ui, kSettingFile.max_bytes, error);
    if (!text) {
        report_settings_load_failure(ui, path, read_failure_text(error, kSettingFile));
        return false;
    }
    auto read = std::make_unique<Settings>(store);
    RecordReader reader(*text);
    if (const std::optional<SettingsMismatch> mismatch = read_settings_lines(reader, setting_file_lines(), *read, 1)) {
        // A line that holds what does not belong there names its fault alone.
        if (mismatch->file_ends)
            report_settings_load_failure(ui, path, mismatch_text(path, *mismatch));
        else
            report_unread_settings(ui, path, mismatch_text(path, *mismatch));
        return false;
    }
    static_cast<Settings&>(store) = std::move(*read);
    for (int i = 1; i <= 6; ++i) store.setRatioShow[i] = Value(store.setRatioShow[i].num());
    keep_first_outlier_option(store);
    follow_settings(store);
    store.Dwell_From_File = is_one(store.setDwellFromFile_IS) ? 1 : 0;
    store.Uniform_Dwell = uniform_dwell(store.setIS_Dwell);
    return true;
}

bool Load_Defaults_UP(DataStore& store, Ui& ui, const FileInput& input) {
    const std::string& path = input.path();
    std::error_code error;
    const std::optional<std::string> text = input.read_text(ui, kDefaultFile.max_bytes, error);
    if (!text) {
        report_unread_settings(ui, path, read_failure_text(error, kDefaultFile));
        return false;
    }
    auto read = std::make_unique<Settings>(store);
    RecordReader reader(*text);
    const std::vector<SettingsLine> head = default_file_lines(0);
    const std::span<const SettingsLine> head_lines = std::span(head).first(kDefaultFileFirstStandardLine);
    std::optional<SettingsMismatch> mismatch = read_settings_lines(reader, head_lines, *read, 1);
    const std::optional<int> n = stored_standard_count(read->setNumSTD);
    if (!mismatch && !n) {
        mismatch = SettingsMismatch{kDefaultFileStandardCountLine,
                                    "a whole number from 0 to 30 and the key \"setNumSTD\"",
                                    "it holds " + shown_field(read->setNumSTD.text()) + " standards"};
    }
    if (!mismatch) {
        const std::vector<SettingsLine> lines = default_file_lines(*n);
        mismatch = read_settings_lines(reader, std::span(lines).subspan(kDefaultFileFirstStandardLine), *read,
                                       kDefaultFileFirstStandardLine + 1);
    }
    if (mismatch) {
        report_unread_settings(ui, path, mismatch_text(path, *mismatch));
        return false;
    }
    static_cast<Settings&>(store) = std::move(*read);
    store.Defaults_File = name_after_last_separator(path);
    follow_settings(store);
    return true;
}

bool Save_Settings_IS(const DataStore& store, Ui& ui, [[maybe_unused]] const std::string& path) {
    if (refuse_unstorable_paths(ui, {&store.setSTCfile_IS, &store.setSTMfile_IS, &store.setDWEfile_IS})) return false;
    return save(store, ui, write_settings_lines(setting_file_lines(), store), kSettingFile);
}

bool Save_Defaults_UP(const DataStore& store, Ui& ui, [[maybe_unused]] const std::string& path) {
    // A count that the reader would refuse is refused before anything is
    // touched. A preferred standard off the list is written as held: the
    // reader takes it, and the editor shows it as none chosen.
    const std::optional<int> n = stored_standard_count(store.setNumSTD);
    if (!n) {
        show_warning(ui, std::string(kSaveFailed) + "\r\rThe number of reference standards " + store.setNumSTD.text() +
                             " is not a whole number from 0 to 30.");
        return false;
    }
    return save(store, ui, write_settings_lines(default_file_lines(*n), store), kDefaultFile);
}

}  // namespace tarvik
