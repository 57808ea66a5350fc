// The U-Pb defaults dialog: what it shows, what Apply and Save As take back,
// the mineral editor and the refusals.

#include <memory>
#include <string>

#include "core/base/file_io.h"
#include "core/support/startup_fixtures.h"
#include "settings/frm_set_up.h"
#include "settings/settings_fixture.h"

namespace tarvik {
namespace {

// These tests drive the U-Pb defaults dialog as a user would: they open it through the program's
// window path, type into its boxes, pick from its lists and options, press Apply, Save As or
// Cancel, and then check the store. Most tests take a snapshot with settings_now() first, so any
// setting that changed shows up as a differing line. Each test starts from the kit's defaults file
// through start_with_defaults(1). Apply and Save As close the dialog, so each later step calls
// open() again and uses the new reference it returns.
class SetUP : public testing::SettingsDialogTest {
protected:
    // settle() lets pending events run so the form is loaded before forms.get hands it out; the
    // reference is good only while the dialog stays loaded.
    frm_SetUP& open() {
        windows.open_upb_defaults();
        settle();
        return forms.get<frm_SetUP>();
    }
    bool dialog_open() const { return forms.is_loaded<frm_SetUP>(); }
};

TEST_F(SetUP, ApplyWithoutChangesChangesNothingAndSaveAsWritesTheSameStore) {
    start_with_defaults(1);
    // The text of both file kinds, taken before, must come back equal: Apply without edits takes
    // back exactly what the dialog showed.
    const std::string before = settings_now();
    open().cmdApply.click();
    settle();
    EXPECT_FALSE(dialog_open());
    EXPECT_EQ(settings_now(), before);

    const std::string path = (folder_ / "data" / "same.def").string();
    // The queued path answers the Save As file dialog; Settings_File then holds only the name
    // "same.def", not its folder.
    ui.queue_path(path);
    open().cmdSaveAs.click();
    settle();
    EXPECT_FALSE(dialog_open());
    EXPECT_EQ(settings_now(), before);
    EXPECT_EQ(store->Settings_File, "same.def");
    EXPECT_EQ(ui.dialogs().back().filter, "Default Files (*.def)|*.def|All Files (*.*)|*.*|");
    auto read = std::make_unique<DataStore>();
    // Reading the written file into a fresh store and comparing its default-file text shows Save
    // As wrote what the store holds.
    ASSERT_TRUE(Load_Defaults_UP(*read, ui, path));
    EXPECT_EQ(default_file_text(*read), default_file_text(*store));
    EXPECT_TRUE(ui.messages().empty());
}

// Loaded data without a U235 column: "Tera-Wasserburg" is selected and
// "Wetherill" disabled, the data's diagram, which Apply takes only where
// the user chose it: the stored diagrams stay otherwise. Before any data
// are loaded the stored choices show among both diagrams, and Apply keeps
// them; with U235 they show and can be changed.
TEST_F(SetUP, WithoutU235InTheLoadedDataTheDiagramIsTeraWasserburgAndWithoutDataTheStoredOne) {
    struct Case {
        const char* what;
        std::vector<std::string> isotopes;  // none: no data loaded
        Value stored;                       // setConcordia and setBzzPlot
        bool chosen_in_list;                // the refinement's diagram chosen from its list
        bool wetherill_offered;
        int option_shown;   // of "X-Y plot"
        const char* shown;  // the refinement's diagram
        Value concordia_applied, refinement_applied;
    };
    const std::vector<std::string> no_u235 = {"Hg202", "Pb204", "Pb206", "Pb207", "Pb208", "Th232", "U238"};
    const Case cases[] = {
        {"no data loaded yet, Wetherill", {}, Value(0), false, true, 0, "Wetherill", Value(0), Value(0)},
        {"no data loaded yet, Tera-Wasserburg", {}, Value(1), false, true, 1, "Tera-Wasserburg", Value(1), Value(1)},
        {"data without U235", no_u235, Value(0), false, false, 1, "Tera-Wasserburg", Value(0), Value(0)},
        {"data without U235, Tera-Wasserburg chosen for the refinement", no_u235, Value(0), true, false, 1,
         "Tera-Wasserburg", Value(0), Value(1)},
    };
    // Each case starts again from the kit's defaults, so the previous case's Apply leaves nothing
    // behind.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start_with_defaults(1);
        store->setConcordia = c.stored;
        store->setBzzPlot = c.stored;
        if (!c.isotopes.empty()) load_data(c.isotopes);
        // Pos_U235 is 0 in all four cases, with or without data, which is what keeps Wetherill
        // from being offered only where data are loaded.
        ASSERT_EQ(store->Pos_U235, 0);
        frm_SetUP& w = open();
        EXPECT_TRUE(w.optConcordia(c.option_shown).value());
        EXPECT_EQ(w.optConcordia(0).enabled(), c.wetherill_offered);
        // Two entries where Wetherill is offered, one otherwise: data without U235 leave only
        // Tera-Wasserburg in the list.
        EXPECT_EQ(w.comboBzzPlot.list_count(), c.wetherill_offered ? 2 : 1);
        EXPECT_EQ(w.comboBzzPlot.text(), c.shown);
        // Index 0 of the one-entry list is Tera-Wasserburg, so the refinement becomes 1 while the
        // concordia keeps its stored 0.
        if (c.chosen_in_list) testing::choose_with_mouse(w.comboBzzPlot, 0);
        w.cmdApply.click();
        settle();
        EXPECT_EQ(store->setConcordia, c.concordia_applied);
        EXPECT_EQ(store->setBzzPlot, c.refinement_applied);
    }

