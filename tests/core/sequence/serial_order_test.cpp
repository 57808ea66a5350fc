// The processing order of a batch folder by the serial numbers in the names.

#include "core/sequence/serial_order.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/sequence/folder_listing.h"
#include "core/sequence/new_list.h"
#include "core/support/calc_fixture.h"
#include "forms/scripted_ui.h"

namespace tarvik {
namespace {

using Names = std::vector<std::string>;

// order() takes a folder listing, runs Re_Order and reads back the result. processing_order()
// reads Seq_Files from slot 1 to Num_Files and requires the slot after the last to be empty.
class Ordering : public ::testing::Test {
protected:
    // Lists `names` as a folder, orders them by the panel and returns the order.
    Names order(const Names& names, const SerialPanel& panel) {
        take_folder_listing(store, "/batch", names);
        EXPECT_TRUE(Re_Order(store, ui, panel));
        return processing_order();
    }
    Names processing_order() const {
        Names order;
        for (int i = 1; i <= store.Num_Files; ++i) order.push_back(store.Seq_Files[static_cast<std::size_t>(i)]);
        // An empty slot past the end means a shorter new order leaves no name behind from a longer
        // former one.
        EXPECT_EQ(store.Seq_Files[static_cast<std::size_t>(store.Num_Files) + 1], "");
        return order;
    }

