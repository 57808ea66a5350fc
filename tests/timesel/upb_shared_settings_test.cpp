// Settings that a box of the U-Pb defaults dialogs and a box of U-Pb Step 2
// both take: the dialog refuses what Step 2 refuses, and Step 2 shows the
// value it runs at. The real export of 91500 (no U235) marked by presses,
// blank 5-45, selection 60-140, with the kit's defaults (factor 3).

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/base/file_io.h"
#include "core/support/skip_unless_ci.h"
#include "core/upb/out_liers.h"
#include "core/upb/refinement.h"
#include "settings/frm_set_drom.h"
#include "settings/frm_set_up.h"
#include "upb_window_fixture.h"

namespace tarvik {
namespace {

namespace fs = std::filesystem;

constexpr int kEnter = 13;
const std::string kFactorRefused = "Type a number of 1 or more into the box \"Test / reject if deviation >\", please.";
const std::string kRangeRefused =
    "Type a smaller range into the box \"\u00b1\" of the selection refinement, please: no time interval is long "
    "enough for this one.";

class UPbSharedSettings : public testing::UPbWindowTest {
protected:
    frm2_UP& marked_91500() {
        const fs::path path = fs::path(TARVIK_REALDATA_DIR) / "agilent_cps_2015_91500_spot9.csv";
        frm2_UP& w = open_upb(path.string());
        mark_by_presses(w, 5, 45, 60, 140);
        EXPECT_EQ(w.lblOM.caption(), "2 / 81");
        return w;
    }

