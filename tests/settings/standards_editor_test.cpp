// The "Standards" frame of the U-Pb defaults dialog: records checked and
// stored on leaving a box, standards added at once, the preferred standard
// taken by Apply.

#include <filesystem>
#include <memory>
#include <string>

#include "core/files/settings_file.h"
#include "core/support/startup_fixtures.h"
#include "settings/frm_set_up.h"
#include "settings/settings_fixture.h"

namespace tarvik {
namespace {

// Each test starts from the U-Pb defaults, which list 91500, GJ-1, Plesovice and Temora-2 at list
// indexes 0 to 3; a standard at list index i keeps its record in store slot i + 1, e.g. GJ-1 at
// index 1 uses slot 2.
class StandardsEditor : public testing::SettingsDialogTest {
protected:
    StandardsEditor() { start_with_defaults(1); }

    // Settling after the open lets the dialog finish loading its boxes before a test reads them.
    frm_SetUP& open() {
        windows.open_upb_defaults();
        settle();
        return forms.get<frm_SetUP>();
    }
};

TEST_F(StandardsEditor, TheLeavingCheckRefusesNegativeNumbersAndLettersAndStoresTheRest) {
    frm_SetUP& w = open();
    EXPECT_EQ(w.comboStd.text(), "GJ-1");  // setPrefSTD 1
    EXPECT_EQ(w.txtStd(4).text(), "0.097663");
    EXPECT_EQ(w.txtStd(1).text(), "");  // the kit leaves GJ-1's U empty

    w.txtStd(4).set_text("-0.1");
    leave(w.txtStd(4));
    EXPECT_EQ(messages(), std::vector<std::string>{"Type positive numbers to the records of standards, please."});
    EXPECT_TRUE(has_focus(w.txtStd(4)));
    // The refused value never reaches the store: GJ-1's slot 2 keeps the value from the file.
    EXPECT_EQ(store->setStd_68[2], Value(0.097663));

    // Zero is not negative, so it passes the check and is stored.
    w.txtStd(4).set_text("0");
    leave(w.txtStd(4));
    EXPECT_EQ(store->setStd_68[2], Value(0.0));
    EXPECT_TRUE(store->setStd_U[2].is_empty());  // an empty box passes and stays empty

    // A letter in an error box is refused like a negative number, with a second message and focus
    // kept in the box.
    w.txtStdEr(8).set_text("x");
    leave(w.txtStdEr(8));
    EXPECT_EQ(messages().size(), 2u);
    EXPECT_TRUE(has_focus(w.txtStdEr(8)));

    w.txtStdEr(8).set_text("1.2");
    // The letter is corrected first, so that leaving the name box stores the whole record: the
    // emptied name and also the error typed into the other box.
    w.txtStd(0).set_text("");
    leave(w.txtStd(0));
    EXPECT_EQ(store->setStd_Abbr[2], Value(""));
    EXPECT_EQ(store->setStdEr_Age[2], Value(1.2));
    // Cancel does not undo what leaving a box already stored.
    w.cmdCancel.click();  // the record stays stored
    settle();
    EXPECT_EQ(store->setStd_68[2], Value(0.0));
}

// A value held cannot be emptied: an emptied value or error box is refused
// as a letter is, by leaving it, by choosing another standard or by Apply,
// and the record keeps its value through Cancel and reopening. A value the
// Default File leaves empty may stay empty.
TEST_F(StandardsEditor, AnEmptiedValueIsRefusedAndOneTheFileLeftEmptyMayStayEmpty) {
    const std::vector<std::string> refused{"Type positive numbers to the records of standards, please."};
    frm_SetUP& w = open();
    ASSERT_EQ(w.comboStd.text(), "GJ-1");
    w.txtStd(4).set_text("");
    leave(w.txtStd(4));
    EXPECT_EQ(messages(), refused);
    EXPECT_TRUE(has_focus(w.txtStd(4)));
    EXPECT_EQ(store->setStd_68[2], Value(0.097663));

    // Replacing ui clears the recorded messages, so each step is checked on its own.
    ui = ScriptedUi{};
    w.txtStd(4).set_text("0.097663");
    // A box holding only spaces counts as emptied.
    w.txtStdEr(4).set_text("  ");
    // Choosing another standard runs the same check first; when it fails, the list stays on GJ-1
    // and nothing switches.
    choose(w.comboStd, "91500");
    EXPECT_EQ(messages(), refused);
    EXPECT_EQ(w.comboStd.text(), "GJ-1");
    EXPECT_TRUE(has_focus(w.txtStdEr(4)));
    EXPECT_EQ(store->setStdEr_68[2], Value(0.00019));

    ui = ScriptedUi{};
    // Apply also refuses the emptied error box and keeps the dialog loaded.
    w.cmdApply.click();
    settle();
    EXPECT_EQ(messages(), refused);
    ASSERT_TRUE(forms.is_loaded<frm_SetUP>());
    w.cmdCancel.click();
    settle();
    // Reopening shows the stored record, not the rejected edit.
    frm_SetUP& again = open();
    EXPECT_EQ(again.txtStd(4).text(), "0.097663");
    EXPECT_EQ(again.txtStdEr(4).text(), "0.00019");

    // GJ-1's U and its error are empty in the kit: left blank, they stay empty.
    ui = ScriptedUi{};
    // The U boxes were empty in the file, so leaving them empty passes without a message.
    leave(again.txtStd(1));
    leave(again.txtStdEr(1));
    again.cmdApply.click();
    settle();
    EXPECT_TRUE(messages().empty());
    EXPECT_TRUE(store->setStd_U[2].is_empty());
    EXPECT_TRUE(store->setStdEr_U[2].is_empty());
}

TEST_F(StandardsEditor, SwitchingStandardsStoresTheEditIntoTheOneShownBefore) {
    frm_SetUP& w = open();
    // The edit is stored into GJ-1's slot 2 when the list moves to Temora-2, and the boxes are
    // then refilled from Temora-2's slot 4.
    w.txtStd(8).set_text("601.5");
    choose(w.comboStd, "Temora-2");
    EXPECT_EQ(store->setStd_Age[2], Value(601.5));
    EXPECT_EQ(w.txtStd(8).text(), "416.78");

    // A refused box keeps the list on its standard.
    w.txtStd(8).set_text("-1");
    choose(w.comboStd, "91500");
    EXPECT_EQ(w.comboStd.text(), "Temora-2");
    EXPECT_TRUE(has_focus(w.txtStd(8)));
    EXPECT_EQ(store->setStd_Age[4], Value(416.78));
    EXPECT_EQ(messages().size(), 1u);

    // After the correction, choosing Plesovice stores 416.8 into Temora-2's slot; Apply then makes
    // Plesovice, at list index 2, the preferred standard.
    w.txtStd(8).set_text("416.8");
    choose(w.comboStd, "Plesovice");
    w.cmdApply.click();
    settle();
    EXPECT_EQ(store->setPrefSTD, Value(2));
    EXPECT_EQ(store->setStd_Age[4], Value(416.8));
}

TEST_F(StandardsEditor, ApplyChecksAndStoresTheRecordShownAsLeavingItsBoxWould) {
    frm_SetUP& w = open();
    w.txtStd(5).set_text("-2");
    // Focus sits in the edited box, so Apply's mouse click has to check that record itself and
    // return focus to the box when the value is refused.
    w.txtStd(5).set_focus();
    click_with_mouse(w.cmdApply);
    settle();
    EXPECT_EQ(messages(), std::vector<std::string>{"Type positive numbers to the records of standards, please."});
    ASSERT_TRUE(forms.is_loaded<frm_SetUP>());
    EXPECT_TRUE(has_focus(w.txtStd(5)));
    EXPECT_EQ(store->setStd_75[2], Value(0.80955));

    w.txtStd(5).set_text("0.81");
    click_with_mouse(w.cmdApply);
    settle();
    // Once the record passes, Apply stores it and closes the dialog.
    EXPECT_FALSE(forms.is_loaded<frm_SetUP>());
    EXPECT_EQ(store->setStd_75[2], Value(0.81));
}

TEST_F(StandardsEditor, ANewStandardIsStoredAtOnceAndSavedWithTheTable) {
    // The standard count is cut to three, so the new standard becomes list index 3 and store slot
    // 4.
    store->setNumSTD = Value(3);
    frm_SetUP& w = open();
    EXPECT_FALSE(w.pictNewSTD.visible());
    w.cmdNewSTD.click();
    EXPECT_TRUE(w.pictNewSTD.visible());
    // Without a name nothing is added and the panel stays open.
    w.cmdOKnewSTD.click();  // no name: nothing
    EXPECT_TRUE(w.pictNewSTD.visible());
    EXPECT_EQ(store->setNumSTD, Value(3));

    w.txtNewSTD.set_text("Mud Tank");
    w.cmdOKnewSTD.click();
    EXPECT_FALSE(w.pictNewSTD.visible());
    EXPECT_EQ(w.txtNewSTD.text(), "");
    EXPECT_EQ(store->setNumSTD, Value(4));
    EXPECT_EQ(w.comboStd.list_count(), 4);
    EXPECT_EQ(w.comboStd.list_index(), 3);
    // A new record starts with a placeholder abbreviation and 1 in every value and error box.
    EXPECT_EQ(w.txtStd(0).text(), "type here");
    for (int i = 1; i <= 8; ++i) {
        EXPECT_EQ(w.txtStd(i).text(), "1") << i;
        EXPECT_EQ(w.txtStdEr(i).text(), "1") << i;
    }
    // The standard was stored when OK was pressed, so Cancel keeps it.
    w.cmdCancel.click();
    settle();
    EXPECT_EQ(store->setNumSTD, Value(4));
    EXPECT_EQ(store->setStd_Name[4], Value("Mud Tank"));

    const std::string path = (folder_ / "data" / "four.def").string();
    ui.queue_path(path);
    open().cmdSaveAs.click();
    settle();
    // The saved file must be longer by the added standard's lines, which shows the fourth record
    // is written with the table.
    EXPECT_EQ(testing::crlf_lines(testing::read_text(path)).size(), 86u + 8u);
}

TEST_F(StandardsEditor, AThirtyFirstStandardAndAnEqualNameAreRefused) {
    frm_SetUP& w = open();
    w.cmdNewSTD.click();
    // A name already in the list is refused, and the panel stays open for another name.
    w.txtNewSTD.set_text("91500");
    w.cmdOKnewSTD.click();
    EXPECT_EQ(messages(), std::vector<std::string>{"A standard of this name exists already."});
    EXPECT_TRUE(w.pictNewSTD.visible());
    EXPECT_EQ(store->setNumSTD, Value(4));

    // add_standard fills the store directly up to 30 while the dialog stays open, so the dialog's
    // OK meets a full table.
    for (int k = 5; k <= 30; ++k) ASSERT_TRUE(add_standard(*store, "S" + std::to_string(k)).added);
    w.txtNewSTD.set_text("S31");
    w.cmdOKnewSTD.click();
    EXPECT_EQ(messages().back(), "The table holds at most 30 standards.");
    EXPECT_EQ(store->setNumSTD, Value(30));
}

TEST_F(StandardsEditor, NamesAreChosenNeverTyped) {
    frm_SetUP& w = open();
    // A typed key sent to the list yields the message and leaves the chosen name unchanged.
    QKeyEvent key(QEvent::KeyPress, Qt::Key_T, Qt::NoModifier, "T");
    QApplication::sendEvent(w.comboStd.widget(), &key);
    EXPECT_EQ(messages(), std::vector<std::string>{"You can not type directly here. The names of standards are not variable."});
    EXPECT_EQ(w.comboStd.text(), "GJ-1");
}

// Each choice of a preferred standard the frame leaves, one of the list or
// none, is saved in a file that loads again with that choice.
TEST_F(StandardsEditor, EveryPreferenceTheFrameLeavesIsSavedInAFileThatLoads) {
    const std::string path = (folder_ / "data" / "preferred.def").string();
    // Each save goes to a fresh file through the queued Save As path; the reload into a separate
    // DataStore shows the preference comes from the file and not from the current store.
    const auto save_and_reload = [&](frm_SetUP& w, const Value& preferred) {
        SCOPED_TRACE(preferred.text());
        std::filesystem::remove(path);
        ui.queue_path(path);
        w.cmdSaveAs.click();
        settle();
        EXPECT_EQ(store->setPrefSTD, preferred);
        auto again = std::make_unique<DataStore>();
        EXPECT_TRUE(Load_Defaults_UP(*again, ui, path));
        EXPECT_EQ(again->setPrefSTD, preferred);
    };
    for (const char* name : {"91500", "GJ-1", "Plesovice", "Temora-2"}) {
        frm_SetUP& w = open();
        choose(w.comboStd, name);
        // The saved preference is the list index of the chosen name, 0 to 3.
        save_and_reload(w, Value(w.comboStd.list_index()));
    }
    frm_SetUP& added = open();
    added.cmdNewSTD.click();
    added.txtNewSTD.set_text("Mud Tank");
    added.cmdOKnewSTD.click();
    // The added standard follows the four defaults, so its list index is 4.
    save_and_reload(added, Value(4));

    store->setNumSTD = Value(0);
    // An empty table with a preference of -1 must also survive the save and reload unchanged.
    store->setPrefSTD = Value(-1);
    save_and_reload(open(), Value(-1));
    EXPECT_TRUE(messages().empty());
}

// Before and after are compared as whole settings snapshots, so any stored change fails the test.
TEST_F(StandardsEditor, AnEmptyTableOrAPreferenceOffTheListShowsEmptyBoxesAndEditsNothing) {
    // 7 lies past the four standards and -1 is below the list; both leave the list with no
    // selection.
    for (const Value& preferred : {Value(7), Value(-1)}) {
        store->setPrefSTD = preferred;
        const std::string before = settings_now();
        frm_SetUP& w = open();
        EXPECT_EQ(w.comboStd.list_index(), -1);
        EXPECT_EQ(w.txtStd(0).text(), "");
        // With no standard shown, the edit and Apply must store nothing.
        w.txtStd(1).set_text("5");
        leave(w.txtStd(1));
        w.cmdApply.click();
        settle();
        EXPECT_EQ(settings_now(), before);
    }
    // With a count of zero the list is empty, and the boxes stay empty.
    store->setNumSTD = Value(0);
    frm_SetUP& empty = open();
    EXPECT_EQ(empty.comboStd.list_count(), 0);
    EXPECT_EQ(empty.txtStd(8).text(), "");
}

}  // namespace
}  // namespace tarvik
