#pragma once
// Whole-file input and output. Files are never left half-written: a writer
// fills a temporary file in the target's folder and renames it over the target.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "core/base/file_version.h"
#include "core/base/regular_file.h"
#include "core/base/ui.h"

namespace tarvik {

// The bytes of a file, or nothing (with the reason in `error`) when it
// cannot be read. A file that another program is writing is read once it
// has stood still, so that the bytes are those of one version
// (read_one_version); the wait goes through `desktop` where one is given.
// A file larger than `limit` is refused before a byte of it is read
// (FileFault::TooLarge). `version`, where given, receives the version read.
std::optional<std::string> read_file(const std::filesystem::path& path, Ui* desktop, std::error_code& error,
                                     SizeLimit limit = {}, FileVersion* version = nullptr);
std::optional<std::string> read_file(const std::filesystem::path& path, Ui* desktop = nullptr);

// The text of a support file as the readers take it: a UTF-8 byte-order
// mark at its start is left out.
std::optional<std::string> read_text_file(const std::filesystem::path& path, Ui* desktop, std::error_code& error,
                                          SizeLimit limit = {}, FileVersion* version = nullptr);
std::optional<std::string> read_text_file(const std::filesystem::path& path, Ui* desktop = nullptr);

// Replaces the file with `content`; false (and the old file untouched) on
// failure, with the reason in `error`. The file written is this program's
// own, read again at once (remember_own_write). A file that this user may not write
// is refused before anything is written, and so is a folder, a named pipe,
// a device or a socket in its place (named as the reads name it), and
// content larger than `limit` (FileFault::WouldBeTooLarge): what the
// program writes it can read back. A symbolic link keeps pointing at
// its target, which is replaced, and a replaced file keeps its permissions,
// and its owner where the user may give it (root). The temporary file has a
// name of its own, of a fixed length, so that a target of any legal name
// length can be written; the name tells the process that writes it, so that
// a later write in the folder removes what a killed write left
// (temporary_names.h). The temporary file is removed where SIGTERM, SIGINT
// or SIGHUP ends the program during the write
// (remove_unfinished_files_on_termination). Once the new name stands, the
// folder is synced (folder_sync.h).
bool write_file_atomically(const std::filesystem::path& path, std::string_view content, std::error_code& error,
                           SizeLimit limit = {});
bool write_file_atomically(const std::filesystem::path& path, std::string_view content);

// The write-back of data read from the file: it replaces the file, as
// write_file_atomically does, only while the file is still `read_as`, the
// version the data came from, checked once the temporary file is written
// and synced, just before the rename (FileFault::ChangedSinceRead
// otherwise); where no file stands, or without `read_as`, only while none
// stands under the name (EEXIST otherwise). Content larger than `limit` is
// refused as write_file_atomically refuses it. The check's wait for the
// tick of the file system's times (stands_as) goes through `desktop`, where
// given. Returns the version written.
std::optional<FileVersion> write_back_file(const std::filesystem::path& path, std::string_view content,
                                           const std::optional<FileVersion>& read_as, std::error_code& error,
                                           SizeLimit limit = {}, Ui* desktop = nullptr);

// The lines an append adds, given whether the file is new.
using AppendedLines = std::function<std::string(bool new_file)>;

// Adds the lines at the end of the file (creating it), also through a
// whole-file replace, under an exclusive lock on a hidden lock file beside
// the target (removed again): programs appending at the same time lose no
// line, and only one of them finds the file new. Every user who may write
// the target may take the lock, also where another user made its file; a
// lock that another program keeps is waited for through `desktop`, where
// given, as FileLock says. Another program that saves the file meanwhile
// loses nothing either: the old file is read once it has stood still
// (read_one_version) and replaced only while it is still the version read,
// as checked just before the rename, and a new file is made only while none
// stands under its name; otherwise
// it is read again, and where it keeps changing nothing is written and the
// reason is FileFault::ChangesWhileRead. Where a sticky folder lets only
// the owner replace the file, it is written where it stands. An old file
// that does not end with a line end gets CR LF first. What stands there
// instead of a file is refused as write_file_atomically refuses it; an old
// file larger than `limit` is refused before a byte of it is read
// (FileFault::TooLarge), and one that the lines would make larger is left
// as it is (FileFault::WouldBeTooLarge). A signal that ends the program
// during the append removes the lock file too.
bool append_file_atomically(const std::filesystem::path& path, const AppendedLines& lines, std::error_code& error,
                            Ui* desktop = nullptr, SizeLimit limit = {});
bool append_file_atomically(const std::filesystem::path& path, std::string_view content);

bool file_exists(const std::filesystem::path& path);

// A write failure message: `message`, then on a line of its own the file
// and the reason ("the disk is full", "permission denied", ...), which names
// the lock file or the folder where the fault lies with them.
std::string with_write_failure(std::string_view message, const std::filesystem::path& path,
                               const std::error_code& error);

// A write beyond the file-size limit then fails with its reason instead of
// ending the program. Called once at start-up.
void ignore_file_size_signal();

}  // namespace tarvik
