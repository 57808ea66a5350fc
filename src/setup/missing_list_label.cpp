#include "setup/missing_list_label.h"

namespace tarvik {

namespace {

constexpr std::size_t kSeparatorLength = 3;  // ",  "

}  // namespace

void make_missing_list_label(Label& label) {
    label.set_font_bold(true);
    label.set_fore_colour({255, 0, 0});
    label.set_back_colour({255, 255, 255});
}

void show_missing_list(Label& label, const std::string& list) {
    label.set_caption(list.size() >= kSeparatorLength ? list.substr(0, list.size() - kSeparatorLength) : "");
}

}  // namespace tarvik
