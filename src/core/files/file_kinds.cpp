#include "core/files/file_kinds.h"

#include "core/base/file_faults.h"

namespace tarvik {

namespace {

// "64 MB", "250 kB".
std::string size_text(std::uintmax_t bytes) {
    if (bytes % 1'000'000 == 0) return std::to_string(bytes / 1'000'000) + " MB";
    return std::to_string(bytes / 1000) + " kB";
}

}  // namespace

std::string read_failure_text(const std::error_code& error, const FileKind& kind) {
    if (error == FileFault::TooLarge)
        return std::string("The file is larger than ") + kind.name + " can be (at most " + size_text(kind.max_bytes) +
               ").";
    return read_failure_text(error);
}

}  // namespace tarvik
