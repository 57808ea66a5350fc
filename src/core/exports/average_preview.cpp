#include "core/exports/average_preview.h"

#include <algorithm>

#include "core/output/text_forms.h"

namespace tarvik {

namespace {

constexpr std::size_t kMeanEnd = 13;       // characters before the separator, the leading blank aside
constexpr std::size_t kDeviationWidth = 5;

std::string blanks(std::size_t width, std::size_t used, std::size_t least) {
    return std::string(std::max(least, width > used ? width - used : 0), ' ');
}

// The name and the mean stay a blank apart however long they are: "Si29
// 28680591.9" run together would read as another name and another value.
std::string padded_line(std::string_view name, const std::string& mean_text, const std::string& sd_text) {
    std::string line(" ");
    line.append(name).append(blanks(kMeanEnd, mean_text.size() + name.size(), 1)).append(mean_text);
    line.append("  \u00B1  ").append(blanks(kDeviationWidth, sd_text.size(), 0)).append(sd_text).append(" ppm");
    return line;
}

}  // namespace

int preview_line_count(const DataStore& store) { return std::clamp(store.Num_Iso, 0, kPreviewLines); }

std::string preview_line(std::string_view name, const ResultCell& mean, const ResultCell& sd) {
    return padded_line(name, fixed_text(mean, "0.0"), fixed_text(sd, "0.0"));
}

std::string preview_line_without_numbers(std::string_view name) { return padded_line(name, "", ""); }

PreviewOrigin preview_origin(const DataStore& store) {
    return {store.Load_Serial, store.Sel_Start, store.Sel_End, store.Blank_Start, store.Blank_End};
}

AverageWindowSize preview_window_size(int lines) {
    if (lines < 26) return {false, 4200.0, 600.0 + 240.0 * lines};
    if (lines > 50) return {true, 11880.0, std::nullopt};
    return {true, std::nullopt, std::nullopt};
}

}  // namespace tarvik