    // The text typed into a box that both defaults dialogs have, and Apply in
    // the dialog: the message, or none when the dialog took it and closed.
    template <class Dialog>
    std::vector<std::string> apply_in(TextBox DefaultsDialog::*box, const std::string& text) {
        ui = ScriptedUi{};
        Dialog& d = forms.get<Dialog>();
        d.show();
        settle();
        (d.*box).set_text(text);
        d.cmdApply.click();
        settle();
        if (forms.is_loaded<Dialog>()) {
            EXPECT_TRUE(has_focus(d.*box));
            d.cmdCancel.click();
            settle();
        }
        return ui.message_texts();
    }
};

// One table of factors typed into Step 2's box (and Enter) and into each
// defaults dialog's box (and Apply): both refuse the same texts, and what
// both take is the same factor.
TEST_F(UPbSharedSettings, TheDefaultsDialogsAndStepTwoTakeTheSameOutlierFactors) {
    if (!real_exports_here()) TARVIK_SKIP_UNLESS_CI("the real exports are not on this host");
    frm2_UP& w = marked_91500();
    struct Case {
        const char* typed;
        std::optional<double> taken;  // none: refused
    };
    const Case cases[] = {{"0.5", std::nullopt}, {"0,9", std::nullopt}, {"", std::nullopt},
                          {"x", std::nullopt},   {"-3", std::nullopt},  {"1", 1.0},
                          {"2,5", 2.0},          {"2.5 s.d.", 2.5},     {"7", 7.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        ui = ScriptedUi{};
        store->OL_Factor = 3.0;
        w.txtSD.set_text(c.typed);
        type_key(w.txtSD, kEnter);
        EXPECT_EQ(ui.message_texts(),
                  c.taken ? std::vector<std::string>{} : std::vector<std::string>{kOutlierFactorTooLow});
        EXPECT_EQ(store->OL_Factor, c.taken.value_or(3.0));

        const std::vector<std::string> dialog_message =
            c.taken ? std::vector<std::string>{} : std::vector<std::string>{kFactorRefused};
        store->setOL_SD = Value(3.0);
        EXPECT_EQ(apply_in<frm_SetUP>(&DefaultsDialog::txtOL_SD, c.typed), dialog_message);
        EXPECT_EQ(store->setOL_SD, Value(c.taken.value_or(3.0)));
        store->setOL_SD = Value(3.0);
        EXPECT_EQ(apply_in<frm_Set_DROM>(&DefaultsDialog::txtOL_SD, c.typed), dialog_message);
        EXPECT_EQ(store->setOL_SD, Value(c.taken.value_or(3.0)));
    }
}

// A Default File may hold a factor that the test refuses: it is read as
// written, and Step 2 goes on showing the factor it runs at, in its box and
// in the results it copies.
TEST_F(UPbSharedSettings, ADefaultFactorTheTestRefusesLeavesStepTwoShowingTheFactorInForce) {
    if (!real_exports_here()) TARVIK_SKIP_UNLESS_CI("the real exports are not on this host");
    frm2_UP& w = marked_91500();
    w.cmdReject.click();
    ASSERT_EQ(w.txtSD.text(), "3");
    ASSERT_EQ(w.lblOM.caption(), "2 / 81");

    std::string defaults = read_file(kit() / "Tarvik-default-UPb.def").value_or("");
    const std::string kit_factor = "\n3,\"setOL_SD\"";
    ASSERT_NE(defaults.find(kit_factor), std::string::npos);
    defaults.replace(defaults.find(kit_factor), kit_factor.size(), "\n0.5,\"setOL_SD\"");
    const std::string path = data_file("half-sd.def", defaults);
    ui = ScriptedUi{};
    ASSERT_TRUE(Load_Defaults_UP(*store, ui, path));
    EXPECT_TRUE(ui.messages().empty());
    EXPECT_EQ(store->setOL_SD, Value(0.5));

    reactivate(w);
    EXPECT_EQ(w.txtSD.text(), "3");
    EXPECT_EQ(store->OL_Factor, 3.0);
    EXPECT_EQ(w.lblReject.caption(), "Rejected:");
    EXPECT_EQ(w.lblOM.caption(), "2 / 81");
    w.cmdCopy.click();
    EXPECT_NE(ui.clipboard_text().find("2 / 81, rejected by 3 s.d."), std::string::npos) << ui.clipboard_text();
    EXPECT_TRUE(ui.messages().empty()) << ui.message_texts().front();
    save_picture(w, "upb-step2-91500-default-factor-refused");

    // Started afresh on such a file, no factor is in force: the box is empty
    // and no test runs, so no count of outliers stands.
    w.cmdReject.click();
    store->OL_Factor.reset();
    reactivate(w);
    EXPECT_EQ(w.txtSD.text(), "");
    EXPECT_EQ(w.lblOM.caption(), "");
}

// A program started on a Default File whose factor the test refuses has no
// factor in force: the box is empty, "Show" and "Reject outliers" wait for
// one through every marking press, and the results claim no rejection. The
// first factor taken, on Enter or on leaving the box, offers both.
TEST_F(UPbSharedSettings, WithoutAFactorInForceTheTestAndTheRejectionWaitForOne) {
    if (!real_exports_here()) TARVIK_SKIP_UNLESS_CI("the real exports are not on this host");
    std::string defaults = read_file(kit() / "Tarvik-default-UPb.def").value_or("");
    const std::string kit_factor = "\n3,\"setOL_SD\"";
    ASSERT_NE(defaults.find(kit_factor), std::string::npos);
    defaults.replace(defaults.find(kit_factor), kit_factor.size(), "\n0.5,\"setOL_SD\"");
    const std::string half_sd = data_file("half-sd.def", defaults);
    const std::string export_path = (fs::path(TARVIK_REALDATA_DIR) / "agilent_cps_2015_91500_spot9.csv").string();

    struct Case {
        const char* how;
        void (*take)(TextBox& box);
        // lblOM once the factor is taken: leaving the box runs no test, and
        // no count stands until one has run with a factor.
        const char* count_taken;
    };
    const Case cases[] = {{"Enter", [](TextBox& box) { type_key(box, kEnter); }, "2 / 81"},
                          {"leaving the box", [](TextBox& box) { leave(box); }, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        frm2_UP& w = open_upb(export_path, [&] {
            EXPECT_TRUE(Load_Defaults_UP(*store, ui, half_sd));
            store->OL_Factor.reset();  // a program started afresh
        });
        EXPECT_EQ(w.txtSD.text(), "");
        EXPECT_FALSE(w.chkShowSD.enabled());
        EXPECT_FALSE(w.cmdReject.enabled());
        mark_by_presses(w, 5, 45, 60, 140);
        EXPECT_FALSE(w.chkShowSD.enabled());
        EXPECT_FALSE(w.cmdReject.enabled());
        EXPECT_EQ(w.lblOM.caption(), "") << "a count of outliers before any test has run";
        ui = ScriptedUi{};
        w.cmdCopy.click();
        EXPECT_EQ(ui.clipboard_text().find("rejected by"), std::string::npos) << ui.clipboard_text();
        save_picture(w, "upb-step2-91500-without-factor");

        w.txtSD.set_text("3");
        c.take(w.txtSD);
        EXPECT_TRUE(ui.messages().empty());
        EXPECT_EQ(store->OL_Factor, 3.0);
        EXPECT_TRUE(w.chkShowSD.enabled());
        EXPECT_TRUE(w.cmdReject.enabled());
        EXPECT_EQ(w.lblOM.caption(), c.count_taken);
        w.cmdReject.click();
        EXPECT_EQ(w.lblReject.caption(), "Rejected:");
        EXPECT_EQ(w.lblOM.caption(), "2 / 81");
        w.cmdCopy.click();
        EXPECT_NE(ui.clipboard_text().find("2 / 81, rejected by 3 s.d."), std::string::npos) << ui.clipboard_text();
    }
}

// A refinement range that Step 2's length check refuses for every time
// interval is refused by the dialogs; one that some interval takes is
// stored, and Step 2 searches with it where its selection is long enough.
TEST_F(UPbSharedSettings, TheDefaultsDialogsRefuseARangeNoIntervalCanBeRefinedWith) {
    if (!real_exports_here()) TARVIK_SKIP_UNLESS_CI("the real exports are not on this host");
    frm2_UP& w = marked_91500();
    struct Case {
        const char* range;
        int unit;            // 0 "%", 1 "data"
        bool stored;         // the dialogs take it
        bool searched_here;  // Step 2 searches the 81 slices with it
    };
    const Case cases[] = {{"66", 0, true, false},   {"67", 0, false, false},   {"10", 0, true, true},
                          {"2000", 1, true, false}, {"2001", 1, false, false}, {"5", 1, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.range) + (c.unit == 0 ? " %" : " data"));
        const std::vector<std::string> dialog_message =
            c.stored ? std::vector<std::string>{} : std::vector<std::string>{kRangeRefused};
        const Value stored = c.stored ? Value(std::stod(c.range)) : Value(10.0);
        store->setZizzType = Value(c.unit);
        store->setZizzRange = Value(10.0);
        EXPECT_EQ(apply_in<frm_SetUP>(&DefaultsDialog::txtZizzRange, c.range), dialog_message);
        EXPECT_EQ(store->setZizzRange, stored);
        store->setZizzRange = Value(10.0);
        EXPECT_EQ(apply_in<frm_Set_DROM>(&DefaultsDialog::txtZizzRange, c.range), dialog_message);
        EXPECT_EQ(store->setZizzRange, stored);

        ui = ScriptedUi{};
        w.txtZizzRange.set_text(c.range);
        w.comboBzz.set_list_index(c.unit);
        w.cmdZizeges.click();
        EXPECT_EQ(ui.message_texts() != std::vector<std::string>{kRefinementTooShort}, c.searched_here);
        mark_by_presses(w, 5, 45, 60, 140);  // a new mark ends what the search showed
    }
}

}  // namespace
}  // namespace tarvik
