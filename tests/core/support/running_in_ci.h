#pragma once
// Whether this run is CI's: TARVIK_CI set, neither empty nor 0. CI's host
// is built to have what a developer's may lack (the real exports, a
// locale), so a check that would skip for want of it fails there instead.

#include <cstdlib>
#include <string_view>

namespace tarvik::testing {

inline bool running_in_ci() {
    const char* ci = std::getenv("TARVIK_CI");
    return ci != nullptr && std::string_view(ci) != "" && std::string_view(ci) != "0";
}

}  // namespace tarvik::testing
