// The periodic-table picker: elements take the standard chosen, Accept
// stores the assignment at once, Close stores nothing.

#include <memory>
#include <string>

#include "settings/frm_period.h"
#include "settings/frm_set_is.h"
#include "settings/settings_fixture.h"

namespace tarvik {
namespace {

class Period : public testing::SettingsDialogTest {
protected:
    Period() { start_with_settings(3); }

    // Opened as the user opens it: from the settings dialog, on the periodic table.
    frm_Period& open() {
        windows.open_internal_standards_from_step1();
        settle();
        frm_SetIS& settings = forms.get<frm_SetIS>();
        settings.optPeriod(1).set_value(true);
        settings.cmdShow.click();
        settle();
        return forms.get<frm_Period>();
    }
};

TEST_F(Period, AcceptStoresTheClickedElementsUnderTheChosenStandard) {
    store->setPeriodIS[26] = Value("Ca43");
    frm_Period& w = open();
    EXPECT_TRUE(forms.get<frm_SetIS>().visible());
    EXPECT_EQ(w.Label1.caption(), "Ca43");
    EXPECT_EQ(w.Label2.caption(), "Si29");
    EXPECT_EQ(w.Label3.caption(), "Ca44");
    EXPECT_TRUE(w.Frame1.visible());
    EXPECT_EQ(w.lblEle(26).back_colour(), (Rgb{255, 128, 0}));
    EXPECT_EQ(w.lblEle(20).back_colour(), (Rgb{255, 0, 255}));
    EXPECT_EQ(w.lblEle(1).back_colour(), (Rgb{255, 255, 255}));
    EXPECT_FALSE(w.lblEle(96).visible());

    const auto before = std::make_unique<Settings>(*store);
    w.Label2_Click();
    EXPECT_TRUE(w.Frame2.visible());
    EXPECT_FALSE(w.Frame1.visible());
    w.lblEle_Click(26);
    w.lblEle_Click(20);
    w.lblEle_Click(2);  // He takes none
    EXPECT_EQ(w.lblEle(26).back_colour(), (Rgb{128, 255, 128}));
    w.cmdOK.click();
    settle();
    EXPECT_FALSE(forms.is_loaded<frm_Period>());
    EXPECT_EQ(store->setPeriodIS[26], Value("Si29"));
    EXPECT_EQ(store->setPeriodIS[20], Value("Si29"));
    EXPECT_EQ(store->setPeriodIS[3], Value("Ca44"));  // unassigned elements: IS 3
    for (int z : {1, 2, 10, 18, 36, 54, 86}) {
        const auto i = static_cast<std::size_t>(z);
        EXPECT_EQ(store->setPeriodIS[i], before->setPeriodIS[i]) << z;
        EXPECT_EQ(store->setPeriodEle[i], before->setPeriodEle[i]) << z;
    }
    // Stored at once: the settings dialog's Cancel does not undo it.
    forms.get<frm_SetIS>().cmdCancel.click();
    settle();
    EXPECT_EQ(store->setPeriodIS[26], Value("Si29"));
}

TEST_F(Period, CloseStoresNothing) {
    const std::string before = settings_now();
    frm_Period& w = open();
    w.Label3_Click();
    w.lblEle_Click(26);
    w.cmsClose.click();
    settle();
    EXPECT_FALSE(forms.is_loaded<frm_Period>());
    EXPECT_EQ(settings_now(), before);
}

}  // namespace
}  // namespace tarvik
