#include "setup/help_menu.h"

#include <optional>
#include <string>
#include <system_error>

#include "common/help_documents.h"
#include "common/program_documents.h"
#include "core/store/data_store.h"
#include "core/base/file_io.h"
#include "core/base/paths.h"
#include "core/base/ui.h"
#include "core/files/file_kinds.h"
#include "forms/form_manager.h"
#include "setup/frm_help1.h"

namespace tarvik {
namespace {

constexpr int kReadMeItem = 1;
constexpr int kHomepageItem = 9;
constexpr int kAboutItem = 10;

// The file the message names is an older name of the read-me file; the
// message keeps it.
constexpr const char* kReadMeFailure =
    "Error occurred while trying to load a help file. Maybe the start directory (where the TARVIK.EXE is) does not "
    "contain the following file: \r\rtvk-red-me.txt\r\rThe program is able to run, just the Help will be incomplete.";

void show_read_me(Program& program) {
    DataStore& store = program.store;
    store.Help_Mode = 1;
    std::error_code error;
    const std::optional<std::string> text =
        read_text_file(join_path(store.Prog_Dir, kReadMeFileName), &program.ui, error, kReadMeText.max_bytes);
    if (!text) {
        program.ui.message_box({std::string(kReadMeFailure) + "\r\r" + read_failure_text(error, kReadMeText),
                                MsgButtons::Ok, MsgIcon::Exclamation, kProgramTitle, 1});
        return;
    }
    store.Help_Text = *text;
    program.forms.get<frmHelp1>().show();
}

void show_about(Program& program, const std::string& version_line) {
    program.store.Help_Mode = 9;
    program.store.Help_Version = version_line;
    program.forms.get<frmHelp1>().show();
}

}  // namespace

void run_help_item(Program& program, int index, const std::string& version_line) {
    if (index == kReadMeItem) return show_read_me(program);
    if (index == kAboutItem) return show_about(program, version_line);
    if (index == kHomepageItem) return program.ui.open_document(std::string(kHomepage));
    for (const HelpDocument& document : kHelpDocuments) {
        if (document.help_item == index && index != 0) {
            open_program_document(program.store, program.ui, document.file_name);
            return;
        }
    }
}

}  // namespace tarvik
