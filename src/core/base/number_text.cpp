#include "core/base/number_text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace tarvik {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

bool is_ignored_blank(char c) { return c == ' ' || c == '\t' || c == '\n'; }

bool is_exponent_letter(char c, NumberSyntax syntax) {
    return c == 'e' || c == 'E' || (syntax == NumberSyntax::Extended && (c == 'd' || c == 'D'));
}

// The value of a digit in bases up to 16; 16 for any other character.
int digit_value(char c) {
    if (is_digit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 16;
}

// Powers of ten that a double holds exactly.
constexpr double kExactPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                   1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr std::uint64_t kExactMantissa = 1ULL << 53;

struct ScannedNumber {
    double value = 0.0;
    std::size_t length = 0;  // characters taken; 0 when the text does not start with a number
    bool met_blank = false;  // a blank stood where the number could go on
};

constexpr ScannedNumber kMetBlank{0.0, 0, true};

// "&H" or "&O" and the whole number of its digits; infinity when too large.
ScannedNumber scan_prefixed(std::string_view text, int base) {
    std::size_t pos = 2;
    double value = 0.0;
    for (; pos < text.size() && digit_value(text[pos]) < base; ++pos) value = value * base + digit_value(text[pos]);
    if (pos < text.size() && is_ignored_blank(text[pos])) return kMetBlank;
    if (pos == 2) return {};
    return {value, pos, false};
}

// The power of ten of the first nonzero digit of an unsigned number that
// is not 0. A number out of range from 0 on cannot be held; one out of
// range below reads as 0 like the digits suggest.
long long first_digit_place(std::string_view number, int exponent) {
    const std::string_view mantissa = number.substr(0, number.find_first_not_of("0123456789."));
    const long long first = static_cast<long long>(mantissa.find_first_of("123456789"));
    const long long point = static_cast<long long>(std::min(mantissa.find('.'), mantissa.size()));
    return (first < point ? point - first - 1 : point - first) + exponent;
}

// The value of a number that the quick path cannot take: many digits or a
// large power of ten. Kept out of the scanner, whose loop runs per cell.
[[gnu::noinline]] double value_beyond_exact_powers(std::string_view number, std::size_t exponent_letter,
                                                   int exponent) {
    std::string with_e;  // from_chars knows no D exponent
    if (exponent_letter != std::string_view::npos && number[exponent_letter] != 'e' &&
        number[exponent_letter] != 'E') {
        with_e = number;
        with_e[exponent_letter] = 'e';
        number = with_e;
    }
    if (number.front() == '+' || number.front() == '-') number.remove_prefix(1);
    double value = 0.0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        value = first_digit_place(number, exponent) >= 0 ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return value;
}

// Sign, digits with at most one point, then an exponent only when digits
// follow it. Data files hold millions of cells, so the common case avoids
// from_chars: a mantissa and a power of ten that a double holds exactly
// give the correctly rounded value in one operation.
ScannedNumber scan_number(std::string_view text, NumberSyntax syntax) {
    const std::size_t n = text.size();
    std::size_t pos = 0;
    auto blank_at = [&](std::size_t p) { return p < n && is_ignored_blank(text[p]); };
    if (syntax == NumberSyntax::Extended && n >= 2 && text[0] == '&') {
        if (blank_at(1)) return kMetBlank;
        if (text[1] == 'h' || text[1] == 'H') return scan_prefixed(text, 16);
        if (text[1] == 'o' || text[1] == 'O') return scan_prefixed(text, 8);
    }
    if (pos < n && (text[pos] == '+' || text[pos] == '-')) ++pos;
    if (blank_at(pos)) return kMetBlank;
    std::uint64_t mantissa = 0;
    bool exact = true;
    int digits = 0, fraction_digits = 0;
    auto take_digit = [&](char c) {
        mantissa = mantissa * 10 + static_cast<std::uint64_t>(c - '0');
        exact = exact && mantissa < kExactMantissa;
        ++digits;
    };
    for (; pos < n && is_digit(text[pos]); ++pos) take_digit(text[pos]);
    if (pos < n && text[pos] == '.') {
        for (++pos; pos < n && is_digit(text[pos]); ++pos, ++fraction_digits) take_digit(text[pos]);
    }
    if (blank_at(pos)) return kMetBlank;
    if (digits == 0) return {};
    int exponent = 0;
    std::size_t exponent_letter = std::string_view::npos;
    if (pos < n && is_exponent_letter(text[pos], syntax)) {
        std::size_t exp = pos + 1;
        bool negative_exponent = false;
        if (exp < n && (text[exp] == '+' || text[exp] == '-')) negative_exponent = text[exp++] == '-';
        if (blank_at(exp) || blank_at(pos + 1)) return kMetBlank;
        if (exp < n && is_digit(text[exp])) {
            for (; exp < n && is_digit(text[exp]); ++exp) {
                if (exponent < 100000) exponent = exponent * 10 + (text[exp] - '0');
            }
            if (blank_at(exp)) return kMetBlank;
            if (negative_exponent) exponent = -exponent;
            exponent_letter = pos;
            pos = exp;
        }
    }
    const bool negative = text.front() == '-';
    const int power = exponent - fraction_digits;
    double value = 0.0;
    if (exact && power >= -22 && power <= 22) {
        const double m = static_cast<double>(mantissa);
        value = power < 0 ? m / kExactPowers[-power] : m * kExactPowers[power];
    } else {
        value = value_beyond_exact_powers(text.substr(0, pos), exponent_letter, exponent);
    }
    return {negative ? -value : value, pos, false};
}

std::string_view trim_blanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

std::string group_thousands(const std::string& integer) {
    std::string grouped;
    const std::size_t n = integer.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) grouped += ',';
        grouped += integer[i];
    }
    return grouped;
}

}  // namespace

