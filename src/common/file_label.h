#pragma once
// File names stand in their labels with two blanks on each side.

#include <string>

namespace tarvik {

inline std::string framed_file_name(const std::string& name) { return "  " + name + "  "; }

}  // namespace tarvik
