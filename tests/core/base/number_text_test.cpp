/*
 * Checks how numbers are read from text and written back to text. Table cases pin read_number,
 * read_leading_number and is_number_text in the default and NumberSyntax::Extended syntaxes, along
 * with general_number_text, format_number and round_half_even. Two seeded random sweeps compare
 * the code with references built in this file. NumberFormat::append_to is checked against
 * rounded_by_definition, which works from std::to_chars's shortest decimal form, and read_number
 * is checked against std::from_chars. One test switches LC_NUMERIC to a German locale and then
 * puts the saved locale back.
 */
#include "core/base/number_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "core/support/skip_unless_ci.h"

namespace tarvik {
namespace {

// Text and the value read_number must give for it.
struct ReadCase {
    const char* text;
    double expected;
};

// The cases show blanks are skipped even inside a number ("1 2 3" gives 123). Reading stops at the
// first character that cannot continue the number ("3.2.1" gives 3.2, "1,5" gives 1). A dangling
// exponent mark is dropped ("1e+" gives 1), and text with no number or too large for a double
// gives 0.
TEST(ReadNumber, ReadsTheLeadingNumberAndIgnoresBlanks) {
    const ReadCase cases[] = {
        {"12.5", 12.5},      {"  -3", -3},          {"+7", 7},          {"1 2 3", 123},
        {"\t4\n5", 45},      {"1.5E3", 1500},       {"2e-3x", 0.002},   {"1e", 1},
        {"1e+", 1},          {"3.2.1", 3.2},        {".5", 0.5},        {"5.", 5},
        {"abc", 0},          {"", 0},               {"-", 0},           {"1,5", 1},
        {"12abc", 12},       {"1e999", 0},          {"-.25e1", -2.5},   {"Pb206", 0},
    };
    // EXPECT_DOUBLE_EQ allows a few ulps; the random test below demands exact equality.
    for (const ReadCase& c : cases) EXPECT_DOUBLE_EQ(read_number(c.text), c.expected) << "text: " << c.text;
}

// Data fields and Step 1's inputs also read a D exponent and &H / &O whole
// numbers; settings and reference files do not.
struct SyntaxCase {
    // plain is what the default syntax gives, extended what NumberSyntax::Extended gives, for the
    // same text.
    const char* text;
    double plain, extended;
};

// A prefix reads only its own digits: "&HFFx" is 255, and "&o8" is 0 because 8 is no octal digit.
// A minus before a prefix gives 0, and a prefix after digits is ignored ("12&H3" stays 12). The
// 17-digit case checks that a D exponent scales exactly as E does.
TEST(ReadNumber, DataFieldsReadDExponentsAndPrefixes) {
    const SyntaxCase cases[] = {
        {"1D3", 1, 1000},       {"1d3", 1, 1000},        {"-2.5D-1", -2.5, -0.25}, {"1D", 1, 1},
        {"1E3", 1000, 1000},    {"&H10", 0, 16},         {"&h1f", 0, 31},          {"&HFFx", 0, 255},
        {"&O17", 0, 15},        {"&o8", 0, 0},           {"& H 1 0", 0, 16},       {"&H", 0, 0},
        {"-&H10", 0, 0},        {"&Q1", 0, 0},           {"12&H3", 12, 12},        {"0.5D+2", 0.5, 50},
        {"12345678901234567D2", 12345678901234567e0, 12345678901234567e2},
    };
    for (const SyntaxCase& c : cases) {
        EXPECT_DOUBLE_EQ(read_number(c.text), c.plain) << "text: " << c.text;
        EXPECT_DOUBLE_EQ(read_number(c.text, NumberSyntax::Extended), c.extended) << "text: " << c.text;
    }
    // is_number_text accepts the D exponent and the prefixes only when Extended is asked for.
    EXPECT_TRUE(is_number_text(" 1D3 ", NumberSyntax::Extended));
    EXPECT_TRUE(is_number_text("&H10", NumberSyntax::Extended));
    EXPECT_FALSE(is_number_text("1D3"));
    EXPECT_FALSE(is_number_text("&H10"));
    // A prefix with no digit is no number at all here, although read_number gives 0 for it.
    EXPECT_EQ(read_leading_number("&H", NumberSyntax::Extended), std::nullopt);
}

// Too large for a double is infinity to the readers that must refuse it,
// and 0 to read_number; too small is 0.
TEST(ReadLeadingNumber, TooLargeIsInfinity) {
    const double infinity = std::numeric_limits<double>::infinity();
    // Each overflow below must come out as a signed infinity in both syntaxes, never as the
    // largest finite double.
    for (const NumberSyntax syntax : {NumberSyntax::Plain, NumberSyntax::Extended}) {
        EXPECT_EQ(read_leading_number("1e400", syntax), infinity);
        EXPECT_EQ(read_leading_number("-1e400", syntax), -infinity);
        // 0.0001e313 is 1e309, past the largest double (about 1.797e308), although its mantissa is
        // small.
        EXPECT_EQ(read_leading_number("0.0001e313", syntax), infinity);
        // 10 << 20 is 10,485,760 nines: the overflow comes from the digits alone, with no
        // exponent.
        EXPECT_EQ(read_leading_number(std::string(10 << 20, '9'), syntax), infinity);
        // The 1 sits at the 405th decimal place, so the value is 1e-405, far below the smallest
        // subnormal (about 4.9e-324), and reads as 0.
        EXPECT_EQ(read_leading_number("00000.0000" + std::string(400, '0') + "1", syntax), 0.0);
        EXPECT_EQ(read_leading_number("1e-400", syntax), 0.0);
        // 1.7e308 is just under the largest double, so it must come back unchanged.
        EXPECT_EQ(read_leading_number("1.7e308", syntax), 1.7e308);
        EXPECT_EQ(read_number("1e400", syntax), 0.0);
    }
    // 300 F digits are 1200 bits, far beyond the 1024-bit exponent range of a double.
    EXPECT_EQ(read_leading_number("1D400", NumberSyntax::Extended), infinity);
    EXPECT_EQ(read_leading_number("&H" + std::string(300, 'F'), NumberSyntax::Extended), infinity);
}

TEST(ReadNumber, IgnoresTheUsersLocale) {
    // The name is copied into saved because the pointer setlocale returns may be overwritten by
    // the next setlocale call.
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    const std::string saved = previous ? previous : "C";
    // The German locale's decimal mark is a comma, so a reader that followed the locale would stop
    // at the point and give 0.
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
        TARVIK_SKIP_UNLESS_CI("no de_DE.UTF-8 locale here (scripts/install-deps makes it)");
    EXPECT_DOUBLE_EQ(read_number("0.25"), 0.25);
    EXPECT_EQ(general_number_text(0.25), "0.25");
    EXPECT_EQ(format_number(1234.5, "0.0"), "1234.5");
    std::setlocale(LC_NUMERIC, saved.c_str());
}

// Blanks may surround the number but not split it: "1 2" is refused here, though read_number reads
// it as 12.
TEST(IsNumberText, WholeTextMustBeOneNumber) {
    EXPECT_TRUE(is_number_text(" 12.5 "));
    EXPECT_TRUE(is_number_text("-1E-05"));
    EXPECT_FALSE(is_number_text("12a"));
    EXPECT_FALSE(is_number_text(""));
    EXPECT_FALSE(is_number_text("1 2"));
    EXPECT_FALSE(is_number_text("Method"));
}

struct TextCase {
    double value;
    const char* expected;
};

// Values keep 15 significant digits. Exponent form is used below 0.0001 and from 1E+15 up, with a
// signed exponent of at least two digits. 0.1 + 0.2 (0.30000000000000004) rounds to "0.3", and
// -0.0 prints without its minus.
TEST(GeneralNumberText, FifteenDigitsAndExponentForm) {
    const TextCase cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {1, "1"},
        {0.5, "0.5"},
        {-2.25, "-2.25"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {0.000012345, "1.2345E-05"},
        {1e15, "1E+15"},
        {999999999999999, "999999999999999"},
        {123456789012345678.0, "1.23456789012346E+17"},
        {1.0 / 3.0, "0.333333333333333"},
        {0.1 + 0.2, "0.3"},
        {1.5e20, "1.5E+20"},
    };
    for (const TextCase& c : cases) EXPECT_EQ(general_number_text(c.value), c.expected) << c.value;
}

struct FormatCase {
    double value;
    const char* pattern;
    const char* expected;
};

// "#" places show no leading zeros, so 0 with "###,###,###" gives empty text. 999.5 first rounds
// to 1000 and is then grouped as "1,000". The double of 1.005 lies just below it, yet the decimal
// form gives 1.01.
TEST(FormatNumber, PatternsRoundHalvesAwayFromZero) {
    const FormatCase cases[] = {
        {2.5, "0", "3"},
        {-2.5, "0", "-3"},
        {0.125, "0.00", "0.13"},
        {2.675, "0.00", "2.68"},  // taken from its decimal form, not the binary 2.67499...
        {1.005, "0.00", "1.01"},
        {0.04999, "0.0", "0.0"},
        {-0.04, "0.0", "0.0"},
        {9.99, "0.0", "10.0"},
        {12.3456, "0.000", "12.346"},
        {12.34565, "0.0000", "12.3457"},
        {7, "0000", "0007"},
        {12345, "0000", "12345"},
        {1234567, "###,###,###", "1,234,567"},
        {999.5, "###,###,###", "1,000"},
        {0, "###,###,###", ""},
        {0.3, "0", "0"},
        {1e-7, "0.000", "0.000"},
        {123456789.4, "0", "123456789"},
    };
    for (const FormatCase& c : cases)
        EXPECT_EQ(format_number(c.value, c.pattern), c.expected) << c.value << " with " << c.pattern;
}

// The rounding written plainly from its definition: the value's shortest
// decimal form, cut after `decimals` places and rounded away from zero when
// the first digit cut is 5 or more; a minus only before a number that is
// not all zeros.
std::string rounded_by_definition(double value, int decimals) {
    // 400 characters hold any fixed form: the largest double has 309 integer digits, and the
    // smallest subnormal needs about 325 characters.
    std::array<char, 400> buffer;
    char* const end =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value), std::chars_format::fixed).ptr;
    const std::string shortest(buffer.data(), end);
    // find gives npos when there is no point; min turns that into the text's length, so the whole
    // text counts as integer.
    const std::size_t point = std::min(shortest.find('.'), shortest.size());
    std::string fraction = point < shortest.size() ? shortest.substr(point + 1) : "";
    const bool up = fraction.size() > static_cast<std::size_t>(decimals) && fraction[decimals] >= '5';
    fraction.resize(static_cast<std::size_t>(decimals), '0');
    // The leading "0" leaves room for a carry. For 9.99 to 1 decimal, digits "0999" round up to
    // "1000", which gives integer "10" and kept "0", so "10.0".
    std::string digits = "0" + shortest.substr(0, point) + fraction;
    for (std::size_t k = digits.size(); up && k-- > 0;) {
        if (digits[k] != '9') {
            ++digits[k];
            break;
        }
        digits[k] = '0';
    }
    std::string integer = digits.substr(0, digits.size() - static_cast<std::size_t>(decimals));
    // Leading zeros are dropped, but at least one digit is kept, so "00" becomes "0".
    integer.erase(0, std::min(integer.find_first_not_of('0'), integer.size() - 1));
    const std::string kept = digits.substr(digits.size() - static_cast<std::size_t>(decimals));
    // -0.04 to 1 decimal keeps "0.0", which is all zeros, so no minus is written.
    const bool nonzero = (integer + kept).find_first_not_of('0') != std::string::npos;
    return (value < 0 && nonzero ? "-" : "") + integer + (decimals > 0 ? "." + kept : "");
}