std::optional<double> read_leading_number(std::string_view text, NumberSyntax syntax) {
    ScannedNumber scanned = scan_number(text, syntax);
    if (scanned.met_blank) {
        // Blanks inside a number are rare: only then build a copy without them.
        std::string compact;
        for (char c : text) {
            if (!is_ignored_blank(c)) compact += c;
        }
        scanned = scan_number(compact, syntax);
    }
    if (scanned.length == 0) return std::nullopt;
    return scanned.value;
}

double read_number(std::string_view text, NumberSyntax syntax) {
    const double value = read_leading_number(text, syntax).value_or(0.0);
    return std::isinf(value) ? 0.0 : value;
}

bool is_number_text(std::string_view text, NumberSyntax syntax) {
    text = trim_blanks(text);
    const ScannedNumber scanned = scan_number(text, syntax);
    return scanned.length > 0 && scanned.length == text.size();
}

std::string general_number_text(double value) {
    if (!std::isfinite(value)) return kNotComputed;
    if (value == 0.0) return "0";
    std::array<char, 64> buffer;
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::general, 15);
    std::string text(buffer.data(), result.ptr);
    const std::size_t e = text.find('e');
    if (e != std::string::npos) text[e] = 'E';
    return text;
}

NumberFormat::NumberFormat(std::string_view pattern, ZeroSign zero_sign)
    : keeps_zero_sign_(zero_sign == ZeroSign::Kept) {
    const std::size_t point = pattern.find('.');
    const std::string_view integer_pattern = pattern.substr(0, point);
    const std::string_view decimal_pattern =
        point == std::string_view::npos ? std::string_view{} : pattern.substr(point + 1);
    for (char c : decimal_pattern) {
        if (c == '0') ++required_decimals_;
        if (c == '#') ++optional_decimals_;
    }
    for (char c : integer_pattern) {
        if (c == '0') ++min_integer_digits_;
        if (c == ',') grouping_ = true;
    }
}

