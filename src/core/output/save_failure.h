#pragma once
// The one message of a file that could not be written.

#include <string>
#include <system_error>

#include "core/base/file_io.h"
#include "core/base/ui.h"
#include "core/files/file_kinds.h"

namespace tarvik {

inline constexpr const char* kSaveFileFailure = "Error occurred while trying to save file: ";

// "Error occurred while trying to save file: " and the path, titled
// "TARVIK", then the file and the system's reason on a line of their own.
inline void show_save_failure(Ui& ui, const std::string& path, const std::error_code& error) {
    show_warning(ui, with_write_failure(kSaveFileFailure + path, path, error), kProgramTitle);
}

// The same for a file of a kind with a size limit, which a file too large names.
inline void show_save_failure(Ui& ui, const std::string& path, const std::error_code& error, const FileKind& kind) {
    show_warning(ui, with_write_failure(kSaveFileFailure + path, path, error, kind), kProgramTitle);
}

}  // namespace tarvik