    std::unique_ptr<DataStore> store_ = testing::new_store();
    DataStore& store = *store_;
    ScriptedUi ui;
};

// The extension box as designed: its hint text is no extension of a name.
SerialPanel before_extension(const std::string& n, const std::string& extension = "type your special extension here") {
    // Panel values are {option, count, start, extension}. Option 2 takes the count's characters
    // before the extension and ignores the start "7". The default extension is the box's hint
    // text, so only the usual data endings are taken.
    return {2, n, "7", extension};
}

TEST_F(Ordering, FilesAreOrderedBySerialNumberAndTheOthersDropped) {
    struct Case {
        const char* what;
        Names listing;
        SerialPanel panel;
        Names order;
    };
    // Worked traces with count 4: "run_0012.csv" drops ".csv" and reads "0012" as 12.
    // "run_0003.xL" also drops its last four characters, "3.xL", so it reads "_000" and is
    // dropped. With count 3, "a 12.csv" reads " 12" as 12, while "a12a.csv" reads "12a" and is
    // dropped. "12.csv" is 6 characters, fewer than 3 + 4, so it has no serial. Option 1 counts
    // the start from character 1: "LA1_007_x.csv" from character 5 reads "007".
    const Case cases[] = {
        {"by the four characters before the extension", {"run_0012.csv", "run_0003.csv", "run_0101.csv"},
         before_extension("4"), {"run_0003.csv", "run_0012.csv", "run_0101.csv"}},
        {"equal serials keep the listing order", {"b_0007.csv", "a_0007.csv", "c_0001.csv"}, before_extension("4"),
         {"c_0001.csv", "b_0007.csv", "a_0007.csv"}},
        {"not a data file", {"run_0002.csv", "notes_0001.doc"}, before_extension("4"), {"run_0002.csv"}},
        {"a typed extension takes it too", {"run_0002.csv", "notes_0001.doc"}, before_extension("4", "DOC"),
         {"notes_0001.doc", "run_0002.csv"}},
        {"an empty extension box takes every name", {"run_0002.csv", "notes_0001.doc"}, before_extension("4", ""),
         {"notes_0001.doc", "run_0002.csv"}},
        {"endings without regard to case", {"run_0002.Csv", "run_0001.TXT", "run_0003.xL"}, before_extension("4"),
         {"run_0001.TXT", "run_0002.Csv"}},  // ".xl" is three characters: its window holds "_000"
        {"from a given character", {"LA1_007_x.csv"}, {1, "3", "5", "-"}, {"LA1_007_x.csv"}},
        {"the first characters", {"0003_b.csv", "0001_a.csv", "x001_c.csv"}, {0, "4", "", "-"},
         {"0001_a.csv", "0003_b.csv"}},
        {"a blank before the number counts, a letter after it not", {"a 12.csv", "a12a.csv", "a 11.csv"},
         before_extension("3"), {"a 11.csv", "a 12.csv"}},
        {"0 before 1, negatives first", {"s 01.csv", "s 00.csv", "s-01.csv"}, before_extension("3"),
         {"s-01.csv", "s 00.csv", "s 01.csv"}},
        {"a serial of 123456789 sorts last", {"r123456789.csv", "r000000001.csv"}, before_extension("9"),
         {"r000000001.csv", "r123456789.csv"}},
        {"a name shorter than n + 4 has no serial", {"12.csv", "x 12.csv"}, before_extension("3"), {"x 12.csv"}},
    };
    // Each case's listing replaces the last, so every case checks its own count and a List_Mode of
    // 0 after ordering.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(order(c.listing, c.panel), c.order);
        EXPECT_EQ(store.Num_Files, static_cast<int>(c.order.size()));
        EXPECT_EQ(store.List_Mode, 0);
    }
    EXPECT_TRUE(ui.messages().empty());
}

// A rule by which no listed data file has a serial number would leave an
// empty list: one message names the rule, and the former order stands.
TEST_F(Ordering, WithoutAnySerialNumberOneMessageNamesTheRuleInForce) {
    struct Case {
        const char* what;
        Names listing;
        SerialPanel panel;
        const char* place;
    };
    const Case cases[] = {
        {"the kit's rule and names ending in _1", {"spot_1.csv", "spot_2.csv"}, before_extension("3"),
         "the 3 characters before the extension"},
        {"the last four characters are skipped whatever the extension", {"ab0012.xl"}, before_extension("4"),
         "the 4 characters before the extension"},
        {"no numbers", {"alpha.csv", "beta.csv"}, {0, "1", "", "-"}, "the first character"},
        {"a start beyond the name", {"ab.csv"}, {1, "2", "9", "-"}, "the 2 characters from character 9"},
        {"only a file that is no data file has one", {"notes_0001.doc"}, before_extension("4"),
         "the 4 characters before the extension"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A good ordering first, so a former order exists that the refused rule must leave
        // standing.
        order({"run_0002.csv", "run_0001.csv"}, before_extension("4"));
        // A new listing is taken before the refused rule runs, and the check at the end shows it
        // does not replace the order.
        take_folder_listing(store, "/batch", c.listing);
        ScriptedUi fresh;
        // "spot_1.csv" with count 3 reads "t_1". "ab0012.xl" skips "2.xl" and reads "b001".
        // "ab.csv" has no character 9. None of these is a number.
        EXPECT_FALSE(Re_Order(store, fresh, c.panel));
        EXPECT_EQ(fresh.message_texts(),
                  std::vector<std::string>{"No data file of this folder holds a number at the place of its serial "
                                           "number: " + std::string(c.place) +
                                           " of the name. Set where the serial number stands under \"Parameters "
                                           "determining the position of serial number of analyses in the file "
                                           "names\" and press \"Re-order file list according to these "
                                           "parameters\" again, please."});
        EXPECT_EQ(processing_order(), (Names{"run_0001.csv", "run_0002.csv"}));
    }
}

TEST_F(Ordering, UnusableCountsOrStartsAreRefused) {
    struct Case {
        SerialPanel panel;
        const char* message;
    };
    // Counts of zero, below zero, fractional, empty or non-numeric are refused. Option 1 also
    // refuses a start of zero or one that is not a number.
    const Case cases[] = {
        {before_extension("0"), kSerialCountRefused},
        {before_extension("x"), kSerialCountRefused},
        {before_extension("2.5"), kSerialCountRefused},
        {before_extension(""), kSerialCountRefused},
        {before_extension("-3"), kSerialCountRefused},
        {{1, "3", "0", ""}, kSerialStartRefused},
        {{1, "3", "p", ""}, kSerialStartRefused},
    };
    // The order each refused panel must leave unchanged.
    order({"run_0002.csv", "run_0001.csv"}, before_extension("4"));
    for (const Case& c : cases) {
        ScriptedUi fresh;
        EXPECT_FALSE(Re_Order(store, fresh, c.panel));
        EXPECT_EQ(fresh.message_texts(), std::vector<std::string>{c.message});
        EXPECT_EQ(processing_order(), (Names{"run_0001.csv", "run_0002.csv"}));  // the former order stands
        // Taking the parameters alone refuses the same panels, so nothing is stored from them.
        EXPECT_FALSE(Take_Serial_Parameters(store, fresh, c.panel));
    }
    // A start that rule 0 or 2 does not use is not checked.
    EXPECT_TRUE(Re_Order(store, ui, {2, "4", "p", ""}));
}

TEST_F(Ordering, ADeletedFileStaysOutOfEveryLaterOrdering) {
    // Ten names, seven with a serial; row 2 of the order is deleted.
    const Names listing = {"a_0005.csv", "b_0002.csv", "notes.doc", "c_0009.csv", "d_0001.csv",
                           "e_0007.csv", "f_00x3.csv", "g_0003.csv", "h.csv",     "i_0004.csv"};
    EXPECT_EQ(order(listing, before_extension("4")).size(), 7u);
    Delete_Listed_Row(store, 2);
    const Names after_delete = {"d_0001.csv", "g_0003.csv", "i_0004.csv", "a_0005.csv", "e_0007.csv", "c_0009.csv"};
    EXPECT_EQ(processing_order(), after_delete);
    // Re_Order is run twice to show that the deletion holds over repeated orderings of the same
    // listing.
    for (int again = 0; again < 2; ++again) {
        ASSERT_TRUE(Re_Order(store, ui, before_extension("4")));
        EXPECT_EQ(processing_order(), after_delete);
    }
    // A new listing forgets the deletion.
    EXPECT_EQ(order(listing, before_extension("4")).size(), 7u);
}

TEST_F(Ordering, ParametersAreTakenFromAUsablePanel) {
    // The count " 3" is taken despite its leading blank, and option 1 stores start 5.
    ASSERT_TRUE(Take_Serial_Parameters(store, ui, {1, " 3", "5", ""}));
    EXPECT_EQ(store.setSerialNo1, Value(1));
    EXPECT_EQ(store.setSerialNo2, Value(3));
    EXPECT_EQ(store.setSerialNo3, Value(5));
    // Option 2 ignores the start, so the unreadable "abc" is stored as 0 rather than refused.
    ASSERT_TRUE(Take_Serial_Parameters(store, ui, {2, "4", "abc", ""}));
    EXPECT_EQ(store.setSerialNo3, Value(0));

    // The option the panel checks for a stored rule.
    EXPECT_EQ(serial_option(Value()), 0);
    EXPECT_EQ(serial_option(Value(1)), 1);
    EXPECT_EQ(serial_option(Value(2)), 2);
    EXPECT_EQ(serial_option(Value(7)), 2);
    EXPECT_EQ(serial_option(Value(-1)), 2);
}

}  // namespace
}  // namespace tarvik
