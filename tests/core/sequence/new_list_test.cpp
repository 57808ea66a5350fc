// The new list of the file list: its marks through deletions and choices,
// its grid cells, and the new master file written from it.

#include "core/sequence/new_list.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/base/file_io.h"
#include "core/sequence/folder_listing.h"
#include "core/sequence/serial_order.h"
#include "core/support/batch_fixture.h"
#include "core/support/calc_fixture.h"
#include "core/support/temp_folder_test.h"
#include "forms/scripted_ui.h"

namespace tarvik {
namespace {

namespace fs = std::filesystem;
using testing::ListedRow;

// The grid of the file list as it shows the list.
class ShownGrid : public MasterListGrid {
public:
    // Gives Save_New_List the same cells new_list_cell returns, so the saved file holds exactly
    // what the grid shows.
    explicit ShownGrid(const DataStore& store) : store_(store) {}
    std::string cell_text(int row, int column) const override { return new_list_cell(store_, row, column); }

private:
    // This is a reference, so the store must outlive the grid, and later changes to the store show
    // up in the cells.
    const DataStore& store_;
};

// Standard names are matched through their abbreviations "915" and "Ple"; "STD" marks a name as a
// standard's.
class NewList : public testing::TempFolderTest {
protected:
    NewList() {
        store.setSTDabbr = Value("STD");
        store.setNumSTD = 2;
        store.setStd_Name[1] = Value("91500");
        store.setStd_Abbr[1] = Value("915");
        store.setStd_Name[2] = Value("Plesovice");
        store.setStd_Abbr[2] = Value("Ple");
    }

    // Five exports, two of them standards by their names, ordered by the
    // four characters before the extension.
    void order_five() {
        // The five names are given in this order; the tests then check the list that Re_Order
        // builds from them.
        take_folder_listing(store, folder_.string(),
                            {"STD_915_0001.csv", "zr_a_0002.csv", "zr_b_0003.csv", "STD_Ple_0004.csv",
                             "zr_c_0005.csv"});
        ASSERT_TRUE(Re_Order(store, ui, {2, "4", "7", ""}));
    }

    // Reads the list back through the grid: column 0 is the name, 2 the type and 3 the standard.
    // Column 1 must hold the 1-based row number.
    std::vector<ListedRow> shown_rows() const {
        std::vector<ListedRow> rows;
        for (int row = 1; row <= store.Num_Files; ++row) {
            EXPECT_EQ(new_list_cell(store, row, 1), std::to_string(row));
            rows.push_back({new_list_cell(store, row, 0), new_list_cell(store, row, 2), new_list_cell(store, row, 3)});
        }
        return rows;
    }