// Reports format a million numbers through NumberFormat. Many of them lie
// next to a rounding boundary (a decimal of the last kept place and a half),
// where the binary value and its shortest decimal form round apart.
TEST(FormatNumber, AgreesWithTheDefinitionAcrossMagnitudesAndNearEveryBoundary) {
    // The fixed seed makes every run test the same values.
    std::mt19937_64 random(31);
    std::vector<double> values = {0.0, -0.0, 2.675, 1.005, 0.125, 999.995, 0.0049999999999999999, 1e-300, 5e-324,
                                  999999999.995, 1e9, 1e15 + 0.5, 4503599627370495.5};
    std::uniform_real_distribution<double> unit(1.0, 10.0);
    std::uniform_int_distribution<int> decade(-8, 11);
    std::uniform_int_distribution<long long> thousandths(0, 2'000'000'000);
    for (int k = 0; k < 4000; ++k) {
        values.push_back(unit(random) * std::pow(10.0, decade(random)));
        // A half of the last place of 0 to 4 decimals, and the two doubles on each side.
        const double boundary = (static_cast<double>(thousandths(random)) + 0.5) / std::pow(10.0, k % 5);
        // The loop starts two doubles below the boundary and steps up five times: two below, the
        // nearest double itself, and two above.
        double near = std::nextafter(std::nextafter(boundary, 0.0), 0.0);
        for (int n = 0; n < 5; ++n, near = std::nextafter(near, 1e300)) values.push_back(near);
    }
    const std::pair<const char*, int> patterns[] = {{"0", 0}, {"0.0", 1}, {"0.00", 2}, {"0.000", 3}, {"0.0000", 4}};
    for (const auto& [pattern, decimals] : patterns) {
        const NumberFormat format(pattern);
        std::string text;
        for (const double magnitude : values) {
            for (const double value : {magnitude, -magnitude}) {
                text.clear();
                format.append_to(text, value);
                // std::hexfloat prints the failing value's exact bits, which decimal output could
                // hide.
                ASSERT_EQ(text, rounded_by_definition(value, decimals)) << std::hexfloat << value << " with " << pattern;
            }
        }
    }
}

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
    // Only an exact half goes to the even neighbour; 2.51 is past the half and goes up to 3.
    EXPECT_EQ(round_half_even(2.5), 2);
    EXPECT_EQ(round_half_even(3.5), 4);
    EXPECT_EQ(round_half_even(-2.5), -2);
    EXPECT_EQ(round_half_even(2.51), 3);
}

