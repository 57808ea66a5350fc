#pragma once
// The one message of a file that could not be written.

#include <string>
#include <system_error>

#include "core/base/file_io.h"
#include "core/base/ui.h"

namespace tarvik {

// "Error occurred while trying to save file: " and the path, titled
// "TARVIK", then the file and the system's reason on a line of their own.
inline void show_save_failure(Ui& ui, const std::string& path, const std::error_code& error) {
    show_warning(ui, with_write_failure("Error occurred while trying to save file: " + path, path, error),
                 kProgramTitle);
}

}  // namespace tarvik
