#pragma once
// What a reader reads: the file at a path, taken once it has stood still
// (file_version.h), or bytes already held in memory that stand for such a
// file, read by the same line and text readers. Every path is one, so the
// readers take a path as it is.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "core/base/file_lines.h"
#include "core/base/file_version.h"

namespace tarvik {

class Ui;

class FileInput {
public:
    FileInput(std::string path) : path_(std::move(path)) {}
    FileInput(const char* path) : path_(path) {}
    // `bytes` as the file `path` holding them; the bytes must outlive the input.
    static FileInput held_in_memory(std::string path, std::string_view bytes) {
        FileInput input(std::move(path));
        input.bytes_ = bytes;
        return input;
    }

    // The path the messages name.
    const std::string& path() const { return path_; }

    // As read_file_lines, the wait going through `desktop`; bytes in memory
    // larger than `limit` are refused as such a file is.
    std::error_code read_lines(Ui& desktop, SizeLimit limit, const std::function<void(FileLines&)>& read) const;
    // As read_text_file, likewise; `version` receives the version of the
    // file read, or nothing for bytes held in memory.
    std::optional<std::string> read_text(Ui& desktop, SizeLimit limit, std::error_code& error,
                                         std::optional<FileVersion>* version = nullptr) const;

private:
    std::string path_;
    std::optional<std::string_view> bytes_;
};

}  // namespace tarvik
