#include "core/files/settings_file.h"

#include <cmath>
#include <memory>
#include <optional>
#include <span>

#include "core/store/data_store.h"
#include "core/base/file_io.h"
#include "core/base/number_text.h"
#include "core/base/paths.h"
#include "core/files/settings_layout.h"
#include "core/base/ui.h"
#include "core/files/load_messages.h"

namespace tarvik {
namespace {

constexpr const char* kLoadError = "Error occurred while trying to load file: ";

// The settings read equal 1 when they hold the number 1 or a text reading as it.
bool is_one(const Value& value) {
    return (value.is_number() || is_number_text(value.text())) && value.num() == 1.0;
}

// Standard lines of a Default File: a setNumSTD of 2.5 counts two, below 1 none.
double standard_count(const Value& setNumSTD) {
    const double n = setNumSTD.num();
    return n >= 1.0 ? std::floor(n) : 0.0;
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

bool save(const DataStore& store, Ui& ui, const std::string& content) {
    if (store.Dlg_File.empty()) {
        show_warning(ui, kSaveFailed);
        return false;
    }
    if (file_exists(store.Dlg_File)) {
        const MsgAnswer answer =
            ui.message_box({"Overwrite existing file?", MsgButtons::YesNo, MsgIcon::Question, "", 2});
        if (answer != MsgAnswer::Yes) return false;
    }
    if (!write_file_atomically(store.Dlg_File, content)) {
        show_warning(ui, kSaveFailed);
        return false;
    }
    return true;
}

void report_defaults_load_failure(Ui& ui, const std::string& path, const std::string& reason = {}) {
    std::string text = kLoadError + path;
    if (!reason.empty()) text += "\r\r" + reason;
    show_warning(ui, text, kProgramTitle);
}

}  // namespace

void report_settings_load_failure(Ui& ui, const std::string& shown_path) {
    show_warning(ui,
                 kLoadError + shown_path +
                     "\r\rSpecify the path using the menu of 'File Selection' window: [Settings] / [Specify the "
                     "path to the StartKit directory].",
                 kProgramTitle);
}

bool Load_Settings_IS(DataStore& store, Ui& ui, const std::string& path) {
    const std::optional<std::string> text = read_file(path);
    auto read = std::make_unique<Settings>(store);
    if (text) {
        RecordReader reader(*text);
        if (read_settings_lines(reader, setting_file_lines(), *read)) {
            static_cast<Settings&>(store) = std::move(*read);
            for (int i = 1; i <= 6; ++i) store.setRatioShow[i] = Value(store.setRatioShow[i].num());
            follow_settings(store);
            store.Dwell_From_File = is_one(store.setDwellFromFile_IS) ? 1 : 0;
            store.Uniform_Dwell = uniform_dwell(store.setIS_Dwell);
            return true;
        }
    }
    report_settings_load_failure(ui, path);
    return false;
}

bool Load_Defaults_UP(DataStore& store, Ui& ui, const std::string& path) {
    const std::optional<std::string> text = read_file(path);
    if (!text) {
        report_defaults_load_failure(ui, path);
        return false;
    }
    auto read = std::make_unique<Settings>(store);
    RecordReader reader(*text);
    const std::vector<SettingsLine> head = default_file_lines(0);
    if (!read_settings_lines(reader, std::span(head).first(kDefaultFileFirstStandardLine), *read)) {
        report_defaults_load_failure(ui, path);
        return false;
    }
    const double n = standard_count(read->setNumSTD);
    if (n > kMaxStandards) {
        report_defaults_load_failure(ui, path, "The file holds more than 30 reference standards.");
        return false;
    }
    const std::vector<SettingsLine> lines = default_file_lines(static_cast<int>(n));
    if (!read_settings_lines(reader, std::span(lines).subspan(kDefaultFileFirstStandardLine), *read)) {
        report_defaults_load_failure(ui, path);
        return false;
    }
    static_cast<Settings&>(store) = std::move(*read);
    store.Defaults_File = name_after_last_separator(path);
    follow_settings(store);
    return true;
}

bool Save_Settings_IS(const DataStore& store, Ui& ui, [[maybe_unused]] const std::string& path) {
    return save(store, ui, write_settings_lines(setting_file_lines(), store));
}

bool Save_Defaults_UP(const DataStore& store, Ui& ui, [[maybe_unused]] const std::string& path) {
    // A file with more standards than the store can hold is refused before anything is touched.
    const double n = standard_count(store.setNumSTD);
    if (n > kMaxStandards) {
        show_warning(ui, kSaveFailed);
        return false;
    }
    return save(store, ui, write_settings_lines(default_file_lines(static_cast<int>(n)), store));
}

}  // namespace tarvik
