// Values typed into the settings dialogs that could only make wrong results:
// Apply and Save As refuse each with one message that names its box, the
// box gets the focus, nothing is taken and the dialog stays open.

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/settings/control_tables.h"
#include "settings/frm_set_is.h"
#include "settings/frm_set_up.h"
#include "settings/settings_fixture.h"

namespace tarvik {
namespace {

template <class Dialog>
struct RefusedInput {
    std::function<TextBox&(Dialog&)> box;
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
        for (std::size_t k = 0; k < inputs.size(); ++k) {
            const RefusedInput<Dialog>& input = inputs[k];
            SCOPED_TRACE(input.typed);
            if (!forms.is_loaded<Dialog>()) {
                open();
                if (input.before) input.before(forms.get<Dialog>());
            }
            Dialog& w = forms.get<Dialog>();
            ui = ScriptedUi();
            TextBox& box = input.box(w);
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
            // The user types the next text into the refused box; another box
            // is tried in the dialog opened anew.
            const bool retyped = k + 1 < inputs.size() && !inputs[k + 1].before && &inputs[k + 1].box(w) == &box;
            if (retyped) continue;
            w.cmdCancel.click();
            settle();
        }
    }
};

std::string above_zero(const std::string& box) { return "Type a number above 0 into the box \"" + box + "\", please."; }
std::string dwell(const std::string& box) {
    return "Type a number above 0 into the dwell time box \"" + box + "\", please.";
}

// "0" and "abc" typed into each box of the dialog's control table that
// `refusals` names, each to be refused with its message there. A box named
// there that is no row of the table is itself a fault.
template <class Dialog>
std::vector<RefusedInput<Dialog>> zero_and_letters(const std::vector<ControlRow>& table,
                                                   const std::map<std::string, std::string>& refusals) {
    std::vector<RefusedInput<Dialog>> inputs;
    std::set<std::string> typed_into;
    for (const ControlRow& row : table) {
        const auto refusal = refusals.find(row.control);
        if (refusal == refusals.end()) continue;
        typed_into.insert(row.control);
        const auto box = [name = row.control](Dialog& w) -> TextBox& {
            return dynamic_cast<TextBox&>(w.control(name));
        };
        for (const char* typed : {"0", "abc"}) inputs.push_back({box, typed, refusal->second});
    }
    for (const auto& [name, message] : refusals)
        EXPECT_TRUE(typed_into.contains(name)) << name << " is no row of the table";
    return inputs;
}

TEST_F(RefusedInputs, TheUPbDefaultsTakeNoFactorOrRatioThatIsNotANumberAboveZero) {
    start_with_defaults(1);
    using Input = RefusedInput<frm_SetUP>;
    // The factor as U-Pb Step 2 takes it: 1 or more.
    const std::string sd = "Type a number of 1 or more into the box \"Test / reject if deviation >\", please.";
    const std::vector<Input> inputs = {
        {&frm_SetUP::txtOL_SD, "0.5", sd},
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
        windows.open_upb_defaults();
        settle();
    });
    // Every box of the dialog that refuses.
    const std::map<std::string, std::string> refusals = {
        {"txtHg8_4", above_zero("Hg198 / Hg204")},
        {"txtHg9_4", above_zero("Hg199 / Hg204")},
        {"txtHg0_4", above_zero("Hg200 / Hg204")},
        {"txtHg1_4", above_zero("Hg201 / Hg204")},
        {"txtHg2_4", above_zero("Hg202 / Hg204")},
        {"txtPb6_4", above_zero("Pb206 /  Pb204")},
        {"txtPb7_4", above_zero("Pb207 / Pb204")},
        {"txtPb8_4", above_zero("Pb208 / Pb204")},
        {"txtU8_5", above_zero("U238 / U235")},
        {"txtOL_SD", sd},
        {"txtDwe1", dwell("U238")},
        {"txtDwe2", dwell("U235")},
        {"txtDwe3", dwell("Th232")},
        {"txtDwe4", dwell("Pb208")},
        {"txtDwe5", dwell("Pb207")},
        {"txtDwe6", dwell("Pb206")},
        {"txtDwe7", dwell("Pb204")},
    };
    expect_refused<frm_SetUP>(zero_and_letters<frm_SetUP>(upb_control_table(), refusals), [this] {
        windows.open_upb_defaults();
        settle();
    });

    // Numbers above 0 are taken.
    windows.open_upb_defaults();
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
    const std::string dwell_time = dwell("Uniform Dwell Time of");
    const std::string sd = above_zero("Reject if deviation  >");
    std::vector<Input> inputs = {
        {&frm_SetIS::txtMass2, "", second, two},
        {&frm_SetIS::txtMass2, "8x", second, two},
        {&frm_SetIS::txtMass3, "120.5", third, three},
        {&frm_SetIS::txtISppm1, "-5", conc(1)},
        {&frm_SetIS::txtISppm1, "", conc(1)},
        {&frm_SetIS::txtISppm2, "abc", conc(2), two},
        {&frm_SetIS::txtISerr1, "abc", err(1)},
        {&frm_SetIS::txtISerr3, "-1", err(3), three},
        {&frm_SetIS::txtDWEtime, "", dwell_time},
        {&frm_SetIS::txtDWEtime, "15x", dwell_time},
        {&frm_SetIS::txtDWEtime, "1,5", dwell_time},
        {&frm_SetIS::txtSD, "x", sd},
        {&frm_SetIS::txtSD, "0", sd},
    };
    // The concentration and error boxes of all three standards.
    TextBox frm_SetIS::*const concs[] = {&frm_SetIS::txtISppm1, &frm_SetIS::txtISppm2, &frm_SetIS::txtISppm3};
    TextBox frm_SetIS::*const errs[] = {&frm_SetIS::txtISerr1, &frm_SetIS::txtISerr2, &frm_SetIS::txtISerr3};
    for (int k = 1; k <= 3; ++k) {
        for (const char* typed : {"0", "abc"}) inputs.push_back({concs[k - 1], typed, conc(k), three});
        for (const char* typed : {"-1", "abc"}) inputs.push_back({errs[k - 1], typed, err(k), three});
    }
    // The boxes of the dialog's control table that refuse whatever the standards.
    for (Input& input : zero_and_letters<frm_SetIS>(trace_control_table(), {{"txtDWEtime", dwell_time}, {"txtSD", sd}}))
        inputs.push_back(std::move(input));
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
