#pragma once
// A copy of the program folder that the build lays out: the binary and the
// files its start reads beside it (grubbs.dat, student.dat, start_path, the
// help documents). A test that starts the program starts it from the copy,
// so that a rebuild meanwhile, which rewrites the build's folder, does not
// change what the program reads.

#include <chrono>
#include <filesystem>
#include <thread>

#include "core/base/file_version.h"
#include "core/support/temp_folder_test.h"

namespace tarvik::testing {

class ProgramFolderCopy {
public:
    ProgramFolderCopy() {
        std::filesystem::copy(TARVIK_PROGRAM_DIR, folder(), std::filesystem::copy_options::recursive);
        // The copies have just changed, and the start reads a file only once it
        // has stood still (on whole-second stamps too): an installed folder has.
        std::this_thread::sleep_for(kStandStill + std::chrono::seconds(1));
    }

    std::filesystem::path folder() const { return temporary_.path() / "program"; }
    std::filesystem::path program() const { return folder() / "tarvik"; }
    // A configuration folder of the copy's own, which holds no start_path of
    // the user's: the start reads the program folder's.
    std::filesystem::path configuration() const { return temporary_.path() / "config"; }

private:
    TempFolder temporary_;
};

}  // namespace tarvik::testing
