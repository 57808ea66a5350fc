// The shared forms of the built texts: dates and times, numbers with and
// without a format, markers, names, and the writer's separators and line ends.

#include <gtest/gtest.h>

#include "core/output/built_text.h"
#include "core/output/text_forms.h"

namespace tarvik {
namespace {

TEST(TextForms, DatesHaveNoLeadingZeroAndAnEnglishMonthWithAPoint) {
    EXPECT_EQ(date_text({2011, 10, 7, 0, 0, 0}), "7 Oct. 2011");
    EXPECT_EQ(date_text({2009, 4, 17, 0, 0, 0}), "17 Apr. 2009");
    const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    for (int m = 1; m <= 12; ++m) EXPECT_EQ(date_text({2024, m, 1, 0, 0, 0}), "1 " + std::string(months[m - 1]) + ". 2024");
}

TEST(TextForms, TimesRunOnTwentyFourHoursWithTwoDigits) {
    EXPECT_EQ(time_text({2011, 10, 7, 9, 5, 30}), "09:05:30");
    EXPECT_EQ(time_text({2011, 10, 7, 23, 59, 0}), "23:59:00");
}

TEST(TextForms, MarkersPassEveryFormatUnchanged) {
    EXPECT_EQ(fixed_text(ResultCell::no_column(), "0.00"), "---");
    EXPECT_EQ(fixed_text(ResultCell::no_value(), "0.0"), "XX");
    EXPECT_EQ(general_text(ResultCell::no_column()), "---");
    EXPECT_EQ(fixed_text(ResultCell::number(2.675), "0.00"), "2.68");
    EXPECT_EQ(fixed_text(ResultCell::number(-0.125), "0.00"), "-0.13");
    EXPECT_EQ(fixed_text(ResultCell::number(1234567.5), "0.0"), "1234567.5");
    EXPECT_EQ(general_text(ResultCell::number(12.75)), "12.75");
    EXPECT_EQ(general_text(ResultCell::number(0.1 + 0.2)), "0.3");
    EXPECT_EQ(general_text(OptInt{}), "");
    EXPECT_EQ(general_text(OptInt{140}), "140");
}

TEST(BuiltTextWriter, TabsBetweenFieldsAndTheChosenLineEnd) {
    std::string text = "kept";
    BuiltText(text).field("A").field("").field("B").end_line().end_line().line("C");
    EXPECT_EQ(text, "keptA\t\tB\r\rC\r");
    std::string file;
    BuiltText(file, LineEnd::CrLf).field("x").field("y\tz").end_line().line("w");
    EXPECT_EQ(file, "x\ty z\r\nw\r\n");
}

// Any text of a field keeps to its column: a Tab, CR or LF becomes a blank;
// only fields joined before pass as they are.
TEST(BuiltTextWriter, FieldsLoseTheirTabsAndLineBreaks) {
    std::string text;
    BuiltText(text).field("a\tb\rc\nd \"e\"").field("2\tx").joined("p\tq").line("r\r\ns");
    EXPECT_EQ(text, "a b c d \"e\"\t2 x\tp\tq\tr  s\r");
}

}  // namespace
}  // namespace tarvik
