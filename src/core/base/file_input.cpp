#include "core/base/file_input.h"

#include "core/base/file_io.h"
#include "core/base/text_lines.h"

namespace tarvik {

std::error_code FileInput::read_lines(Ui& desktop, const std::function<void(FileLines&)>& read) const {
    if (!bytes_) return read_file_lines(path_, &desktop, read);
    FileLines lines(*bytes_);
    read(lines);
    return {};
}

std::optional<std::string> FileInput::read_text(Ui& desktop, std::error_code& error) const {
    if (!bytes_) return read_text_file(path_, &desktop, error);
    error.clear();
    return std::string(without_byte_order_mark(*bytes_));
}

}  // namespace tarvik