    // Chosen by meaning in the full list as well.
    load_upb_data_with_u235();
    frm_SetUP& with_u235 = open();
    EXPECT_TRUE(with_u235.optConcordia(0).enabled());
    EXPECT_EQ(with_u235.comboBzzPlot.list_count(), 2);
    EXPECT_EQ(with_u235.comboBzzPlot.text(), "Tera-Wasserburg");
    // Chosen by its text, since in the two-entry list index 0 is Wetherill.
    choose(with_u235.comboBzzPlot, "Wetherill");
    with_u235.optConcordia(0).set_value(true);
    with_u235.cmdApply.click();
    settle();
    EXPECT_EQ(store->setBzzPlot, Value(0));
    EXPECT_EQ(store->setConcordia, Value(0));
}

TEST_F(SetUP, DwellBoxesShowMillisecondsAndRefuseWhatIsNoTimeAboveZero) {
    start_with_defaults(1);
    frm_SetUP& w = open();
    // Dwell times show in milliseconds: 0.02 s stored shows as "20".
    EXPECT_EQ(w.txtDwe(2).text(), "20");  // U235, 0.02 s
    const std::string before = settings_now();
    // The empty text is refused too. txtHg8_4 is changed alongside each refused text to show that
    // no other box is taken either.
    for (const char* refused : {"abc", "0", "-1", ""}) {
        SCOPED_TRACE(refused);
        // A fresh ScriptedUi, so messages and dialogs hold only this attempt's.
        ui = ScriptedUi();
        w.txtDwe(5).set_text(refused);
        w.txtHg8_4.set_text("9");
        w.cmdSaveAs.click();
        settle();
        ASSERT_TRUE(dialog_open());
        EXPECT_EQ(messages(), std::vector<std::string>{"Type a number above 0 into the dwell time box \"Pb207\", please."});
        EXPECT_TRUE(has_focus(w.txtDwe(5)));
        EXPECT_TRUE(ui.dialogs().empty());
        EXPECT_EQ(settings_now(), before);
        EXPECT_FALSE(store->Save_Request);
    }
    w.txtDwe(5).set_text("15");
    w.cmdApply.click();
    settle();
    EXPECT_FALSE(dialog_open());
    // "15" ms is stored as 0.015 s.
    EXPECT_EQ(store->dwePb207, Value(0.015));
    EXPECT_EQ(store->Hg8_4, Value(9.0));
}

// Number boxes other than the factors and ratios (refused_inputs_test.cpp)
// take their leading number; an empty box an empty setting.
TEST_F(SetUP, NumberBoxesTakeTheirLeadingNumber) {
    start_with_defaults(1);
    frm_SetUP& w = open();
    // "12x" is taken as 12, and the empty delay box gives an empty setting rather than 0.
    w.txtZizzRange.set_text("12x");
    w.txtDelay.set_text("");
    w.cmdApply.click();
    settle();
    EXPECT_TRUE(ui.messages().empty());
    EXPECT_EQ(store->setZizzRange, Value(12.0));
    EXPECT_TRUE(store->setDelay.is_empty());

    frm_SetUP& again = open();
    // The comma ends the leading number, so "2,5" is taken as 2.
    again.txtDelay.set_text("2,5");
    again.cmdApply.click();
    settle();
    EXPECT_EQ(store->setDelay, Value(2.0));
}

TEST_F(SetUP, SaveAsThatWritesNothingKeepsTheTakenValuesAndTheFileInUse) {
    start_with_defaults(1);
    const std::string existing = (folder_ / "data" / "old.def").string();
    ASSERT_TRUE(write_file_atomically(existing, "old"));
    struct Case {
        const char* what;
        std::string path;
    };
    // Two ways Save As writes nothing: an empty path as a cancelled file dialog, and No to
    // overwriting the existing file.
    for (const Case& c : {Case{"cancelled", ""}, Case{"No to overwriting", existing}}) {
        SCOPED_TRACE(c.what);
        frm_SetUP& w = open();
        // Each case types its own value, so the second case shows that its own value was taken.
        w.txtHg9_4.set_text(c.path.empty() ? "3" : "4");
        ui.queue_path(c.path);
        if (!c.path.empty()) ui.queue_answer(MsgAnswer::No);
        w.cmdSaveAs.click();
        settle();
        EXPECT_FALSE(dialog_open());
        EXPECT_EQ(store->Hg9_4, Value(c.path.empty() ? 3.0 : 4.0));
        EXPECT_EQ(store->Settings_File, "Tarvik-default-UPb.def");
        EXPECT_EQ(testing::read_text(existing), "old");
    }
    // The queued No was used up by the question about overwriting.
    EXPECT_TRUE(ui.answers_used_up());
}

TEST_F(SetUP, TheMineralEditorStoresOnEnterOnly) {
    start_with_defaults(1);
    frm_SetUP& w = open();
    EXPECT_EQ(w.txtMineral.text(), "Zrn");
    choose(w.comboMineral, "rutil");
    choose(w.comboMineral, "other");
    EXPECT_EQ(w.txtMineral.text(), "Oth");
    EXPECT_FALSE(w.lblEnterHint.visible());

    w.txtMineral.set_text("Ot");
    // Any typed key shows the Enter hint; key 13, Enter, hides it and stores the text at once.
    type_key(w.txtMineral, 't');
    EXPECT_TRUE(w.lblEnterHint.visible());
    type_key(w.txtMineral, 13);
    EXPECT_FALSE(w.lblEnterHint.visible());
    EXPECT_EQ(store->setMineral[7], Value("Ot"));  // at once
    w.cmdCancel.click();
    settle();
    // Cancel does not undo what Enter already stored.
    EXPECT_EQ(store->setMineral[7], Value("Ot"));

    // Typed without Enter: lost.
    frm_SetUP& again = open();
    choose(again.comboMineral, "sphene");
    again.txtMineral.set_text("Sph");
    again.cmdApply.click();
    settle();
    // No Enter was pressed, so the sphene entry keeps "Ttn" even after Apply.
    EXPECT_EQ(store->setMineral[2], Value("Ttn"));
}

TEST_F(SetUP, TheRatioFormingOptionEnablesItsFramesAndDisabledChoicesAreStillTaken) {
    start_with_defaults(1);
    // setMean_UP of 1 is shown while the first ratio-forming option is selected.
    store->setMean_UP = Value(1);
    frm_SetUP& w = open();
    EXPECT_TRUE(w.optAverage(0).value());
    EXPECT_FALSE(w.fraTzero.enabled());
    EXPECT_TRUE(w.fraMean.enabled());
    // Switching the option enables fraTzero and disables fraMean; optMean(1) keeps its value
    // inside the disabled frame, and Apply still takes it.
    w.optAverage(1).set_value(true);
    EXPECT_TRUE(w.fraTzero.enabled());
    EXPECT_FALSE(w.fraMean.enabled());
    EXPECT_FALSE(w.optMean(0).enabled());
    EXPECT_TRUE(w.optMean(1).value());
    w.cmdApply.click();
    settle();
    EXPECT_EQ(store->setAver, Value(1));
    EXPECT_EQ(store->setMean_UP, Value(1));
}

TEST_F(SetUP, ValuesTheListsAndOptionsLackSelectNothingAndComeBackUnchanged) {
    start_with_defaults(1);
    // 7 is no entry of comboErr, 5 and -1 match no option, and PasteDat is empty: nothing is
    // selected, and Apply returns each setting unchanged.
    store->setErr_times = Value(7);
    store->setTzero = Value(5);
    store->setZizzType = Value(-1);
    store->setPasteDat = Value();
    frm_SetUP& w = open();
    EXPECT_EQ(w.comboErr.list_index(), -1);
    for (int k = 0; k <= 2; ++k) EXPECT_FALSE(w.optTzero(k).value()) << k;
    const std::string before = settings_now();
    w.cmdApply.click();
    settle();
    EXPECT_EQ(settings_now(), before);

    // A choice is taken.
    frm_SetUP& again = open();
    // The "3x" entry is stored as 3.
    choose(again.comboErr, "3x");
    again.optTzero(2).set_value(true);
    again.cmdApply.click();
    settle();
    EXPECT_EQ(store->setErr_times, Value(3));
    EXPECT_EQ(store->setTzero, Value(2));
}

}  // namespace
}  // namespace tarvik
