/*
 * Saves Output_Text as one quoted field. quoted_field builds the file's content. Save_Output_Text
 * asks before replacing an existing file and writes through write_file_atomically. save_report_as
 * takes the path from the save dialog and shows the failure message.
 */
#include "core/output/report_file.h"

#include <algorithm>
#include <string_view>

#include "core/base/file_io.h"
#include "core/output/save_failure.h"
#include "core/rejection/rejection_suffix.h"

namespace tarvik {

namespace {

// The text as the file holds it, built in one pass at its final size: one
// quoted field ended by CR LF, a quote inside written as '.
std::string quoted_field(std::string_view text) {
    std::string content;
    content.reserve(text.size() + 4);
    content += '"';
    // Copies each run up to the next quote, then writes ' in its place, so a"b is saved as "a'b"
    // and CR LF. The reserve of size + 4 fits exactly, because each quote is swapped for one
    // character.
    for (std::size_t from = 0; from < text.size();) {
        const std::size_t quote = std::min(text.find('"', from), text.size());
        content.append(text, from, quote - from);
        if (quote < text.size()) content += '\'';
        from = quote + 1;
    }
    content += "\"\r\n";
    return content;
}

}  // namespace

SaveResult Save_Output_Text(const DataStore& store, Ui& ui, const std::string& path, std::error_code& error) {
    error.clear();
    // Any answer but Yes keeps the file and returns Kept, with error left cleared.
    if (file_exists(path) &&
        ui.message_box({"Overwrite existing file?", MsgButtons::YesNo, MsgIcon::Question, "", 2}) != MsgAnswer::Yes)
        return SaveResult::Kept;
    return write_file_atomically(path, quoted_field(store.Output_Text), error) ? SaveResult::Written
                                                                                : SaveResult::Failed;
}

// For callers that do not need the system's reason for a failure.
SaveResult Save_Output_Text(const DataStore& store, Ui& ui, const std::string& path) {
    std::error_code error;
    return Save_Output_Text(store, ui, path, error);
}

void save_report_as(DataStore& store, Ui& ui) {
    FileDialogRequest request;
    request.filter = "All Files (*.*)|*.*|Tab delimited text files (*.txt)|*.txt";
    request.filter_index = 2;
    request.start_folder = store.Data_Dir;
    request.file_name = reference_file_default_name(store, ".txt");
    const std::string path = ui.save_file_dialog(request);
    // An empty path, such as a cancelled dialog, returns before Dlg_File is changed.
    if (path.empty()) return;
    store.Dlg_File = path;
    std::error_code error;
    if (Save_Output_Text(store, ui, path, error) == SaveResult::Failed) show_save_failure(ui, path, error);
}

}  // namespace tarvik
