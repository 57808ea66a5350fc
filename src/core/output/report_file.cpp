#include "core/output/report_file.h"

#include <algorithm>

#include "core/base/file_io.h"
#include "core/output/save_failure.h"
#include "core/rejection/rejection_suffix.h"

namespace tarvik {

SaveResult Save_Output_Text(const DataStore& store, Ui& ui, const std::string& path, std::error_code& error) {
    error.clear();
    if (file_exists(path) &&
        ui.message_box({"Overwrite existing file?", MsgButtons::YesNo, MsgIcon::Question, "", 2}) != MsgAnswer::Yes)
        return SaveResult::Kept;
    std::string content;
    content.reserve(store.Output_Text.size() + 4);
    content += '"';
    content += store.Output_Text;
    std::replace(content.begin() + 1, content.end(), '"', '\'');
    content += "\"\r\n";
    return write_file_atomically(path, content, error) ? SaveResult::Written : SaveResult::Failed;
}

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
    if (path.empty()) return;
    store.Dlg_File = path;
    std::error_code error;
    if (Save_Output_Text(store, ui, path, error) == SaveResult::Failed) show_save_failure(ui, path, error);
}

}  // namespace tarvik
