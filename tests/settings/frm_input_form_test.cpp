// The import filter: the order and number tests on the floored numbers,
// the values taken over, and the file saved by mode.

#include <memory>
#include <string>
#include <vector>

#include "settings/frm_input_form.h"
#include "settings/settings_fixture.h"

namespace tarvik {
namespace {

// Fixture for the import-filter dialog: open() goes through the windows object and settles before
// fetching the form, and enter() fills the three TXT boxes in the order isotope-name line, first
// data line, first column.
class InputForm : public testing::SettingsDialogTest {
protected:
    frm_InputForm& open() {
        windows.open_import_filter();
        settle();
        return forms.get<frm_InputForm>();
    }
    bool dialog_open() const { return forms.is_loaded<frm_InputForm>(); }

    static void enter(frm_InputForm& w, const char* iso, const char* dat, const char* first) {
        w.txtTXTiso.set_text(iso);
        w.txtTXTdat.set_text(dat);
        w.txtTXTfirst.set_text(first);
    }
};

TEST_F(InputForm, SaveAsWithoutChangesWritesTheSettingsFileOfTheTraceElementMode) {
    start_with_settings();
    const std::string before = settings_now();
    frm_InputForm& w = open();
    // Before any edit the CSV and XL boxes already show the loaded settings' values, so the dialog
    // is filled from the store when it opens.
    EXPECT_EQ(w.txtCSViso.text(), "4");
    EXPECT_EQ(w.txtXLfirst.text(), "2");
    const std::string path = (folder_ / "data" / "layout.set").string();
    // The queued path is the answer the scripted Save dialog gives.
    ui.queue_path(path);
    w.cmdSave.click();
    settle();
    EXPECT_FALSE(dialog_open());
    EXPECT_EQ(settings_now(), before);
    // Started from settings, the save offers the .set filter; the defaults modes further down get
    // the .def one instead.
    EXPECT_EQ(ui.dialogs().at(0).filter, "Setting Files (*.set)|*.set|All Files (*.*)|*.*|");
    auto read = std::make_unique<DataStore>();
    // Reading the saved file into a fresh store and comparing both file texts checks the whole
    // round trip.
    ASSERT_TRUE(Load_Settings_IS(*read, ui, path));
    EXPECT_EQ(setting_file_text(*read), setting_file_text(*store));
}

TEST_F(InputForm, ATxtLaidOutLikeTheExampleLoadsWithItsLayout) {
    start_with_settings();
    frm_InputForm& w = open();
    enter(w, "2", "6", "3");
    ui.queue_path("");
    w.cmdSave.click();
    settle();
    EXPECT_FALSE(dialog_open());  // a cancelled Save dialog: the values stay taken
    EXPECT_EQ(store->setTXTisoLINE, Value(2.0));
    EXPECT_EQ(store->setTXTdatLINE, Value(6.0));
    EXPECT_EQ(store->setTXTfirstCOL, Value(3.0));

    const std::string txt =
        "Zircon 91500, spot 9\r\nSample\tTime\tSi29\tZr90\tU238\r\n\t[s]\t[cps]\t[cps]\t[cps]\r\nlaser 30 um\r\n"
        "He 0.8 l/min\r\n91500-9\t0.31\t1520\t88310\t2415\r\n91500-9\t0.62\t1480\t90102\t2390\r\n";
    NoPostLoadWindows windows;
    ASSERT_TRUE(Load_Data_File(*store, ui, windows, data_file("example.txt", txt)));
    EXPECT_EQ(store->Num_Iso, 3);
    EXPECT_EQ(store->Iso_Name[1], "Si29");
    EXPECT_EQ(store->Iso_Name[3], "U238");
    EXPECT_EQ(store->Num_Slices, 2);
    EXPECT_EQ(store->Raw_Counts(1, 2), 88310.0);
}

TEST_F(InputForm, RefusedNumbersLeaveTheDialogOpenAndChangeNothing) {
    start_with_settings();
    struct Case {
        const char *iso, *dat, *first;
        const char* message;
    };
    // The numbers are floored before they are compared: 2.5 and 2.7 both become 2, which is not
    // smaller than 2, and 0.5 becomes 0, which counts as zero.
    const std::vector<Case> cases = {
        {"6", "6", "3", "The RED numbers must be smaller than the BLUE ones."},
        {"2.5", "2.7", "3", "The RED numbers must be smaller than the BLUE ones."},
        {"0.5", "6", "3", "Some input values are not numeric or zero or negative."},
        {"-1", "6", "3", "Some input values are not numeric or zero or negative."},
    };
    const std::string before = settings_now();
    frm_InputForm& w = open();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.iso) + "/" + c.dat);
        // A fresh scripted UI for each case, so the empty-dialogs check sees only the dialogs of
        // that case.
        ui = ScriptedUi();
        w.txtCSViso.set_text("3");  // another type's change waits with the rest
        enter(w, c.iso, c.dat, c.first);
        w.cmdSave.click();
        settle();
        ASSERT_TRUE(dialog_open());
        EXPECT_EQ(messages(), std::vector<std::string>{c.message});
        EXPECT_TRUE(ui.dialogs().empty());
        EXPECT_EQ(settings_now(), before);
    }
    // 2.7 floors to 2, and 2 is smaller than 6, so this pass is taken; the stored 2.0 shows the
    // floor, and the CSV value typed during the refused cases is taken along with it.
    enter(w, "2.7", "6", "3");
    ui.queue_path("");
    w.cmdSave.click();
    settle();
    EXPECT_EQ(store->setTXTisoLINE, Value(2.0));
    EXPECT_EQ(store->setCSVisoLINE, Value(3.0));
}

TEST_F(InputForm, TheDefaultsModesSaveTheDefaultsFile) {
    // Methods 1 and 3 are the defaults modes, and each pass starts again from that mode's
    // defaults.
    for (int method : {1, 3}) {
        SCOPED_TRACE(method);
        start_with_defaults(method);
        const std::string path = (folder_ / "data" / ("layout" + std::to_string(method) + ".def")).string();
        ui.queue_path(path);
        open().cmdSave.click();
        settle();
        EXPECT_EQ(ui.dialogs().back().filter, "Default Files (*.def)|*.def|All Files (*.*)|*.*|");
        auto read = std::make_unique<DataStore>();
        ASSERT_TRUE(Load_Defaults_UP(*read, ui, path));
        EXPECT_EQ(read->Method, method);
        // The CSV data line read back is the defaults' own value, written out although the dialog
        // never changes it.
        EXPECT_EQ(read->setCSVdatLINE, Value(5.0));
        // Saving from this dialog leaves the store's file name at the defaults file, not at the
        // chosen layout path.
        EXPECT_EQ(store->Settings_File, "Tarvik-default-UPb.def");
    }
}

TEST_F(InputForm, CancelTakesNothing) {
    start_with_settings();
    const std::string before = settings_now();
    frm_InputForm& w = open();
    // Valid values typed before Cancel must not reach the store.
    enter(w, "2", "6", "3");
    w.cmdCancel.click();
    settle();
    EXPECT_FALSE(dialog_open());
    EXPECT_EQ(settings_now(), before);
}

}  // namespace
}  // namespace tarvik
