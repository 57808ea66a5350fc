#pragma once
// The program as it runs once the QApplication exists: the store, the Ui over
// Qt, the windows and the start files read, with the Step 1 window shown.
// The program's main and the start-up benchmark both start it here.

#include <filesystem>
#include <memory>

#include "core/store/data_store.h"
#include "forms/qt_ui.h"
#include "app/navigation/program_windows.h"

namespace tarvik {

class RunningProgram {
public:
    // Quits the application's event loop when the last window goes.
    explicit RunningProgram(const std::filesystem::path& program_dir);

private:
    std::unique_ptr<DataStore> store_;
    QtUi ui_;
    ProgramWindows windows_;
};

}  // namespace tarvik
