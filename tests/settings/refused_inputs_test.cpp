// Values typed into the settings dialogs that could only make wrong results:
// Apply and Save As refuse each with one message that names its box, the
// box gets the focus, nothing is taken and the dialog stays open.

#include <functional>
#include <string>
#include <vector>

#include "settings/frm_set_is.h"
#include "settings/frm_set_up.h"
#include "settings/settings_fixture.h"
#include "settings/settings_openers.h"

namespace tarvik {
namespace {

template <class Dialog>
struct RefusedInput {
    TextBox Dialog::*box;
    const char* typed;
    std::string message;
    std::function<void(Dialog&)> before = {};  // what the user chose first, if anything
};

class RefusedInputs : public testing::SettingsDialogTest {
protected:
    template <class Dialog>
    void expect_refused(const std::vector<RefusedInput<Dialog>>& inputs, const std::function<void()>& open) {
        const std::string before = settings_now();
        bool save_as = false;
        for (const RefusedInput<Dialog>& input : inputs) {
            SCOPED_TRACE(input.typed);
            open();
            Dialog& w = forms.get<Dialog>();
            if (input.before) input.before(w);
            ui = ScriptedUi();
            TextBox& box = w.*input.box;
            box.set_text(input.typed);
            // Apply and Save As in turn: both take the values the same way.
            save_as = !save_as;
            (save_as ? w.cmdSaveAs : w.cmdApply).click();
            settle();
            EXPECT_EQ(messages(), std::vector<std::string>{input.message});
            const bool still_open = forms.is_loaded<Dialog>();
            EXPECT_TRUE(still_open);
            if (!still_open) continue;
            EXPECT_TRUE(has_focus(box));
            EXPECT_TRUE(ui.dialogs().empty());
            EXPECT_FALSE(store->Save_Request);
            EXPECT_EQ(settings_now(), before);
            w.cmdCancel.click();
            settle();
        }
    }
};

std::string above_zero(const std::string& box) { return "Type a number above 0 into the box \"" + box + "\", please."; }

TEST_F(RefusedInputs, TheUPbDefaultsTakeNoFactorOrRatioThatIsNotANumberAboveZero) {
    start_with_defaults(1);
    using Input = RefusedInput<frm_SetUP>;
    const std::string sd = above_zero("Test / reject if deviation >");
    const std::vector<Input> inputs = {
        {&frm_SetUP::txtOL_SD, "-2", sd},
        {&frm_SetUP::txtOL_SD, "x", sd},
        {&frm_SetUP::txtOL_SD, "", sd},
        {&frm_SetUP::txtOL_SD, "0", sd},
        {&frm_SetUP::txtHg8_4, "abc", above_zero("Hg198 / Hg204")},
        {&frm_SetUP::txtHg2_4, "0", above_zero("Hg202 / Hg204")},
        {&frm_SetUP::txtPb7_4, "0,5", above_zero("Pb207 / Pb204")},
        {&frm_SetUP::txtU8_5, "137.88x", above_zero("U238 / U235")},
    };
    expect_refused<frm_SetUP>(inputs, [this] {
        show_frm_SetUP(forms);
        settle();
    });

    // Numbers above 0 are taken.
    show_frm_SetUP(forms);
    settle();
    frm_SetUP& w = forms.get<frm_SetUP>();
    w.txtOL_SD.set_text("2.5");
    w.txtU8_5.set_text(" 137.88 ");
    w.cmdApply.click();
    settle();
    EXPECT_FALSE(forms.is_loaded<frm_SetUP>());
    EXPECT_EQ(store->setOL_SD, Value(2.5));
    EXPECT_EQ(store->UU8_5, Value(137.88));
}

TEST_F(RefusedInputs, TheInternalStandardSettingsTakeOnlyValuesThatCanBeRight) {
    start_with_settings();
    load_data({"Ca43", "Si29", "Ca44", "Sr88"});
    using Input = RefusedInput<frm_SetIS>;
    const auto two = [](frm_SetIS& w) { w.opt2IS.set_value(true); };
    const auto three = [](frm_SetIS& w) { w.opt3IS.set_value(true); };
    const std::string second = "Type the lowest mass of the second internal standard as a whole number of amu, please.";
    const std::string third = "Type the lowest mass of the third internal standard as a whole number of amu, please.";
    const auto conc = [](int k) {
        return "Type a number above 0 into the box \"conc. [ppm]:\" of internal standard " + std::to_string(k) +
               ", please.";
    };
    const auto err = [](int k) {
        return "Type a number of 0 or more into the error box \"\u00b1\" of internal standard " + std::to_string(k) +
               ", please.";
    };
    const std::string dwell = "Type a number above 0 into the dwell time box \"Uniform Dwell Time of\", please.";
    const std::string sd = above_zero("Reject if deviation  >");
    const std::vector<Input> inputs = {
        {&frm_SetIS::txtMass2, "", second, two},
        {&frm_SetIS::txtMass2, "8x", second, two},
        {&frm_SetIS::txtMass3, "120.5", third, three},
        {&frm_SetIS::txtISppm1, "-5", conc(1)},
        {&frm_SetIS::txtISppm1, "", conc(1)},
        {&frm_SetIS::txtISppm2, "abc", conc(2), two},
        {&frm_SetIS::txtISerr1, "abc", err(1)},
        {&frm_SetIS::txtISerr3, "-1", err(3), three},
        {&frm_SetIS::txtDWEtime, "", dwell},
        {&frm_SetIS::txtDWEtime, "15x", dwell},
        {&frm_SetIS::txtDWEtime, "1,5", dwell},
        {&frm_SetIS::txtSD, "x", sd},
        {&frm_SetIS::txtSD, "0", sd},
    };
    expect_refused<frm_SetIS>(inputs, [this] {
        store->Return_Tag.clear();
        forms.get<frm_SetIS>().show();
        settle();
    });

    // An error of 0 and whole boundaries in their range are taken.
    frm_SetIS& w = forms.get<frm_SetIS>();
    w.show();
    settle();
    w.opt3IS.set_value(true);
    w.txtISerr1.set_text("0");
    w.txtMass2.set_text("85");
    w.txtMass3.set_text("140");
    w.txtSD.set_text("2.5");
    w.cmdApply.click();
    settle();
    EXPECT_FALSE(forms.is_loaded<frm_SetIS>());
    EXPECT_EQ(store->setErIntSta, Value(0.0));
    EXPECT_EQ(store->setMas2, Value(85.0));
    EXPECT_EQ(store->setSD_IS, Value(2.5));
}

}  // namespace
}  // namespace tarvik
