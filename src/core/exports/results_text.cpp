/*
 * results_layout picks the layout from Method and setPasteDat, and Build_Results_Text fills
 * Export_Title, Export_Header and Export_Line from it. copy_to_clpb first checks that the
 * statistics are current. It then sends the text to the clipboard or appends it to the summary
 * file, according to Copy_Append and Head_Exists. Results_Button_Click sets at most one of these
 * flags before the call, and end_export clears both on every path.
 */
#include "core/exports/results_text.h"

#include "core/base/file_io.h"
#include "core/base/paths.h"
#include "core/exports/major_data_layout.h"
#include "core/output/built_text.h"
#include "core/output/save_failure.h"
#include "core/upb/stats_origin.h"

namespace tarvik {

namespace {

// Clears both flags so the next button starts from the defaults.
void end_export(DataStore& store) {
    store.Head_Exists = false;
    store.Copy_Append = false;
}

// Output_Text was emptied by copy_to_clpb. The head lines end in "\r", and the data line is sent
// without a line end.
void send_to_clipboard(DataStore& store, Ui& ui) {
    ui.clipboard_clear();
    if (!store.Head_Exists) {
        if (!store.Export_Title.empty()) store.Output_Text += store.Export_Title + "\r";
        store.Output_Text += store.Export_Header + "\r";
    }
    store.Output_Text += store.Export_Line;
    ui.clipboard_set_text(store.Output_Text);
}

// All lines in one write, so that a failure leaves no half line.
void append_to_summary(DataStore& store, Ui& ui) {
    const std::string path = join_path(store.Data_Dir, kSummaryFile);
    // The callback learns whether the file is new and writes the head lines only then. Its
    // Head_Exists setting lasts only until end_export.
    const auto lines = [&store](bool new_file) {
        store.Head_Exists = !new_file;
        std::string text;
        BuiltText file(text, LineEnd::CrLf);
        if (new_file) {
            if (!store.Export_Title.empty()) file.joined_line(store.Export_Title);
            file.joined_line(store.Export_Header);
        }
        file.joined_line(store.Export_Line);
        return text;
    };
    std::error_code error;
    // On failure the path and error are shown, and the clipboard keeps its content.
    if (!append_file_atomically(path, lines, error, &ui, kSummaryKind.max_bytes)) {
        show_save_failure(ui, path, error, kSummaryKind);
        return;
    }
    // After a successful append the clipboard is left empty.
    ui.clipboard_clear();
    ui.clipboard_set_text("");
}

}  // namespace

// Method 3 always gives AllDataDrom; Method 1 with setPasteDat 2 gives none, as does Method 0.
std::optional<ResultsLayout> results_layout(const DataStore& store) {
    if (store.Method == 3) return ResultsLayout::AllDataDrom;
    if (store.Method != 1) return std::nullopt;
    if (store.setPasteDat.num() == 0.0) return ResultsLayout::MajorData;
    if (store.setPasteDat.num() == 1.0) return ResultsLayout::AllDataUPb;
    return std::nullopt;
}

bool Build_Results_Text(DataStore& store, const LocalTime& today, const OutlierControls& outliers) {
    const auto layout = results_layout(store);
    // The pieces are emptied so no earlier export text lingers.
    if (!layout) {
        write_results_columns(store, "", {}, DataLineEnd::LastField);
        return false;
    }
    switch (*layout) {
        case ResultsLayout::MajorData:
            write_results_columns(store, "", major_data_columns(store), DataLineEnd::LastField);
            break;
        case ResultsLayout::AllDataUPb:
            write_results_columns(store, kAllDataUPbTitle, all_data_upb_columns(store, today, outliers),
                                  DataLineEnd::Tab);
            break;
        case ResultsLayout::AllDataDrom:
            write_results_columns(store, kAllDataDromTitle, all_data_drom_columns(store, today, outliers),
                                  DataLineEnd::Tab);
            break;
    }
    return true;
}

void copy_to_clpb(DataStore& store, Ui& ui, const OutlierControls& outliers) {
    // A refusal also clears the flags, so a flag set by the button does not carry into the next
    // export.
    if (!results_layout(store) || !require_current_statistics(store, ui)) {
        end_export(store);
        return;
    }
    store.Output_Text.clear();
    // The result is not checked, because results_layout was already found set above.
    Build_Results_Text(store, ui.local_time(), outliers);
    if (store.Copy_Append) {
        append_to_summary(store, ui);
    } else {
        send_to_clipboard(store, ui);
    }
    end_export(store);
}

// CopyWithHead sets neither flag, so the head lines go out unless Head_Exists was already true.
void Results_Button_Click(DataStore& store, Ui& ui, ResultsButton button, const OutlierControls& outliers) {
    if (button == ResultsButton::Copy) store.Head_Exists = true;
    if (button == ResultsButton::Append) store.Copy_Append = true;
    copy_to_clpb(store, ui, outliers);
}

}  // namespace tarvik
