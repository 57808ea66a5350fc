/*
 * Builds the running program: the store, the Ui and the windows, then Main's start-up work, then
 * Step 1 shown.
 */
#include "app/navigation/running_program.h"

#include <QCoreApplication>

#include "core/startup/start_up.h"

namespace tarvik {

RunningProgram::RunningProgram(const std::filesystem::path& program_dir)
    : store_(std::make_unique<DataStore>()), windows_(*store_, ui_, [] { QCoreApplication::exit(0); }) {
    // The owner is asked for each time a dialog needs one, so it follows the forms as they change.
    ui_.set_owner([this] { return windows_.forms().dialog_owner(); });
    Main(*store_, ui_, windows_, program_dir);
    windows_.show_settings_window();
}

}  // namespace tarvik
