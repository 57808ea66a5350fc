/*
 * Opens a program-folder document by joining Prog_Dir and the file name and handing that path to
 * the Ui's document opener.
 */
#include "common/program_documents.h"

#include "common/help_documents.h"
#include "core/base/paths.h"
#include "core/base/ui.h"
#include "core/store/data_store.h"

namespace tarvik {

void open_program_document(const DataStore& store, Ui& ui, std::string_view file_name) {
    ui.open_document(join_path(store.Prog_Dir, file_name));
}

void open_introduction(const DataStore& store, Ui& ui) { open_program_document(store, ui, kIntroductionFileName); }

}  // namespace tarvik
