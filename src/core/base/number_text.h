#pragma once
// Numbers as text: read in the C locale whatever the user's locale, and
// written in the forms the reports and support files use.

#include <optional>
#include <string>
#include <string_view>

namespace tarvik {

// The leading number of a text: blanks, tabs and line feeds anywhere are
// ignored; an optional sign, digits with at most one point and an optional
// exponent are read from the start; reading stops at the first character
// that cannot continue the number. No leading number (or one too large for
// a double) reads as 0.
double read_number(std::string_view text);

// The same reading, but nothing when the text does not start with a number.
std::optional<double> read_leading_number(std::string_view text);

// True when the whole text, blanks around it aside, is one number.
bool is_number_text(std::string_view text);

// Shortest text with up to 15 significant digits; exponent form ("1E-05",
// "1.5E+20") below 1E-04 and from 1E+15 on.
std::string general_number_text(double value);

// A format pattern of zeros, '#' placeholders, one optional point and
// optional thousands commas: "0", "0.000", "0000", "###,###,###".
// Halves round away from zero, taken from the value's shortest decimal form.
std::string format_number(double value, std::string_view pattern);

// Rounding to a whole number without a format: halves go to the even neighbour.
long long round_half_even(double value);

}  // namespace tarvik
