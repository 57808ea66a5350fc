// The Default File chosen in Step 1 of the U-Pb and DROM modes, with a data
// file held: Step 1 is activated at once for the mode the file sets, its
// panel showing the data file and whether Next Step goes on with it, and
// the internal standards of the settings take their columns in the data
// held, as after a data load of the trace-element mode.

#include <filesystem>
#include <string>
#include <vector>

#include "core/store/data_store.h"
#include "core/support/skip_unless_ci.h"
#include "setup/frm_missing_upb.h"
#include "step1_fixture.h"
#include "timesel/frm2_up.h"

namespace tarvik {
namespace {

namespace fs = std::filesystem;

// A real U-Pb export: NIST612 with Si29 and Ca43 among its columns, and
// Pb204 .. U238 but none of the DROM mode's isotopes.
const fs::path kNist612 = fs::path(TARVIK_REALDATA_DIR) / "agilent_cps_2023_NIST612_spot2.csv";

class DefaultFileBrowse : public testing::Step1Test {
protected:
    void SetUp() override {
        if (!fs::exists(kNist612)) TARVIK_SKIP_UNLESS_CI("no real data at " + kNist612.string());
    }

    // What Step 1 shows: its caption, the panel shown, its data file label
    // and whether its Next Step is enabled, one line each.
    static std::vector<std::string> shown(frm1_Settings& w) {
        const bool upb = w.pict_UT.visible(), drom = w.pict_DROM.visible();
        const std::string panel = upb && !drom ? "U-Pb panel" : drom && !upb ? "DROM panel" : "no single panel";
        const Label& data = drom ? w.lblDROM : w.lblUP;
        const CommandButton& next = drom ? w.Command9 : w.cmdOK1;
        return {w.caption(), panel, "data file: [" + data.caption() + "]",
                std::string("Next Step ") + (next.enabled() ? "enabled" : "disabled")};
    }

    // The internal standards' columns in the data held, by name ("-" for none).
    std::vector<std::string> standard_columns() const {
        std::vector<std::string> columns;
        for (const int column : {store->IS_Index1, store->IS_Index2, store->IS_Index3})
            columns.push_back(column > 0 ? std::to_string(column) + " " + store->Iso_Name[column] : "-");
        return columns;
    }

    std::string kit_defaults(const char* name) const { return (kit() / name).string(); }
};

// U-Pb mode: NIST612 read and shown in Step 2, Back, then "Browse ..." of
// the Default File picks the DROM Default File: Step 1 shows the DROM panel
// with the file, whose Next Step waits for a file with the DROM isotopes.
TEST_F(DefaultFileBrowse, InUPbModeBrowseActivatesStepOneForTheModeOfTheFile) {
    frm1_Settings& first = start(1);
    first.cmdIndividual.click();
    ui.queue_path(kit_defaults("Tarvik-default-UPb.def"));
    first.cmdChooseSET.click();
    ui.queue_path(kNist612.string());
    first.cmdChooseUP.click();
    settle();
    ASSERT_TRUE(forms.is_loaded<frm2_UP>()) << (ui.messages().empty() ? "" : ui.message_texts().front());
    forms.get<frm2_UP>().cmdBack.click();
    settle();
    frm1_Settings& w = step1();
    ASSERT_TRUE(w.visible());
    EXPECT_EQ(shown(w), (std::vector<std::string>{"Tarv-AGE  -  Start window", "U-Pb panel",
                                                  "data file: [  agilent_cps_2023_NIST612_spot2.csv  ]",
                                                  "Next Step enabled"}));

    ui.queue_path(kit_defaults("Tarvik-default-DROM.def"));
    ASSERT_TRUE(w.cmdChooseSET.enabled());
    w.cmdChooseSET.click();
    EXPECT_TRUE(ui.messages().empty()) << ui.message_texts().front();
    EXPECT_EQ(shown(w), (std::vector<std::string>{"Tarv-DROM  -  Start window", "DROM panel",
                                                  "data file: [  agilent_cps_2023_NIST612_spot2.csv  ]",
                                                  "Next Step disabled"}));
    EXPECT_EQ(standard_columns(), (std::vector<std::string>{"3 Ca43", "2 Si29", "-"}));
}

// DROM mode: NIST612 refused for the DROM isotopes it lacks; back in Step
// 1, Defaults, "Open default file" picks the U-Pb Default File: Step 1
// shows the U-Pb panel with the file, whose Next Step goes on with it.
TEST_F(DefaultFileBrowse, InDromModeOpenDefaultFileActivatesStepOneForTheModeOfTheFile) {
    frm1_Settings& first = start(3);
    ui.queue_path(kit_defaults("Tarvik-default-DROM.def"));
    press_menu_item(first, first.mnuDefault, "Open default file");
    ui.queue_path(kNist612.string());
    first.Command15.click();
    settle();
    ASSERT_TRUE(forms.is_loaded<frm_Missing_UPb>());
    forms.get<frm_Missing_UPb>().cmdSorry.click();
    settle();
    frm1_Settings& w = step1();
    ASSERT_TRUE(w.visible());
    EXPECT_EQ(shown(w), (std::vector<std::string>{"Tarv-DROM  -  Start window", "DROM panel",
                                                  "data file: [  agilent_cps_2023_NIST612_spot2.csv  ]",
                                                  "Next Step disabled"}));

    ui.queue_path(kit_defaults("Tarvik-default-UPb.def"));
    press_menu_item(w, w.mnuDefault, "Open default file");
    EXPECT_TRUE(ui.messages().empty()) << ui.message_texts().front();
    EXPECT_EQ(shown(w), (std::vector<std::string>{"Tarv-AGE  -  Start window", "U-Pb panel",
                                                  "data file: [  agilent_cps_2023_NIST612_spot2.csv  ]",
                                                  "Next Step enabled"}));
    EXPECT_EQ(standard_columns(), (std::vector<std::string>{"3 Ca43", "2 Si29", "-"}));
}

}  // namespace
}  // namespace tarvik
