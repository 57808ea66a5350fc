/*
 * Puts a file's name, or a text for no file, on a label that elides in the middle and carries the
 * path as tool tip.
 */
#include "common/file_label.h"

#include "core/files/settings_file.h"
#include "forms/label.h"

namespace tarvik {

void show_file_caption(Label& label, const std::string& caption, const std::string& path) {
    label.set_elide_middle(true);
    label.set_caption(caption);
    label.set_tool_tip_text(path);
}

void show_defaults_file_name(Label& label, const std::string& name) {
    if (name.empty())
        show_file_caption(label, kNoDefaultsFile, "");
    else
        show_file_name(label, name, "");
}

// The caption is set first, since the fit measures it.
void show_file_name(Label& label, const std::string& name, const std::string& path, double right) {
    show_file_name(label, name, path);
    label.fit_to_caption_within(right);
}

}  // namespace tarvik
