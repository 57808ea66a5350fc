// The internal-standard settings dialog: what it takes back, where it
// returns to, its dependent controls and its refusals.

#include <memory>
#include <string>

#include "core/calc/reference_matching.h"
#include "settings/frm_set_is.h"
#include "settings/settings_fixture.h"
#include "timesel/frm2_time.h"

namespace tarvik {
namespace {

// Fixture for the internal-standard dialog opened from step one; dialog_open() tells whether the
// form is still loaded after a button is pressed.
class SetIS : public testing::SettingsDialogTest {
protected:
    frm_SetIS& open() {
        windows.open_internal_standards_from_step1();
        settle();
        return forms.get<frm_SetIS>();
    }
    bool dialog_open() const { return forms.is_loaded<frm_SetIS>(); }
};

TEST_F(SetIS, ApplyWithoutChangesChangesNothingAndSaveAsWritesTheStore) {
    start_with_settings();
    const auto expected = std::make_unique<Settings>(*store);
    // Keeps only the internal-standard slots of the store, which the settings file text alone does
    // not cover.
    const IntStdSlots working = *store;
    // These working values lie outside the compared file text, so each one is checked on its own
    // after Apply.
    const int blank = store->Blank_From_Data, dwell = store->Dwell_From_File;
    const bool linear = store->Lin_Scale;

    frm_SetIS& w = open();
    // The caption ends with the name of the settings file in use.
    EXPECT_EQ(w.caption(), "Settings for LA-ICP-MS calculations using internal standard.   FILE: Tarvik-default-h.set");
    EXPECT_TRUE(w.optShowMiMa.value());  // the kit's one outlier option
    w.cmdApply.click();
    settle();
    EXPECT_FALSE(dialog_open());
    EXPECT_EQ(setting_file_text(*store), setting_file_text(*expected));
    EXPECT_EQ(store->IS_Name2, working.IS_Name2);
    EXPECT_EQ(store->IS_Conc3, working.IS_Conc3);
    EXPECT_EQ(store->IS_Index1, working.IS_Index1);
    EXPECT_EQ(store->Blank_From_Data, blank);
    EXPECT_EQ(store->Dwell_From_File, dwell);
    EXPECT_EQ(store->Lin_Scale, linear);

    const std::string path = (folder_ / "data" / "same.set").string();
    ui.queue_path(path);
    // Apply closed the dialog, so Save As needs it opened again.
    open().cmdSaveAs.click();
    settle();
    EXPECT_EQ(ui.dialogs().back().filter, "Setting Files (*.set)|*.set|All Files (*.*)|*.*|");
    // Unlike in the DROM dialog, Save As here keeps the store's settings file name.
    EXPECT_EQ(store->Settings_File, "Tarvik-default-h.set");
    auto read = std::make_unique<DataStore>();
    ASSERT_TRUE(Load_Settings_IS(*read, ui, path));
    EXPECT_EQ(setting_file_text(*read), setting_file_text(*store));
}

TEST_F(SetIS, ApplyFromStepOneReturnsThereWithTheRowsOfTheNewCount) {
    frm1_Settings& step1 = start(0);
    // The height of step one's Frame2 with the single standard it starts with.
    const double one_row = step1.Frame2.height();
    frm_SetIS& w = open();
    w.opt2IS.set_value(true);
    w.cmdApply.click();
    settle();
    // Opened from step one, Apply returns there and leaves Return_Tag empty.
    EXPECT_EQ(forms.active_form(), &step1);
    EXPECT_EQ(store->Return_Tag, "");
    EXPECT_EQ(store->setISnum, Value(2));
    const double two_rows = step1.Frame2.height();
    EXPECT_NE(two_rows, one_row);
    // A step one shown anew lays out the same two rows, so the Frame2 height follows setISnum and
    // not the old window.
    EXPECT_EQ(show_new_step1().Frame2.height(), two_rows);
}

TEST_F(SetIS, CancelFromStepTwoCreatesTheStepTwoWindowAnewAndTheCloseBoxReturnsLikeCancel) {
    start_with_settings();
    forms.get<frm2_Time>().show();
    settle();
    // Opening from step two unloads the step-two window and marks the way back in Return_Tag;
    // Cancel then creates that window again, shows it and clears the tag.
    windows.open_internal_standards_from_step2();
    settle();
    EXPECT_FALSE(forms.is_loaded<frm2_Time>());
    EXPECT_EQ(store->Return_Tag, "back to time");
    forms.get<frm_SetIS>().cmdCancel.click();
    settle();
    ASSERT_TRUE(forms.is_loaded<frm2_Time>());
    EXPECT_TRUE(forms.get<frm2_Time>().visible());
    EXPECT_EQ(store->Return_Tag, "");

    frm1_Settings& step1 = show_new_step1();
    forms.get<frm2_Time>().unload();
    // Closing through the window frame returns to step one, just as Cancel does.
    open().window_widget()->close();
    settle();
    EXPECT_FALSE(dialog_open());
    EXPECT_EQ(forms.active_form(), &step1);
    EXPECT_EQ(store->Return_Tag, "");

    // With no window to return to, none is shown.
    forms.get<frm_SetIS>().cmdCancel.click();
    settle();
    EXPECT_FALSE(forms.is_loaded<frm2_Time>());
}

TEST_F(SetIS, TheBoundariesShowTheRangesAndAreCheckedOnLeavingAndOnApply) {
    // Two standards: the second boundary box is in use and the third is disabled.
    start_with_settings(2);
    frm_SetIS& w = open();
    EXPECT_EQ(w.txtMass2.text(), "85");
    // The labels show the range each standard covers: 84 is one below the second boundary of 85,
    // and 300 is the top while the third standard is off.
    EXPECT_EQ(w.lblMass1.caption(), "84");
    EXPECT_EQ(w.lblMass2.caption(), "300");
    EXPECT_FALSE(w.txtMass3.enabled());

    // The value 5 is refused on leaving the box, with a message, and the focus stays there.
    w.txtMass2.set_text("5");
    leave(w.txtMass2);
    EXPECT_EQ(messages(), std::vector<std::string>{"Give bigger value than 6 amu."});
    EXPECT_TRUE(has_focus(w.txtMass2));
    // A click on Apply leaves the box without a check of its own; Apply
    // repeats the check of a row in use.
    click_with_mouse(w.cmdApply);
    EXPECT_EQ(messages().size(), 2u);
    ASSERT_TRUE(dialog_open());
    EXPECT_TRUE(has_focus(w.txtMass2));

    // With three standards, 120 for both boundaries passes: the message count stays at 2, and the
    // second range now ends at 119, one below the third boundary.
    w.opt3IS.set_value(true);
    w.txtMass2.set_text("120");
    w.txtMass3.set_text("120");
    leave(w.txtMass2);
    leave(w.txtMass3);
    EXPECT_EQ(messages().size(), 2u);
    EXPECT_EQ(w.lblMass2.caption(), "119");
    // The third boundary must lie above the second, so 119 against 120 is refused.
    w.txtMass3.set_text("119");
    leave(w.txtMass3);
    EXPECT_EQ(messages().back(), "Give bigger value than 120 amu.");
    EXPECT_TRUE(has_focus(w.txtMass3));

    // Cancel runs no check.
    click_with_mouse(w.cmdCancel);
    settle();
    EXPECT_FALSE(dialog_open());
    EXPECT_EQ(messages().size(), 3u);
}

TEST_F(SetIS, ABoundaryAbove300RefusesTheTakeAndDropsTheSaveRequest) {
    start_with_settings();
    const std::string before = settings_now();
    frm_SetIS& w = open();
    // 301 is over the limit; the SD value typed along with it must not be taken either.
    w.txtMass3.set_text("301");
    w.txtSD.set_text("4");
    // Save As runs the same checks first, so the refusal keeps the dialog open and leaves
    // Save_Request unset.
    w.cmdSaveAs.click();
    ASSERT_TRUE(dialog_open());
    EXPECT_EQ(messages(), std::vector<std::string>{"Invalid value!\r\rSet the mass boundary for the third internal "
                                                   "standard less than 300 amu."});
    EXPECT_FALSE(store->Save_Request);
    EXPECT_EQ(settings_now(), before);

    // 300 itself is allowed, and Apply takes it without any file dialog.
    w.txtMass3.set_text("300");
    w.cmdApply.click();
    settle();
    EXPECT_FALSE(dialog_open());
    EXPECT_TRUE(ui.dialogs().empty());
    EXPECT_EQ(store->setMass3, Value(300.0));
}

TEST_F(SetIS, TwoStandardsFromMass85AreWhatReferenceMatchingAssigns) {
    start_with_settings();
    // The loaded order Mg24, Si29, Ca43, Sr88, Ba137 gives these names the data indices 1 to 5.
    load_data({"Mg24", "Si29", "Ca43", "Sr88", "Ba137"});
    frm_SetIS& w = open();
    w.opt2IS.set_value(true);
    choose(w.comboIso2, "Si29");
    w.txtISppm2.set_text("250000");
    w.txtMass2.set_text("85");
    w.cmdApply.click();
    settle();
    // The first standard stays Ca43 at index 3, and the second is Si29 at index 2.
    EXPECT_EQ(store->IS_Index1, 3);
    EXPECT_EQ(store->IS_Index2, 2);
    EXPECT_EQ(store->IS_Conc2, 250000.0);
    EXPECT_EQ(store->setIntSta2, Value("Si29"));
    // Matching splits by the boundary of 85: Mg24 lies below it and takes index 3 of standard 1,
    // while Sr88 and Ba137 lie above it and take index 2.
    Match_Ref_Files(*store, ui);
    EXPECT_EQ(store->Iso_IS[1], 3);  // Mg24: IS 1
    EXPECT_EQ(store->Iso_IS[4], 2);  // Sr88: IS 2
    EXPECT_EQ(store->Iso_IS[5], 2);
}

TEST_F(SetIS, AStandardInUseNeedsANameAndATypedNameOutsideTheDataIsNotTaken) {
    start_with_settings();
    load_data({"Ca43", "Sr88"});
    frm_SetIS& w = open();
    w.opt2IS.set_value(true);
    // A standard in use with an empty name is refused, and the dialog stays open.
    w.comboIso2.set_text("");
    w.cmdApply.click();
    EXPECT_EQ(messages(), std::vector<std::string>{"Give the name of internal standard 2, please."});
    ASSERT_TRUE(dialog_open());

    // A name that is not in the loaded data closes the dialog but is not taken, so the stored name
    // stays Si29.
    w.comboIso2.set_text("Sr99");
    w.cmdApply.click();
    settle();
    EXPECT_FALSE(dialog_open());
    EXPECT_EQ(store->IS_Name2, "Si29");
    EXPECT_EQ(store->setIntSta2, Value("Si29"));
}

TEST_F(SetIS, TheUniformDwellTimeIsCheckedWhileItIsChosen) {
    start_with_settings();
    frm_SetIS& w = open();
    EXPECT_TRUE(w.txtDWEtime.enabled());
    EXPECT_FALSE(w.txtDwePath.enabled());
    // 0 is refused only while the uniform dwell time is chosen, and the focus is put back on the
    // box.
    w.txtDWEtime.set_text("0");
    w.cmdApply.click();
    EXPECT_EQ(messages(), std::vector<std::string>{"Type a number above 0 into the dwell time box \"Uniform Dwell Time "
                                                   "of\", please."});
    EXPECT_TRUE(has_focus(w.txtDWEtime));
    // Choosing the dwell time from a file disables the box, so the same 0 then passes and is
    // stored as text, just as typed.
    w.optDWE(1).set_value(true);
    EXPECT_FALSE(w.txtDWEtime.enabled());
    w.cmdApply.click();
    settle();
    EXPECT_FALSE(dialog_open());
    EXPECT_EQ(store->setIS_Dwell, Value("0"));
    EXPECT_EQ(store->Dwell_From_File, 1);
    EXPECT_EQ(store->setDwellFromFile_IS, Value(1));
}

TEST_F(SetIS, EveryMouseUpOnTheDataOptionsAsksForAReload) {
    start_with_settings();
    frm_SetIS& w = open();
    ASSERT_TRUE(w.optCPSinData(1).value());
    // A mouse release on the option that is already chosen still brings the reload message.
    release_mouse_over(w.optCPSinData(1));
    EXPECT_EQ(messages(), std::vector<std::string>{"If you modify the setting here then re-load the data file, please."});
    w.optCPSinData(0).set_value(true);  // by keyboard: no message
    EXPECT_EQ(messages().size(), 1u);
    w.cmdApply.click();
    settle();
    // The option chosen by keyboard is taken on Apply.
    EXPECT_EQ(store->setCPS_IS, Value(0));
}

TEST_F(SetIS, TheRatioGroupFollowsTheResultPlotAndIsTakenAllTheSame) {
    start_with_settings();
    store->setRatBLK[2] = Value(1);
    store->setRatBLK[5] = Value(3);
    frm_SetIS& w = open();
    EXPECT_TRUE(w.optResultPlot(1).value());
    EXPECT_FALSE(w.fraRatios.enabled());
    // A setRatBLK[2] of 1 shows as the second blank tick set and the first one clear.
    EXPECT_EQ(w.chkBLK1(2).value(), 0);
    EXPECT_EQ(w.chkBLK2(2).value(), 1);
    // The ratio frame is enabled only for result plot 2; the edits below are made after switching
    // back to 0, with the frame disabled, and Apply still takes them.
    w.optResultPlot(2).set_value(true);
    EXPECT_TRUE(w.fraRatios.enabled());
    w.optResultPlot(0).set_value(true);
    w.comboRatio(4).set_text("Zr91");
    w.chkRatio(3).set_value(0);
    w.chkBLK2(1).set_value(0);
    w.cmdApply.click();
    settle();
    EXPECT_EQ(store->setRatio_ppmIS, Value(0));
    EXPECT_EQ(store->ratioName[4], Value("Zr91"));
    EXPECT_EQ(store->setRatioShow[3], Value(0));
    EXPECT_EQ(store->setRatBLK[1], Value(2));
    // The untouched rows 2 and 5 keep their blank values.
    EXPECT_EQ(store->setRatBLK[2], Value(1));
    EXPECT_EQ(store->setRatBLK[5], Value(3));
}

TEST_F(SetIS, BrowseShowsTheChosenPathForApplyToStore) {
    start_with_settings();
    frm_SetIS& w = open();
    // An empty path leaves the box showing the stored dwell file name.
    ui.queue_path("");
    w.cmdBrowDwe.click();
    EXPECT_EQ(w.txtDwePath.text(), "Tarvik-default.dwe");
    const std::string path = (folder_ / "data" / "method.dwe").string();
    ui.queue_path(path);
    w.cmdBrowDwe.click();
    // The second browse opens on the .dwe filter, at index 2, in the store's start folder.
    ASSERT_EQ(ui.dialogs().size(), 2u);
    EXPECT_EQ(ui.dialogs()[1].filter, "All Files (*.*)|*.*|Dwell Time Files (*.dwe)|*.dwe");
    EXPECT_EQ(ui.dialogs()[1].filter_index, 2);
    EXPECT_EQ(ui.dialogs()[1].start_folder, store->Start_Dir);
    EXPECT_EQ(w.txtDwePath.text(), path);
    // Browse only fills the box; the store takes the path on Apply.
    EXPECT_EQ(store->setDWEfile_IS, Value("Tarvik-default.dwe"));
    w.cmdApply.click();
    settle();
    EXPECT_EQ(store->setDWEfile_IS, Value(path));
}

TEST_F(SetIS, ThePeriodicTableTakesThreeStandardsAndHidesTheBoundaries) {
    start_with_settings();
    frm_SetIS& w = open();
    EXPECT_FALSE(w.cmdShow.enabled());
    // The periodic table forces three standards, disables the one- and two-standard options, hides
    // the boundaries and enables Show.
    w.optPeriod(1).set_value(true);
    EXPECT_TRUE(w.opt3IS.value());
    EXPECT_FALSE(w.opt1IS.enabled());
    EXPECT_FALSE(w.opt2IS.enabled());
    EXPECT_FALSE(w.txtMass2.visible());
    EXPECT_TRUE(w.cmdShow.enabled());
    // Leaving the periodic table enables the count options again but keeps three standards chosen.
    w.optPeriod(0).set_value(true);
    EXPECT_TRUE(w.opt1IS.enabled());
    EXPECT_TRUE(w.opt3IS.value());
    EXPECT_TRUE(w.txtMass2.visible());
    w.optPeriod(1).set_value(true);
    w.cmdApply.click();
    settle();
    EXPECT_EQ(store->setPeriod, Value(1));
    EXPECT_EQ(store->setISnum, Value(3));
}

}  // namespace
}  // namespace tarvik
