/*
 * Reads a FileInput either from disk through the file_io readers or from bytes held in memory,
 * giving both the same size limit and the same line or text readers.
 */
#include "core/base/file_input.h"

#include "core/base/file_io.h"
#include "core/base/regular_file.h"
#include "core/base/text_lines.h"

namespace tarvik {

std::error_code FileInput::read_lines(Ui& desktop, SizeLimit limit, const std::function<void(FileLines&)>& read) const {
    if (!bytes_) return read_file_lines(path_, &desktop, read, FileLines::kPiece, limit);
    // Held bytes face the same size refusal as a file.
    if (std::error_code refusal = size_refusal(bytes_->size(), limit)) return refusal;
    FileLines lines(*bytes_);
    read(lines);
    return {};
}

std::optional<std::string> FileInput::read_text(Ui& desktop, SizeLimit limit, std::error_code& error,
                                                std::optional<FileVersion>* version) const {
    if (!bytes_) {
        FileVersion read{};
        std::optional<std::string> text = read_text_file(path_, &desktop, error, limit, &read);
        if (version) *version = text ? std::optional<FileVersion>(read) : std::nullopt;
        return text;
    }
    // Bytes in memory have no file version, so the caller's is cleared rather than left stale.
    if (version) version->reset();
    error = size_refusal(bytes_->size(), limit);
    if (error) return std::nullopt;
    return std::string(without_byte_order_mark(*bytes_));
}

}  // namespace tarvik
