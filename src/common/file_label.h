#pragma once
// A label that names a file: the name with two blanks on each side, on one
// line; a name too long for the label shows its start and its end around
// an ellipsis, and the tool tip holds the whole path.

#include <string>

namespace tarvik {

class Label;

inline std::string framed_file_name(const std::string& name) { return "  " + name + "  "; }

// `caption` is a file's name as framed_file_name frames it, or a text that
// stands for no file (and `path` empty).
void show_file_caption(Label& label, const std::string& caption, const std::string& path);

// A file known by its name alone has the name as its tool tip.
inline void show_file_name(Label& label, const std::string& name, const std::string& path) {
    show_file_caption(label, framed_file_name(name), path.empty() ? name : path);
}

// The defaults file is known by its name alone; without one the label says so.
void show_defaults_file_name(Label& label, const std::string& name);

// A label as wide as its name, ending at `right` at most (in the twips of
// its container), where a longer name is shortened; it is as high as its line.
void show_file_name(Label& label, const std::string& name, const std::string& path, double right);

}  // namespace tarvik
