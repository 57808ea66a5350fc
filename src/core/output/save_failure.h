#pragma once
// The one message of a file that could not be written.

#include <string>

#include "core/base/ui.h"

namespace tarvik {

// "Error occurred while trying to save file: " and the path, titled "TARVIK".
inline void show_save_failure(Ui& ui, const std::string& path) {
    show_warning(ui, "Error occurred while trying to save file: " + path, kProgramTitle);
}

}  // namespace tarvik
