#pragma once
// The start of the program: the first values of the store, the statistical
// tables of the program folder, the working folder named by start_path and
// the default settings of that folder. Every file of the start is optional:
// one that cannot be read costs one message and the start goes on.

#include <filesystem>
#include <optional>
#include <string>

namespace tarvik {

struct DataStore;
class Ui;
class PostLoadWindows;

// The start files: start_path in the program folder, the others in the working folder.
inline constexpr const char* kStartPathName = "start_path";
inline constexpr const char* kDefaultSettingsName = "Tarvik-default-h.set";
inline constexpr const char* kDefaultBlankName = "2004-12-19-a.blk";
inline constexpr const char* kDefaultStmName = "nbs-610-2004-12-19-1.stm";
inline constexpr const char* kExampleDataName = "example-1.csv";

// Lets a write beyond the file-size limit fail instead of ending the
// program, gives the store its start values and reads the start files. The
// caller shows the Step 1 window afterwards.
void Main(DataStore& store, Ui& ui, PostLoadWindows& windows, const std::filesystem::path& program_dir);

// Reads the working folder (one quoted field) into Start_Dir from
// start_path_file(program_dir); on failure Start_Dir keeps its value.
bool Load_Start_Path(DataStore& store, Ui& ui, const std::filesystem::path& program_dir);

// The start_path of the user's configuration folder:
// $XDG_CONFIG_HOME/tarvik/start_path, else $HOME/.config/tarvik/start_path;
// nothing when neither variable names a folder.
std::optional<std::filesystem::path> user_start_path_file();

// Writes `folder` as the working folder (one quoted field, CR LF) into the
// user's start_path, its folder made as needed; into the program folder's
// only when no user folder can be named. A failed write is reported with
// the file and the system's reason and changes nothing; a folder holding a
// double quote or a line break is refused with a message. Returns whether
// it was written.
bool Save_Start_Path(Ui& ui, const std::filesystem::path& program_dir, const std::string& folder);

// The working folder the program folder's start_path names: the start kit
// as installed; empty when it cannot be read.
std::string installed_start_kit(const std::filesystem::path& program_dir, Ui& ui);

// The start_path the start reads: the user's when it exists, else the
// program folder's (the one the build writes).
std::filesystem::path start_path_file(const std::filesystem::path& program_dir);

}  // namespace tarvik
