#pragma once
// A file read in place: its bytes mapped into memory from the system's file
// cache. A data file of megabytes then costs neither fresh memory nor a
// copy, which at a program's first load are most of the reading time.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tarvik {

class MappedFile {
public:
    // The whole file, or nothing when it cannot be read. A file that cannot
    // be mapped is read into memory instead.
    static std::optional<MappedFile> open(const std::filesystem::path& path);

    MappedFile(MappedFile&& other) noexcept;
    MappedFile& operator=(MappedFile&& other) noexcept;
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    ~MappedFile();

    // Valid while this object lives.
    std::string_view text() const;

private:
    MappedFile() = default;
    void* mapping_ = nullptr;
    std::size_t size_ = 0;
    std::string copy_;  // the bytes when the file was read instead
};

}  // namespace tarvik
