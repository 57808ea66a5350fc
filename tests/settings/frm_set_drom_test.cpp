// The DROM defaults dialog: the U-Pb defaults it edits, the preferred
// analytes and ratios it shows against the loaded data, and the ratio
// member it clears at once.

#include <memory>
#include <string>

#include "settings/frm_set_drom.h"
#include "settings/frm_set_up.h"
#include "settings/isotope_boxes.h"
#include "settings/settings_fixture.h"

namespace tarvik {
namespace {

// Each test starts in mode 3, the mode whose defaults button opens this dialog.
class SetDROM : public testing::SettingsDialogTest {
protected:
    SetDROM() { start_with_defaults(3); }

    frm_Set_DROM& open() {
        windows.open_defaults_of_mode();
        settle();
        return forms.get<frm_Set_DROM>();
    }
};

TEST_F(SetDROM, WithoutDataEveryListHoldsTheBlankItemAndTheRatioBoxesAreGrey) {
    frm_Set_DROM& w = open();
    EXPECT_EQ(w.caption(), "Defaults for Tarv_DROM data reduction");
    // With no data loaded, each of the 15 preferred-analyte lists holds only its blank item, while
    // the boxes still show the stored names and stay grey because none of them is found in the
    // data.
    for (int k = 1; k <= 15; ++k) EXPECT_EQ(w.comboPref(k).list_count(), 1) << k;
    EXPECT_EQ(w.comboPref(1).text(), "ThO248");
    EXPECT_EQ(w.comboPref(12).text(), "U235");
    EXPECT_EQ(w.comboPref(13).text(), "");
    EXPECT_EQ(w.comboPref(1).back_colour(), kUnknownIsotopeGrey);
    w.comboRatio.for_each([](int i, ComboBox& box) {
        EXPECT_EQ(box.list_count(), 1) << i;
        EXPECT_EQ(box.back_colour(), kUnknownIsotopeGrey) << i;
    });
    EXPECT_EQ(w.comboRatio(0).text(), "Th232");
    // Ratio box 10 and ratio tick 6 are hidden in this dialog.
    EXPECT_FALSE(w.comboRatio(10).visible());
    EXPECT_FALSE(w.chkRatio(6).visible());
    // Both diagrams are offered without a U235 column.
    EXPECT_EQ(w.comboBzzPlot.list_count(), 2);
    EXPECT_TRUE(w.optConcordia(0).enabled());
}

TEST_F(SetDROM, ANameOfTheDataTurnsItsBoxWhiteLetterCaseCounting) {
    store->ratioName[2] = Value("la139");
    // Five loaded names give each preferred list 6 items: the blank one plus the five names.
    load_data({"ThO248", "UO254", "Th232", "U238", "La139"});
    frm_Set_DROM& w = open();
    EXPECT_EQ(w.comboPref(1).list_count(), 6);
    EXPECT_EQ(w.comboPref(1).back_colour(), kKnownIsotopeWhite);
    EXPECT_EQ(w.comboRatio(0).back_colour(), kKnownIsotopeWhite);   // Th232
    // "la139" is not matched to the loaded "La139", so its box stays grey; Yb172 is not in the
    // data at all.
    EXPECT_EQ(w.comboRatio(2).back_colour(), kUnknownIsotopeGrey);  // la139
    EXPECT_EQ(w.comboRatio(3).back_colour(), kUnknownIsotopeGrey);  // Yb172
}

TEST_F(SetDROM, BlankingARatioBoxClearsItsMemberAtOnce) {
    load_data({"Zr90", "Hf178", "La139", "Yb172"});
    store->Ratio_Pos[3] = 4;
    store->Ratio_Pos[2] = 3;
    frm_Set_DROM& w = open();
    // Picking a name whitens the box but leaves Ratio_Pos[3] at 4; only the blank item at index 0
    // clears it, and it does so at once, so the dialog's Cancel below cannot bring it back.
    w.comboRatio(3).set_list_index(1);
    EXPECT_EQ(w.comboRatio(3).back_colour(), kKnownIsotopeWhite);
    EXPECT_EQ(store->Ratio_Pos[3], 4);
    w.comboRatio(3).set_list_index(0);
    EXPECT_EQ(w.comboRatio(3).back_colour(), kUnknownIsotopeGrey);
    EXPECT_EQ(store->Ratio_Pos[3], 0);
    w.cmdCancel.click();
    settle();
    EXPECT_EQ(store->Ratio_Pos[3], 0);
    EXPECT_EQ(store->Ratio_Pos[2], 3);  // pair 2 has lost its second member
    // The member's name stays stored even though its position has been cleared.
    EXPECT_EQ(store->ratioName[3], Value("Yb172"));
}

TEST_F(SetDROM, ApplyTakesTheSharedDefaultsAndSetsTheRejectionToTheUser) {
    store->setRej_Man = Value(1);
    store->Hg8_4 = Value(2.5);
    // The defaults file text from before the dialog, compared again after Apply once the rejection
    // flag is set back.
    const std::string before = default_file_text(*store);
    frm_Set_DROM& w = open();
    w.comboPref(2).set_list_index(0);
    w.comboRatio(0).set_text("U238");
    w.cmdApply.click();
    settle();
    EXPECT_FALSE(forms.is_loaded<frm_Set_DROM>());
    // Apply sets the rejection to 0 whatever it was before.
    EXPECT_EQ(store->setRej_Man, Value(0));
    EXPECT_EQ(store->Hg8_4, Value(2.5));
    EXPECT_EQ(store->UU8_5, Value(137.818));
    // Neither the blanked preferred box nor the ratio name typed outside the list reaches the
    // store: ratioName[0] and Interf_Name[2] keep their values.
    EXPECT_EQ(store->ratioName[0], Value("Th232"));
    EXPECT_EQ(store->Interf_Name[2], "UO254");
    store->setRej_Man = Value(1);
    // With setRej_Man put back to 1, the file text equals the earlier one, so the rejection was
    // the only default that Apply changed.
    EXPECT_EQ(default_file_text(*store), before);

    // Save As writes the defaults the dialog does not show, as held.
    const std::string path = (folder_ / "data" / "drom.def").string();
    ui.queue_path(path);
    // Apply closed the dialog, so it is opened again for Save As.
    open().cmdSaveAs.click();
    settle();
    auto read = std::make_unique<DataStore>();
    ASSERT_TRUE(Load_Defaults_UP(*read, ui, path));
    EXPECT_EQ(default_file_text(*read), default_file_text(*store));
    EXPECT_EQ(read->Hg8_4, Value(2.5));
    // Save As makes the saved file the store's settings file name.
    EXPECT_EQ(store->Settings_File, "drom.def");
}

TEST_F(SetDROM, TheDefaultsButtonOpensTheDialogOfTheMode) {
    // Method 1 opens frm_SetUP, method 3 opens this dialog and method 0 opens neither; whichever
    // one opened is cancelled, so the next pass starts with none loaded.
    for (int method : {0, 1, 3}) {
        SCOPED_TRACE(method);
        store->Method = method;
        windows.open_defaults_of_mode();
        settle();
        EXPECT_EQ(forms.is_loaded<frm_SetUP>(), method == 1);
        EXPECT_EQ(forms.is_loaded<frm_Set_DROM>(), method == 3);
        if (forms.is_loaded<frm_SetUP>()) forms.get<frm_SetUP>().cmdCancel.click();
        if (forms.is_loaded<frm_Set_DROM>()) forms.get<frm_Set_DROM>().cmdCancel.click();
        settle();
    }
}

}  // namespace
}  // namespace tarvik
