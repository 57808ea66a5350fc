/*
 * Checks the nine import-layout texts, an isotope line, a data line and a first column for each of
 * CSV, TXT and XL. import_refusal answers with nothing, the number refusal or the order refusal.
 * take_import_layout stores the floor of each number in the DataStore.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/settings/import_layout.h"
#include "core/store/data_store.h"

namespace tarvik {
namespace {

// The same three numbers for CSV, TXT and XL, except where `changes` says.
ImportTexts layout(const char* iso, const char* dat, const char* first) {
    // Indices 0 to 2 are CSV, 3 to 5 TXT and 6 to 8 XL, each in the order isotope line, data line,
    // first column; the store test below reads index 0 as setCSVisoLINE and index 5 as
    // setTXTfirstCOL.
    return {iso, dat, first, iso, dat, first, iso, dat, first};
}

TEST(ImportLayout, TheTestsRunOnTheFloorsInOrder) {
    struct Case {
        const char* what;
        ImportTexts texts;
        std::optional<std::string> refusal;
    };
    ImportTexts txt_equal = layout("2", "6", "3");
    txt_equal[3] = "6";
    ImportTexts txt_floors_equal = layout("2", "6", "3");
    // 2.5 and 2.7 both floor to 2, so the TXT lines compare equal and the order refusal follows,
    // as for txt_equal.
    txt_floors_equal[3] = "2.5";
    txt_floors_equal[4] = "2.7";
    ImportTexts letters_in_data = layout("2", "6", "3");
    // Letters in the XL data line give the order refusal, while letters in the XL first column
    // give the number refusal.
    letters_in_data[7] = "abc";
    ImportTexts letters_in_first = layout("2", "6", "3");
    letters_in_first[8] = "abc";
    const std::vector<Case> cases = {
        {"the example picture", layout("2", "6", "3"), std::nullopt},
        {"2.7 passes", layout("2.7", "6", "3"), std::nullopt},
        {"equal lines", txt_equal, kImportOrderRefusal},
        {"2.5 over 2.7", txt_floors_equal, kImportOrderRefusal},
        {"isotope line 0.5", layout("0.5", "6", "3"), kImportNumberRefusal},
        {"isotope line -1", layout("-1", "6", "3"), kImportNumberRefusal},
        {"first column 0.5", layout("2", "6", "0.5"), kImportNumberRefusal},
        {"letters in a data line", letters_in_data, kImportOrderRefusal},
        {"letters in a first column", letters_in_first, kImportNumberRefusal},
        {"a decimal comma", layout("2", "6", "3,0"), kImportNumberRefusal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(import_refusal(c.texts), c.refusal);
    }
}

TEST(ImportLayout, TheFloorsAreStoredInBoxOrder) {
    auto store = std::make_unique<DataStore>();
    ImportTexts texts = layout("2.7", "6", "3");
    // The TXT first column floors 4.99 to 4, while XL keeps its 3.
    texts[5] = "4.99";
    take_import_layout(*store, texts);
    EXPECT_EQ(store->setCSVisoLINE, Value(2.0));
    EXPECT_EQ(store->setCSVdatLINE, Value(6.0));
    EXPECT_EQ(store->setTXTfirstCOL, Value(4.0));
    EXPECT_EQ(store->setXLfirstCOL, Value(3.0));
    EXPECT_TRUE(store->setXXXXXisoLINE.is_empty());
}

}  // namespace
}  // namespace tarvik
