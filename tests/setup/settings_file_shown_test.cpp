// A file read through Step 1's menus shows in Step 1 as soon as its dialog
// closes, and is what Step 2 computes with: the internal standards' names,
// concentrations, errors and rows of a settings file, in the columns of the
// data held. A dialog cancelled leaves what the user typed.

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/base/number_text.h"
#include "core/store/data_store.h"
#include "output/frm4_output.h"
#include "rejection/frm3_matrix.h"
#include "timesel/step2_fixture.h"

namespace tarvik {
namespace {

// Columns of the kit's example-1.csv.
constexpr int kSi29 = 5, kCa43 = 6, kCa44 = 7, kTi47 = 9, kV51 = 10;

class SettingsFileShown : public testing::Step2Road {
protected:
    // Settings, "Load settings from file", the dialog answered with `path`
    // (empty: cancelled).
    void load_settings_from_menu(const std::string& path) {
        ui.queue_path(path);
        press_menu_item(step1(), step1().mnuSettings, "Load settings from file");
    }

    // A copy of the kit's Setting File named `name`, beside it, with
    // `value` in front of each key given.
    std::string kit_settings_with(const char* name, const std::vector<std::pair<std::string, std::string>>& values) {
        std::filesystem::copy_file(kit() / kDefaultSettingsName, kit() / name);
        for (const auto& [key, value] : values) set_in_kit_file(name, key, value);
        return kit_file(name);
    }

    // The internal-standard rows Step 1 shows: each row's list, concentration
    // and error, "-" for a row hidden.
    static std::vector<std::string> rows_shown(frm1_Settings& w) {
        const ComboBox* lists[] = {&w.comboIso, &w.comboIso2, &w.comboIso3};
        const TextBox* ppm[] = {&w.txtISppm, &w.txtISppm2, &w.txtISppm3};
        const TextBox* err[] = {&w.txtISerr, &w.txtISerr2, &w.txtISerr3};
        std::vector<std::string> rows;
        for (int k = 0; k < 3; ++k) {
            rows.push_back(lists[k]->visible() ? lists[k]->text() + " " + ppm[k]->text() + " " + err[k]->text() : "-");
        }
        return rows;
    }

    // Step 1 from a fresh start on the kit: the kit's files chosen and OK.
    frm1_Settings& confirmed_on_kit() {
        frm1_Settings& w = start(0);
        choose_kit_files(w);
        w.cmdOK.click();
        return w;
    }

    // The first internal standard's concentration and error typed into their boxes.
    static void type_first_standard(frm1_Settings& w, const std::string& ppm, const std::string& err) {
        type_into(w.txtISppm, ppm);
        type_into(w.txtISerr, err);
    }

    // Step 1's Next: Step 2 opens on the internal standards taken.
    frm2_Time& next_to_step2(frm1_Settings& w) {
        w.cmdNext.click();
        settle();
        EXPECT_TRUE(ui.messages().empty()) << ui.message_texts().front();
        EXPECT_FALSE(forms.is_loaded<frm1_Settings>());
        return forms.get<frm2_Time>();
    }