// Beyond long long there is no whole number to give: nothing, never a
// conversion the language leaves undefined.
TEST(RoundHalfEven, NothingBeyondTheRangeOfWholeNumbers) {
    const double inf = std::numeric_limits<double>::infinity();
    // 9.3e18 and 2^63 both exceed LLONG_MAX (2^63 - 1), and infinities and NaN have no whole value
    // at all.
    for (const double beyond : {9.3e18, 9223372036854775808.0, -9.3e18, 1e300, inf, -inf, std::nan("")})
        EXPECT_EQ(round_half_even(beyond), std::nullopt) << beyond;
    EXPECT_EQ(round_half_even(9223372036854774784.0), 9223372036854774784LL);  // the last double below 2^63
    // -2^63 is a double exactly and equals LLONG_MIN, so it is still in range.
    EXPECT_EQ(round_half_even(-9223372036854775808.0), std::numeric_limits<long long>::min());
}

// The tie is judged on the shortest decimal form. 2.675 counts as a half and goes to the even 8,
// although its double lies below 2.675.
TEST(RoundHalfEven, ToDecimalPlacesByTheShortestDecimalForm) {
    struct Case {
        double value;
        int decimals;
        double expected;
    };
    const Case cases[] = {
        {0.000125, 5, 0.00012},    // a half: the even neighbour
        {0.000135, 5, 0.00014},
        {0.0001251, 5, 0.00013},   // beyond the half
        {2.675, 2, 2.68},          // its double lies below 2.675; the decimal form decides
        {-0.179125, 5, -0.17912},
        {0.999995, 5, 1.0},        // the carry runs through
        {0.000004, 5, 0.0},        // below the last place
        {0.000005, 5, 0.0},        // half of it: 0 is even
        {0.0000051, 5, 0.00001},
        {1234.5, 0, 1234.0},
        {1235.5, 0, 1236.0},
        {5e-324, 5, 0.0},
        {1.23456e20, 5, 1.23456e20},  // nothing beyond the last place
        {0.1 + 0.2, 5, 0.3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(round_half_even(c.value, c.decimals), c.expected) << c.value << " to " << c.decimals;
}

TEST(ReadLeadingNumber, NothingWithoutALeadingNumber) {
    // "0.00" is a number that reads as 0, while empty text, a bare minus or text led by words
    // gives no number, even where digits follow later.
    EXPECT_EQ(read_leading_number("0.00"), 0.0);
    EXPECT_EQ(read_leading_number(" 7x"), 7.0);
    EXPECT_EQ(read_leading_number(""), std::nullopt);
    EXPECT_EQ(read_leading_number("          Printed: 9/30/2015"), std::nullopt);
    EXPECT_EQ(read_leading_number("-"), std::nullopt);
}

// The quick path for short mantissas must round exactly as from_chars does.
TEST(ReadNumber, AgreesWithFromCharsOnRandomNumbers) {
    std::uint64_t state = 12345;
    auto next = [&state](std::size_t bound) {
        // A 64-bit linear congruential step with a fixed seed; the high bits above bit 33 are
        // taken modulo bound.
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<std::size_t>((state >> 33) % bound);
    };
    for (int n = 0; n < 40000; ++n) {
        // Mantissas have at most nine digits. The point goes into a position from 1 to the text's
        // length, so "5." can occur but ".5" cannot, and any exponent is from -40 to 39.
        std::string text = std::to_string(next(1000000000));
        if (next(2)) text.insert(text.size() - next(text.size()), ".");
        if (next(3) == 0) text += "e" + std::to_string(static_cast<int>(next(80)) - 40);
        double expected = 0.0;
        std::from_chars(text.data(), text.data() + text.size(), expected);
        // This compares the exact double with ASSERT_EQ, so one ulp of difference fails and stops
        // the sweep.
        ASSERT_EQ(read_number(text), expected) << text;
    }
}

}  // namespace
}  // namespace tarvik