    std::unique_ptr<DataStore> store_ = testing::new_store();
    DataStore& store = *store_;
    ScriptedUi ui;
};

// Names holding "STD" become type Std, with the standard whose abbreviation they hold; the other
// names stay unmarked.
TEST_F(NewList, AnOrderingMarksTheRowsByTheirNames) {
    order_five();
    EXPECT_EQ(shown_rows(), (std::vector<ListedRow>{{"STD_915_0001.csv", "Std", "91500"},
                                                    {"zr_a_0002.csv", "", ""},
                                                    {"zr_b_0003.csv", "", ""},
                                                    {"STD_Ple_0004.csv", "Std", "Plesovice"},
                                                    {"zr_c_0005.csv", "", ""}}));
}

// Deselecting row 4 succeeds because it had a type. Choosing 91500 on row 3 marks a sample as that
// standard. Deleting row 2 then moves each later row up by one, with the marks the user gave it.
TEST_F(NewList, TheUsersMarksOutliveADeletion) {
    order_five();
    EXPECT_TRUE(Deselect_Listed_Standard(store, 4));
    EXPECT_FALSE(Deselect_Listed_Standard(store, 2));  // an empty type stays empty
    Choose_Listed_Standard(store, 3, "91500");
    Delete_Listed_Row(store, 2);
    EXPECT_EQ(store.List_Mode, 0);
    EXPECT_EQ(shown_rows(), (std::vector<ListedRow>{{"STD_915_0001.csv", "Std", "91500"},
                                                    {"zr_b_0003.csv", "Std", "91500"},
                                                    {"STD_Ple_0004.csv", "", ""},
                                                    {"zr_c_0005.csv", "", ""}}));
    // The slot left free by the shift shows an empty name.
    EXPECT_EQ(new_list_cell(store, 5, 0), "");

    // Deleting row 4 leaves three rows and clears slot 4's name and type.
    Delete_Listed_Row(store, 4);
    Delete_Listed_Row(store, 9);  // beyond the list: nothing
    EXPECT_EQ(store.Num_Files, 3);
    EXPECT_EQ(store.Seq_Files[4], "");
    EXPECT_EQ(store.Seq_Type[4], "");
}

// Row 0 holds the titles; column 63 is the last title, so column 64 is empty. Column 4 of a file
// row and any row past the fifth file are also empty.
TEST_F(NewList, TheGridHoldsTheTitlesAndFourColumnsOfEachFile) {
    order_five();
    EXPECT_EQ(new_list_cell(store, 0, 0), "");
    EXPECT_EQ(new_list_cell(store, 0, 1), "No.");
    EXPECT_EQ(new_list_cell(store, 0, 63), "BLe Hgused");
    EXPECT_EQ(new_list_cell(store, 0, 64), "");
    EXPECT_EQ(new_list_cell(store, 1, 4), "");
    EXPECT_EQ(new_list_cell(store, 6, 1), "");
}

// Count_Listed_Standards needs at least two rows of type Std. With row 4 deselected only row 1
// remains, so it is refused; choosing Plesovice again gives two.
TEST_F(NewList, SavingNeedsTwoStandardsAndTheListedFolder) {
    order_five();
    Deselect_Listed_Standard(store, 4);
    EXPECT_FALSE(Count_Listed_Standards(store, ui));
    EXPECT_EQ(ui.message_texts(), std::vector<std::string>{kTooFewStandards});
    Choose_Listed_Standard(store, 4, "Plesovice");
    ASSERT_TRUE(Count_Listed_Standards(store, ui));
    EXPECT_EQ(store.Num_Std, 2);

    const ShownGrid grid(store);
    store.Master_File = "before";
    // Saving into a folder other than the listed one is refused with one message: nothing is
    // written, and Master_File keeps its former value.
    const testing::TempFolder elsewhere;
    ScriptedUi outside;
    EXPECT_FALSE(Save_New_List(store, outside, (elsewhere.path() / "0-x.msf").string(), grid));
    EXPECT_EQ(outside.messages().size(), 1u);
    EXPECT_TRUE(fs::is_empty(elsewhere.path()));
    EXPECT_EQ(store.Master_File, "before");

    store.List_Mode = 1;  // left by the U-Pb window's store
    // The proposed name lies inside folder_, the folder of the listing.
    const std::string proposed = proposed_master_file(folder_.string());
    ASSERT_TRUE(Save_New_List(store, ui, proposed, grid));
    EXPECT_EQ(store.Master_File, proposed);
    // The file holds the same text the fixture's writer makes from the rows the grid shows.
    EXPECT_EQ(read_file(proposed), testing::new_master_file_text(shown_rows()));
    // The head's first group, 0005, matches the five listed files.
    EXPECT_EQ(read_file(proposed)->substr(0, 21), "\"0005/0000/0002/0000\"");

    // A second save to the same name is refused and keeps the former name.
    store.Master_File = "before";
    ScriptedUi again;
    EXPECT_FALSE(Save_New_List(store, again, proposed, grid));
    EXPECT_EQ(again.message_texts(), std::vector<std::string>{kMasterOverwriteRefused});
    EXPECT_EQ(store.Master_File, "before");
}

// The proposed name is "0-" plus the folder's last name plus ".msf", placed inside that folder. A
// trailing slash gives the same name.
TEST(NewListFolder, ProposedNameAndAMasterFileAlreadyThere) {
    EXPECT_EQ(proposed_master_file("/lab/Run7"), "/lab/Run7/0-Run7.msf");
    EXPECT_EQ(proposed_master_file("/lab/Run7/"), "/lab/Run7/0-Run7.msf");

    auto store = testing::new_store();
    std::vector<std::string> names(100, "a.csv");
    take_folder_listing(*store, "/lab", names);
    EXPECT_FALSE(listing_holds_master_file(*store));
    // The upper-case extension is still recognised as a master file.
    names[99] = "0-Run7.MSF";
    take_folder_listing(*store, "/lab", names);
    EXPECT_TRUE(listing_holds_master_file(*store));
    names[99] = "a.csv";
    // Only the first hundred names are searched, so the 101st is not found.
    names.push_back("0-Run7.msf");  // beyond the first hundred
    take_folder_listing(*store, "/lab", names);
    EXPECT_FALSE(listing_holds_master_file(*store));
}

}  // namespace
}  // namespace tarvik
