#include "setup/step1_captions.h"

namespace tarvik {

void make_title(Label& label) {
    label.set_font_size(10);
    label.set_font_bold(true);
}

void make_heading(Label& label) { label.set_font_bold(true); }

void make_file_label(Label& label) {
    label.set_back_colour({255, 255, 255});
    label.set_elide_middle(true);
}

}  // namespace tarvik
