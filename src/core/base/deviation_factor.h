#pragma once
// The factor of a deviation test as its boxes take it: the number the text
// begins with, read with a point ("2,5" reads 2, a text without a number 0).
// The window that runs a test and the settings dialog that stores its
// default take the same factors, so that a default the dialog takes is the
// factor the test runs at.

#include <optional>
#include <string_view>

namespace tarvik {

// The outlier test of U-Pb Step 2 and both defaults dialogs: 1 or more.
std::optional<double> outlier_factor(std::string_view text);

// The s.d. rejection of the rejection matrix and the internal-standard
// settings: above 0.
std::optional<double> rejection_factor(std::string_view text);

}  // namespace tarvik