namespace {

// A magnitude rounded to a number of decimals: its integer digits without
// leading zeros (none for 0) and exactly that many fraction digits.
struct RoundedDigits {
    std::string_view integer, fraction;
};

// Halves round away from zero at the first digit left out of the shortest
// decimal form. Reports format a million cells: the work stays in
// buffers on the stack.
RoundedDigits round_by_shortest_form(double magnitude, std::size_t decimals, std::string& digits) {
    std::array<char, 400> shortest;
    const char* const end =
        std::to_chars(shortest.data(), shortest.data() + shortest.size(), magnitude, std::chars_format::fixed).ptr;
    const char* const dot = std::find(static_cast<const char*>(shortest.data()), end, '.');
    const char* const fraction = dot == end ? end : dot + 1;
    const std::size_t integer_length = static_cast<std::size_t>(dot - shortest.data());
    const std::size_t fraction_length = static_cast<std::size_t>(end - fraction);

    // A place for a carry, the integer digits, then `decimals` fraction
    // digits, rounded half away from zero at the first digit left out.
    digits.assign(1 + integer_length + decimals, '0');
    std::copy(static_cast<const char*>(shortest.data()), dot, digits.begin() + 1);
    std::copy_n(fraction, std::min(fraction_length, decimals), digits.begin() + 1 + static_cast<std::ptrdiff_t>(integer_length));
    if (fraction_length > decimals && fraction[decimals] >= '5') {
        for (std::size_t k = digits.size(); k-- > 0;) {
            if (digits[k] != '9') {
                ++digits[k];
                break;
            }
            digits[k] = '0';
        }
    }
    const std::string_view rounded = digits;
    const std::size_t integer_end = 1 + integer_length;
    std::string_view integer = rounded.substr(0, integer_end);
    integer.remove_prefix(std::min(integer.find_first_not_of('0'), integer.size()));
    return {integer, rounded.substr(integer_end, decimals)};
}

// The same rounding without forming the shortest form, from the exact
// binary value: the digits up to the one left out are those of the shortest
// form whenever the value lies further than half a unit of its last place
// from every number with that many decimals, as the shortest form lies
// within that half unit. Nothing when the value is too near such a number,
// too large, or has too many decimals asked for; then only the shortest
// form can tell.
__extension__ typedef unsigned __int128 Wide;  // the compiler's 128-bit integer

std::optional<RoundedDigits> round_exactly(double magnitude, std::size_t decimals, std::array<char, 48>& digits) {
    constexpr std::uint64_t kPowers[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000};
    if (!(magnitude < 1e9) || decimals > 8) return std::nullopt;
    std::uint64_t rounded = 0;  // units of the last decimal kept
    if (magnitude != 0.0) {
        const auto bits = std::bit_cast<std::uint64_t>(magnitude);
        const int biased_exponent = static_cast<int>(bits >> 52);
        if (biased_exponent == 0) return std::nullopt;  // subnormal
        const std::uint64_t mantissa = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
        // magnitude = mantissa / 2^shift; below 1e9 the shift is at least 23.
        const int shift = 1075 - biased_exponent;
        const std::uint64_t scale = kPowers[decimals + 1];  // to the first digit left out
        std::uint64_t scaled = 0;                           // the digits up to the one left out
        if (shift < 120) {
            const Wide product = static_cast<Wide>(mantissa) * scale;
            const Wide one = static_cast<Wide>(1) << shift;
            const Wide remainder = product & (one - 1);
            // Half a unit of the last place, scaled alike, is scale / 2: keep twice that off.
            if (remainder <= scale || one - remainder <= scale) return std::nullopt;
            scaled = static_cast<std::uint64_t>(product >> shift);
        }
        rounded = scaled / 10 + (scaled % 10 >= 5 ? 1 : 0);
    }
    const std::uint64_t unit = kPowers[decimals];
    const std::uint64_t whole = rounded / unit;
    char* const first = digits.data();
    char* integer_end = first;
    if (whole != 0) integer_end = std::to_chars(first, digits.data() + 24, whole).ptr;
    std::uint64_t fraction = rounded % unit;
    for (std::size_t k = decimals; k-- > 0; fraction /= 10) integer_end[k] = static_cast<char>('0' + fraction % 10);
    return RoundedDigits{std::string_view(first, static_cast<std::size_t>(integer_end - first)),
                         std::string_view(integer_end, decimals)};
}

}  // namespace

