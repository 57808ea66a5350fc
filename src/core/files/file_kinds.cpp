/*
 * Phrases the message for a file larger than its kind allows, and hands every other fault to the
 * generic texts.
 */
#include "core/files/file_kinds.h"

#include "core/base/file_faults.h"
#include "core/base/file_io.h"

namespace tarvik {

namespace {

// "64 MB", "250 kB".
std::string size_text(std::uintmax_t bytes) {
    // 64'000'000 gives "64 MB"; 250'000 and 64'000 are not whole megabytes and give "250 kB" and
    // "64 kB".
    if (bytes % 1'000'000 == 0) return std::to_string(bytes / 1'000'000) + " MB";
    return std::to_string(bytes / 1000) + " kB";
}

}  // namespace

std::string beyond_limit_text(const FileKind& kind) {
    return std::string("larger than ") + kind.name + " can be (at most " + size_text(kind.max_bytes) + ")";
}

std::string read_failure_text(const std::error_code& error, const FileKind& kind) {
    // Only TooLarge names the kind and its limit; every other error uses the generic overload.
    if (error == FileFault::TooLarge) return "The file is " + beyond_limit_text(kind) + ".";
    return read_failure_text(error);
}

std::string with_write_failure(std::string_view message, const std::filesystem::path& path,
                               const std::error_code& error, const FileKind& kind) {
    // TooLarge reads "is", WouldBeTooLarge reads "would be", and any other error falls back to the
    // generic message.
    const char* is = error == FileFault::TooLarge ? "is" : error == FileFault::WouldBeTooLarge ? "would be" : nullptr;
    if (!is) return with_write_failure(message, path, error);
    return std::string(message) + "\r\r" + path.string() + ": the file " + is + " " + beyond_limit_text(kind) + ".";
}

}  // namespace tarvik
