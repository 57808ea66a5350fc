// Back from either Step 2 window: Step 1 shown anew, the axis tops of the
// Step 2 plots forgotten so that the next Step 2 window scales anew, and the
// Step 2 window gone.

#include "core/store/data_store.h"
#include "step1_fixture.h"
#include "timesel/frm2_time.h"
#include "timesel/frm2_up.h"

namespace tarvik {
namespace {

class Step2Back : public testing::Step1Test {
protected:
    template <class Step2>
    void expect_back_to_step1() {
        DataStore& s = *store;
        s.YMax_Full1 = s.YMax_Full2 = s.YMax_Pict1 = s.YMax_Pict2 = 5000.0;
        s.YMax_Inp1 = s.YMax_Inp2 = 2500.0;
        Step2& step2 = forms.get<Step2>();
        step2.show();
        settle();
        step2.cmdBack.click();
        settle();
        EXPECT_FALSE(forms.is_loaded<Step2>());
        ASSERT_TRUE(forms.is_loaded<frm1_Settings>());
        EXPECT_TRUE(step1().visible());
        for (double top : {s.YMax_Full1, s.YMax_Full2, s.YMax_Pict1, s.YMax_Pict2}) EXPECT_EQ(top, 0.0);
        // A requested top of 0 counts as none.
        EXPECT_EQ(s.YMax_Inp1, 0.0);
        EXPECT_EQ(s.YMax_Inp2, 0.0);
        EXPECT_FALSE(quit);
    }
};

TEST_F(Step2Back, TimeSelectionReturnsToStepOne) {
    start_up(0);
    expect_back_to_step1<frm2_Time>();
}

TEST_F(Step2Back, UPbWindowReturnsToStepOne) {
    start_up(1);
    expect_back_to_step1<frm2_UP>();
}

}  // namespace
}  // namespace tarvik
