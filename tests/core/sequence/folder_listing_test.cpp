// The files of a batch folder and the marks a new list gives them.

#include "core/sequence/folder_listing.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/support/calc_fixture.h"
#include "core/support/temp_folder_test.h"
#include "forms/scripted_ui.h"

namespace tarvik {
namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

// Each test works in the folder folder_ from TempFolderTest; touch makes a file there, and ui
// records every message the listing shows, so tests can check what was reported.
class FolderListing : public testing::TempFolderTest {
protected:
    // The temporary ofstream is closed at the end of the statement, so the file exists, holding
    // "x", before the next line runs.
    void touch(const std::string& name) { std::ofstream(folder_ / name) << "x"; }
    ScriptedUi ui;
};

// What the expected list leaves out: the directory, the link to it, the link to nothing and the
// dot-file. The link to a regular file is kept, and so is notes.doc, so the extension is not
// filtered. The sort ignores case: a_01, A_03, B_01 and b_02 interleave. For Tie/tie, which differ
// only in case, the upper-case form comes first.
TEST_F(FolderListing, OrdinaryFilesSortedWithoutRegardToCase) {
    for (const char* name : {"b_02.csv", "A_03.csv", "a_01.csv", "B_01.csv", "tie.csv", "Tie.csv", "notes.doc",
                             ".hidden.csv"})
        touch(name);
    // A directory is left out even though its name ends in .csv.
    fs::create_directory(folder_ / "sub.csv");
    fs::create_symlink(folder_ / "a_01.csv", folder_ / "link.csv");
    fs::create_symlink(folder_ / "sub.csv", folder_ / "dirlink.csv");
    // The target "nothing" is never created, so this link is broken.
    fs::create_symlink(folder_ / "nothing", folder_ / "broken.csv");
    const std::optional<Names> names = list_ordinary_files(ui, folder_.string());
    ASSERT_TRUE(names);
    EXPECT_EQ(*names, (Names{"a_01.csv", "A_03.csv", "B_01.csv", "b_02.csv", "link.csv", "notes.doc", "Tie.csv",
                             "tie.csv"}));
    // Leaving out folders, hidden files and links that do not reach a regular file raises no
    // message.
    EXPECT_TRUE(ui.messages().empty());
}

// Names holding a double quote, a backslash or a line break are dropped from the list; the
// remaining good name is still listed.
TEST_F(FolderListing, NamesAMasterFileCannotHoldAreLeftOutAndNamed) {
    // A backslash would be stored, then refused by the batch as no plain file name.
    for (const char* name : {"good.csv", "say \"hi\".csv", "two\nlines.csv", "run\\0007.csv"}) touch(name);
    const std::optional<Names> names = list_ordinary_files(ui, folder_.string());
    ASSERT_TRUE(names);
    EXPECT_EQ(*names, Names{"good.csv"});
    // All refused names go into one message, not one message per name.
    ASSERT_EQ(ui.messages().size(), 1u);
    const std::string& text = ui.messages()[0].request.text;
    EXPECT_TRUE(text.starts_with("These files cannot be part of a master file, since their names hold a double "
                                 "quote, a backslash or a line break:"));
    // In the message text, each refused name follows a carriage return.
    EXPECT_NE(text.find("\rsay \"hi\".csv"), std::string::npos);
    EXPECT_NE(text.find("\rtwo\nlines.csv"), std::string::npos);
    EXPECT_NE(text.find("\rrun\\0007.csv"), std::string::npos);
}

// The limit is inclusive: 1001 files are refused with their count in the message, while exactly
// 1000 are listed.
TEST_F(FolderListing, AFolderTooLargeOrUnreadableIsRefused) {
    // i runs from 0 to 1000 inclusive, which makes 1001 files.
    for (int i = 0; i <= 1000; ++i) touch("f" + std::to_string(i) + ".csv");
    EXPECT_FALSE(list_ordinary_files(ui, folder_.string()));
    EXPECT_EQ(ui.message_texts(), Names{"The folder " + folder_.string() +
                                        " holds 1001 files; a batch folder can hold at most 1000."});
    fs::remove(folder_ / "f0.csv");
    EXPECT_EQ(list_ordinary_files(ui, folder_.string())->size(), 1000u);

    // A new ScriptedUi, so the count below covers only the missing folder's message.
    ScriptedUi fresh;
    EXPECT_FALSE(list_ordinary_files(fresh, (folder_ / "missing").string()));
    EXPECT_EQ(fresh.messages().size(), 1u);
}

// Slots are 1-based: the first name goes to index 1. A shorter second listing must clear the slots
// above its count, together with their deleted flags.
TEST_F(FolderListing, ANewListingReplacesTheFormerOne) {
    auto store = testing::new_store();
    take_folder_listing(*store, "/batch", {"a.csv", "b.csv", "c.csv"});
    // This marks a slot that lies beyond the later, one-name listing.
    store->Seq_Dir_Deleted[2] = true;
    take_folder_listing(*store, "/batch", {"x.csv"});
    EXPECT_EQ(store->Num_Dir_Files, 1);
    EXPECT_EQ(store->Seq_Dir_Files[1], "x.csv");
    EXPECT_EQ(store->Seq_Dir_Files[2], "");
    EXPECT_FALSE(store->Seq_Dir_Deleted[2]);
}

// The match is case-sensitive and may sit anywhere except at the very end of the name. That is why
// "STD" alone fails, and why an empty abbreviation matches "a.csv" but not an empty name, where
// position 0 is already the end.
TEST(Abbreviation, IsFoundAnywhereButAtTheEndOfTheName) {
    struct Case {
        const char* name;
        const char* abbreviation;
        bool found;
    };
    const Case cases[] = {
        {"a_STD_01.csv", "STD", true},      {"a_std_01.csv", "STD", false},
        {"STD_01.csv", "STD", true},        {"run_01STD", "STD", false},  // ends the name
        {"run_01STDx", "STD", true},        {"a.csv", "", true},
        {"", "", false},                    {"STD", "STD", false},
        {"agilent_cps_2015_Plesovice_spot9.csv", "PLE", false},
        {"agilent_cps_2015_GJ1_spot9.csv", "GJ1", true},
    };
    // Streaming the name labels the failing case.
    for (const Case& c : cases) EXPECT_EQ(holds_abbreviation(c.name, c.abbreviation), c.found) << c.name;
}

// "STD_91500_01.csv" holds both "91500" (standard 2) and "915" (standard 3). The later one,
// Ninety, is the one given. The type "Std" comes from holding setSTDabbr. "zr_GJ1_02.csv" lacks
// "STD", so its type stays empty while its standard is still set.
TEST(ListedFileMarks, StandardsByTheirAbbreviationsTheLastOneWinning) {
    auto store = testing::new_store();
    store->setSTDabbr = Value("STD");
    store->setNumSTD = 3;
    // Index 0 is never read; the loop fills entries 1 to 3, matching setNumSTD.
    const char* names[] = {"", "91500", "GJ-1", "Ninety"};
    const char* abbreviations[] = {"", "91500", "GJ1", "915"};
    for (int k = 1; k <= 3; ++k) {
        store->setStd_Name[static_cast<std::size_t>(k)] = Value(names[k]);
        store->setStd_Abbr[static_cast<std::size_t>(k)] = Value(abbreviations[k]);
    }
    const ListedFileMarks std_91500 = mark_listed_file(*store, "STD_91500_01.csv");
    EXPECT_EQ(std_91500.type, "Std");
    EXPECT_EQ(std_91500.standard, "Ninety");
    const ListedFileMarks gj1 = mark_listed_file(*store, "zr_GJ1_02.csv");
    EXPECT_EQ(gj1.type, "");
    EXPECT_EQ(gj1.standard, "GJ-1");
}

}  // namespace
}  // namespace tarvik
