/*
 * Cuts the lines that hold only blanks off a text's end, keeping the line end of the last kept
 * line.
 */
#include "core/files/data_import_lines.h"

namespace tarvik {

std::string_view without_trailing_blank_lines(std::string_view text) {
    const std::size_t last = text.find_last_not_of(" \t\r\n");
    if (last == std::string_view::npos) return text.substr(0, 0);
    std::size_t cut = last + 1;
    while (cut < text.size() && (text[cut] == ' ' || text[cut] == '\t')) ++cut;
    // CR, LF or CR LF each count as one line end: in "a \r\n\r\n" the cut falls after the first
    // LF.
    if (cut < text.size() && text[cut] == '\r') ++cut;
    if (cut < text.size() && text[cut] == '\n') ++cut;
    return text.substr(0, cut);
}

}  // namespace tarvik
