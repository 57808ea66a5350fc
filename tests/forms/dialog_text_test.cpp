#include "forms/dialog_text.h"

#include <gtest/gtest.h>

namespace tarvik {
namespace {

TEST(DialogText, FiltersBecomeQtNameFilters) {
    struct Case {
        std::string filter;
        QStringList expected;
    };
    const Case cases[] = {
        {"All Files (*.*)|*.*|Setting Files (*.set)|*.set", {"All Files (*.*) (*)", "Setting Files (*.set) (*.set)"}},
        // A trailing separator and a pattern list.
        {"Master Files (*.msf)|*.msf|All Registered File Typ (*.csv, *.xl, *.txt)|*.csv; *.xl; *.txt|",
         {"Master Files (*.msf) (*.msf)", "All Registered File Typ (*.csv, *.xl, *.txt) (*.csv *.xl *.txt)"}},
        // The description does not choose the pattern.
        {"Element 2 Export Files (*.txt)|*.xl", {"Element 2 Export Files (*.txt) (*.xl)"}},
        {"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(name_filters(c.filter), c.expected) << c.filter;
}

TEST(DialogText, LineBreaksOfAnyKindBecomeNewLines) {
    EXPECT_EQ(display_text("No. 3\r\r from the list?"), QString("No. 3\n\n from the list?"));
    EXPECT_EQ(display_text("a\r\nb\nc"), QString("a\nb\nc"));
}

}  // namespace
}  // namespace tarvik
