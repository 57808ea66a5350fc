#pragma once
// Numbers as text: read in the C locale whatever the user's locale, and
// written in the forms the reports and support files use.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tarvik {

// Which texts read as numbers.
enum class NumberSyntax {
    // An optional sign, digits with at most one point and an optional E
    // exponent: settings and reference files, the settings dialogs.
    Plain,
    // Also a D exponent ("1D3" is 1000) and a leading &H or &O hexadecimal or
    // octal whole number ("&H10" is 16): data fields and Step 1's inputs.
    Extended,
};

// The leading number of a text: blanks, tabs and line feeds anywhere are
// ignored; the number is read from the start and reading stops at the first
// character that cannot continue it. Nothing when the text does not start
// with a number; infinity (with its sign) when it is too large for a double.
std::optional<double> read_leading_number(std::string_view text, NumberSyntax syntax = NumberSyntax::Plain);

// The same reading, 0 when there is no leading number or it is too large.
double read_number(std::string_view text, NumberSyntax syntax = NumberSyntax::Plain);

// True when the whole text, blanks around it aside, is one number.
bool is_number_text(std::string_view text, NumberSyntax syntax = NumberSyntax::Plain);

// The text of a value that could not be computed: a division by zero, an
// overflow or an undefined result gives no number, and must not read as one.
inline constexpr const char* kNotComputed = "---";

// Shortest text with up to 15 significant digits; exponent form ("1E-05",
// "1.5E+20") below 1E-04 and from 1E+15 on; "---" when not finite.
std::string general_number_text(double value);

// A format pattern of zeros, '#' placeholders, one optional point and
// optional thousands commas: "0", "0.000", "0000", "###,###,###".
// Halves round away from zero, taken from the value's shortest decimal form.
// "---" when the value is not finite.
std::string format_number(double value, std::string_view pattern);

// Whether a negative value that rounds to zero keeps its sign ("-0.00").
enum class ZeroSign { Dropped, Kept };

// A pattern of format_number read once, for the many cells of a report.
class NumberFormat {
public:
    explicit NumberFormat(std::string_view pattern, ZeroSign zero_sign = ZeroSign::Dropped);
    // Appends format_number(value, pattern) to `out`, with the sign of a
    // rounded zero as chosen.
    void append_to(std::string& out, double value) const;

private:
    std::size_t required_decimals_ = 0, optional_decimals_ = 0, min_integer_digits_ = 0;
    bool grouping_ = false;
    bool keeps_zero_sign_ = false;
};

// Rounding to a whole number without a format: halves go to the even
// neighbour. Nothing for a value beyond the range of long long or not a number.
std::optional<long long> round_half_even(double value);

// Rounding to `decimals` places (0 or more), halves to the even neighbour,
// judged on the value's shortest decimal form: 0.000125 to 5 places gives
// 0.00012, and 2.675 to 2 places 2.68 although its double lies just below.
double round_half_even(double value, int decimals);

}  // namespace tarvik