    // The internal standard and its concentration that Step 2 normalises
    // column i with.
    std::string normalised_by(int i) const {
        return store->Iso_Name[store->Iso_IS[i]] + " " + general_number_text(store->Iso_IS_Conc[i]);
    }
};

// On the kit, a concentration typed before Next gives way to the settings
// file loaded; a cancelled dialog before it left it standing.
TEST_F(SettingsFileShown, AConcentrationTypedBeforeNextGivesWayToTheFileLoaded) {
    frm1_Settings& w = confirmed_on_kit();
    type_first_standard(w, "99999", "12");

    load_settings_from_menu("");
    EXPECT_EQ(rows_shown(w), (std::vector<std::string>{"Ca43 99999 12", "-", "-"}));

    load_settings_from_menu(kit_file(kDefaultSettingsName));
    EXPECT_TRUE(ui.messages().empty()) << ui.message_texts().front();
    EXPECT_EQ(rows_shown(w), (std::vector<std::string>{"Ca43 71500 1000", "-", "-"}));

    next_to_step2(w);
    EXPECT_EQ(store->IS_Conc1, 71500.0);
    EXPECT_EQ(store->IS_Err1, 1000.0);
    EXPECT_EQ(normalised_by(kTi47), "Ca43 71500");
}

// The road the fault was found on: a trace run with Si29 at 325 800 ppm to
// Step 4, "Process another data file", a settings file with Ca43 at 71 500
// ppm, then the data file again from the File menu: Step 1 shows Ca43 at
// 71 500 and Step 2's average shows the Ca43 line at 71 500 ppm.
TEST_F(SettingsFileShown, AfterAnotherRunTheLoadedFilesStandardIsShownAndComputedWith) {
    frm1_Settings& first = confirmed_on_kit();
    choose(first.comboIso, "Si29");
    type_first_standard(first, "325800", "3300");
    frm2_Time& run = next_to_step2(first);
    EXPECT_EQ(normalised_by(kCa43), "Si29 325800");
    mark_by_presses(run, 1, 84, 100, 260);
    run.cmdNext.click();
    settle();
    ASSERT_TRUE(forms.is_loaded<frm3_Matrix>()) << (ui.messages().empty() ? "" : ui.message_texts().front());
    forms.get<frm3_Matrix>().cmdNext.click();
    settle();
    ASSERT_TRUE(forms.is_loaded<frm4_Output>());
    forms.get<frm4_Output>().cmdClose.click();
    settle();

    frm1_Settings& again = step1();
    ASSERT_TRUE(again.visible());
    EXPECT_EQ(rows_shown(again), (std::vector<std::string>{"Si29 325800 3300", "-", "-"}));
    load_settings_from_menu(kit_file(kDefaultSettingsName));
    EXPECT_EQ(rows_shown(again), (std::vector<std::string>{"Ca43 71500 1000", "-", "-"}));

    ui.queue_path(kit_file("example-1.csv"));
    press_menu_item(again, again.mnuFile, "Open Data File");
    EXPECT_EQ(again.lblCSV.caption(), "  example-1.csv  ");
    again.cmdOK.click();
    EXPECT_EQ(rows_shown(again), (std::vector<std::string>{"Ca43 71500 1000", "-", "-"}));
    frm2_Time& step2 = next_to_step2(again);
    EXPECT_EQ(normalised_by(kTi47), "Ca43 71500");
    mark_by_presses(step2, 1, 84, 100, 260);
    const std::vector<std::string> average = lines(preview(step2));
    EXPECT_EQ(average[kCa43 - 1], " Ca43  71500.0  \u00B1  1000.0 ppm");
}

// A file with a second internal standard, Ca44 from 50 amu: Step 1 lays
// out two rows with Ca44 in the second, and Step 2 normalises the masses
// from 50 up by Ca44, not by the Si29 of the settings before.
TEST_F(SettingsFileShown, ASecondStandardOfTheFileIsLaidOutAndComputedWith) {
    const std::string two_standards = kit_settings_with("two-standards.set", {{"setISnum", "2"},
                                                                              {"setIntSta2", "\"Ca44\""},
                                                                              {"setCcIntSta2", "65000"},
                                                                              {"setErIntSta2", "900"},
                                                                              {"setMas2", "50"}});
    frm1_Settings& w = confirmed_on_kit();
    EXPECT_EQ(rows_shown(w), (std::vector<std::string>{"Ca43 71500 1000", "-", "-"}));

    load_settings_from_menu(two_standards);
    EXPECT_TRUE(ui.messages().empty()) << ui.message_texts().front();
    EXPECT_EQ(rows_shown(w), (std::vector<std::string>{"Ca43 71500 1000", "Ca44 65000 900", "-"}));
    EXPECT_EQ(w.Frame2.height(), 3135);
    EXPECT_TRUE(w.lblIntHead.visible());
    EXPECT_EQ(w.lblIntHead.caption(), "Two Internal Standards");

    next_to_step2(w);
    EXPECT_EQ(store->IS_Index2, kCa44);
    EXPECT_EQ(normalised_by(kTi47), "Ca43 71500");
    EXPECT_EQ(normalised_by(kV51), "Ca44 65000");
    EXPECT_EQ(normalised_by(kSi29), "Ca43 71500");
}

// Each item of the trace-element menus that reads a file: with a file
// taken, Step 1 shows what the store holds, as on every return to it; with
// its dialog cancelled, what the user typed stays.
TEST_F(SettingsFileShown, EachFileItemOfTheMenusShowsTheStoreWhenAFileWasTaken) {
    struct Item {
        Menu frm1_Settings::*menu;
        const char* caption;
        const char* file;
    };
    const Item items[] = {
        {&frm1_Settings::mnuFile, "Open Data File", "example-1.csv"},
        {&frm1_Settings::mnuFile, "Open Standard Composition File", "NIST610-GeoReM.stc"},
        {&frm1_Settings::mnuFile, "Open Standard Measurement File", "nbs-610-2004-12-19-1.stm"},
        {&frm1_Settings::mnuSettings, "Load settings from file", kDefaultSettingsName},
    };
    for (const Item& item : items) {
        SCOPED_TRACE(item.caption);
        frm1_Settings& w = confirmed_on_kit();
        type_into(w.txtISppm, "99999");

        ui.queue_path("");
        press_menu_item(w, w.*item.menu, item.caption);
        EXPECT_EQ(rows_shown(w), (std::vector<std::string>{"Ca43 99999 1000", "-", "-"}));

        ui.queue_path(kit_file(item.file));
        press_menu_item(w, w.*item.menu, item.caption);
        EXPECT_TRUE(ui.messages().empty()) << ui.message_texts().front();
        EXPECT_EQ(rows_shown(w), (std::vector<std::string>{"Ca43 71500 1000", "-", "-"}));
    }
}

}  // namespace
}  // namespace tarvik