void NumberFormat::append_to(std::string& out, double value) const {
    if (!std::isfinite(value)) {
        out += kNotComputed;
        return;
    }
    const std::size_t decimals = required_decimals_ + optional_decimals_;
    std::array<char, 48> exact_digits;
    std::string shortest_digits;
    const std::optional<RoundedDigits> exact = round_exactly(std::fabs(value), decimals, exact_digits);
    const RoundedDigits rounded = exact ? *exact : round_by_shortest_form(std::fabs(value), decimals, shortest_digits);

    std::size_t kept_decimals = decimals;
    while (kept_decimals > required_decimals_ && rounded.fraction[kept_decimals - 1] == '0') --kept_decimals;
    const std::string_view integer = rounded.integer;
    const std::string_view kept_fraction = rounded.fraction.substr(0, kept_decimals);
    const bool nonzero = integer.find_first_not_of('0') != std::string_view::npos ||
                         kept_fraction.find_first_not_of('0') != std::string_view::npos;
    if (value < 0 && (nonzero || keeps_zero_sign_)) out += '-';
    const std::size_t padding = min_integer_digits_ > integer.size() ? min_integer_digits_ - integer.size() : 0;
    if (grouping_) {
        out += group_thousands(std::string(padding, '0') + std::string(integer));
    } else {
        out.append(padding, '0');
        out += integer;
    }
    if (!kept_fraction.empty()) {
        out += '.';
        out += kept_fraction;
    }
}

std::string format_number(double value, std::string_view pattern) {
    std::string text;
    NumberFormat(pattern).append_to(text, value);
    return text;
}

std::optional<long long> round_half_even(double value) {
    const double whole = std::nearbyint(value);
    // 2^63 is a double, the first one beyond; -2^63 is the last one within.
    constexpr double kBeyond = 9223372036854775808.0;
    if (!(whole >= -kBeyond && whole < kBeyond)) return std::nullopt;
    return static_cast<long long>(whole);
}

double round_half_even(double value, int decimals) {
    if (!std::isfinite(value) || value == 0.0) return value;
    // Shortest form d.ddddE+x: digit k (from 0) stands for 10^(x - k).
    std::array<char, 64> buffer{};
    const auto printed =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value), std::chars_format::scientific);
    const std::string_view text(buffer.data(), static_cast<std::size_t>(printed.ptr - buffer.data()));
    const std::size_t e = text.find('e');
    std::string digits(text.substr(0, e));
    std::erase(digits, '.');
    int exponent = 0;
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0), text.data() + text.size(), exponent);

    const long long kept = static_cast<long long>(exponent) + 1 + decimals;  // digits at 10^-decimals and above
    if (kept >= static_cast<long long>(digits.size())) return value;
    if (kept < 0) return std::copysign(0.0, value);
    std::string whole = digits.substr(0, static_cast<std::size_t>(kept));
    const char next = digits[static_cast<std::size_t>(kept)];
    const bool beyond_half = digits.find_first_not_of('0', static_cast<std::size_t>(kept) + 1) != std::string::npos;
    const bool odd = !whole.empty() && (whole.back() - '0') % 2 == 1;
    if (next > '5' || (next == '5' && (beyond_half || odd))) {
        int i = static_cast<int>(whole.size()) - 1;
        for (; i >= 0 && whole[static_cast<std::size_t>(i)] == '9'; --i) whole[static_cast<std::size_t>(i)] = '0';
        if (i < 0) whole.insert(whole.begin(), '1');
        else ++whole[static_cast<std::size_t>(i)];
    }
    if (whole.empty()) whole.push_back('0');
    whole.append("e-").append(std::to_string(decimals));
    double result = 0.0;
    std::from_chars(whole.data(), whole.data() + whole.size(), result);
    return std::copysign(result, value);
}

}  // namespace tarvik
