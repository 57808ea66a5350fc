/*
 * Tests the reference-standard records held in the DataStore after the start kit's U-Pb defaults
 * load. It covers the check each value box must pass and the round trip of a record through its
 * texts. It also covers adding a standard in the next slot with its 30-slot cap, and the preferred
 * position read from setPrefSTD.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/files/settings_file.h"
#include "core/settings/reference_standards.h"
#include "core/store/data_store.h"
#include "forms/scripted_ui.h"

namespace tarvik {
namespace {

class ReferenceStandards : public ::testing::Test {
protected:
    ReferenceStandards() {
        ScriptedUi ui;
        Load_Defaults_UP(*store, ui, std::string(TARVIK_STARTKIT_DIR) + "/Tarvik-default-UPb.def");
    }
    std::unique_ptr<DataStore> store = std::make_unique<DataStore>();
};

// A box passes with a number of 0 or more; blank only where the record
// holds no value, since a value held cannot be emptied.
TEST_F(ReferenceStandards, BoxesPassWithANumberOfZeroOrMoreAndBlankOnlyWhereNothingIsHeld) {
    const Value held(0.097663), none;
    // Surrounding spaces and an exponent are accepted; a negative number, letters, a comma,
    // trailing letters or a lone minus are refused.
    for (const char* passes : {"0", "0.5", " 12 ", "1E-05"}) {
        EXPECT_TRUE(standard_box_accepted(passes, held)) << passes;
        EXPECT_TRUE(standard_box_accepted(passes, none)) << passes;
    }
    for (const char* refused : {"-0.1", "a", "1,5", "137.88x", "-"}) {
        EXPECT_FALSE(standard_box_accepted(refused, held)) << refused;
        EXPECT_FALSE(standard_box_accepted(refused, none)) << refused;
    }
    for (const char* blank : {"", "  "}) {
        EXPECT_FALSE(standard_box_accepted(blank, held)) << "\"" << blank << "\"";
        EXPECT_TRUE(standard_box_accepted(blank, none)) << "\"" << blank << "\"";
    }
}

TEST_F(ReferenceStandards, ARecordShownAndStoredUnchangedKeepsItsEmptyValues) {
    const auto before = std::make_unique<Settings>(*store);
    // Standards 1 to 4 are the kit's; turning each into texts and storing them back changes no
    // setting, so an empty value shows blank and is stored as empty again.
    for (int k = 1; k <= 4; ++k) store_standard_record(*store, k, standard_record_texts(*store, k));
    EXPECT_TRUE(*before == static_cast<const Settings&>(*store));
    EXPECT_TRUE(store->setStd_U[2].is_empty());  // GJ-1 has no U content in the kit

    StandardRecordTexts texts = standard_record_texts(*store, 3);
    EXPECT_EQ(texts.abbr, "PLE");
    EXPECT_EQ(texts.values[0], "465");
    EXPECT_EQ(texts.values[3], "0.053689");
    // values[3] is stored as setStd_68 and errors[7] as setStdEr_Age; 0.5x is stored as its
    // leading number 0.5, and the name, not among the texts, stays.
    texts.values[3] = "0";
    texts.errors[7] = "0.5x";
    texts.abbr = "";
    store_standard_record(*store, 3, texts);
    EXPECT_EQ(store->setStd_68[3], Value(0.0));
    EXPECT_EQ(store->setStdEr_Age[3], Value(0.5));
    EXPECT_EQ(store->setStd_Abbr[3], Value(""));
    EXPECT_EQ(store->setStd_Name[3], Value("Plesovice"));
}

TEST_F(ReferenceStandards, ANewStandardTakesTheNextSlotWithOnes) {
    // An empty name adds nothing and gives no message.
    AddedStandard added = add_standard(*store, "");
    EXPECT_FALSE(added.added);
    EXPECT_TRUE(added.refusal.empty());
    EXPECT_EQ(standard_count(*store), 4);

    added = add_standard(*store, "Mud Tank");
    ASSERT_TRUE(added.added);
    EXPECT_EQ(store->setNumSTD, Value(5));
    EXPECT_EQ(store->setStd_Name[5], Value("Mud Tank"));
    const StandardRecordTexts texts = standard_record_texts(*store, 5);
    // A new record shows a placeholder abbreviation and 1 in each of its eight values and eight
    // errors.
    EXPECT_EQ(texts.abbr, "type here");
    for (std::size_t f = 0; f < 8; ++f) {
        EXPECT_EQ(texts.values[f], "1");
        EXPECT_EQ(texts.errors[f], "1");
    }
}

TEST_F(ReferenceStandards, NamesThatCannotBeFoundOrStoredAndAThirtyFirstAreRefused) {
    // Temora-2, a name with a double quote and names with a line break are refused with a message,
    // and the count stays at the kit's four.
    for (const char* name : {"Temora-2", "say \"x\"", "two\rlines", "two\nlines"}) {
        SCOPED_TRACE(name);
        const AddedStandard added = add_standard(*store, name);
        EXPECT_FALSE(added.added);
        EXPECT_FALSE(added.refusal.empty());
        EXPECT_EQ(standard_count(*store), 4);
    }
    // Slots 5 to 30 fill; a 31st is refused and setNumSTD stays 30.
    for (int k = 5; k <= 30; ++k) ASSERT_TRUE(add_standard(*store, "S" + std::to_string(k)).added);
    const AddedStandard added = add_standard(*store, "S31");
    EXPECT_FALSE(added.added);
    EXPECT_EQ(added.refusal, "The table holds at most 30 standards.");
    EXPECT_EQ(store->setNumSTD, Value(30));
}

TEST_F(ReferenceStandards, ThePreferredPositionIsShownOnlyWhenTheListHasIt) {
    // The kit shows position 1. With four standards, setPrefSTD 4, a negative, an empty or a
    // fractional value shows nothing, and so does 0 once setNumSTD is 0.
    EXPECT_EQ(preferred_position(*store), 1);
    for (const Value& off : {Value(4), Value(-1), Value(), Value(1.5)}) {
        store->setPrefSTD = off;
        EXPECT_FALSE(preferred_position(*store)) << off.text();
    }
    store->setPrefSTD = Value(0);
    store->setNumSTD = Value(0);
    EXPECT_FALSE(preferred_position(*store));
}

}  // namespace
}  // namespace tarvik
