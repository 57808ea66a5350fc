#include "setup/running_program.h"

#include <QCoreApplication>

#include "core/startup/start_up.h"
#include "setup/frm1_settings.h"

namespace tarvik {

RunningProgram::RunningProgram(const std::filesystem::path& program_dir)
    : store_(std::make_unique<DataStore>()),
      forms_(*store_, ui_, [] { QCoreApplication::exit(0); }),
      windows_(forms_) {
    ui_.set_owner([this] { return forms_.dialog_owner(); });
    Main(*store_, ui_, windows_, program_dir);
    forms_.get<frm1_Settings>().show();
}

}  // namespace tarvik
