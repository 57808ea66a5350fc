#include "setup/frm1_settings.h"

#include "forms_fixture.h"

namespace tarvik {
namespace {

using Frm1Settings = testing::FormsTest;

TEST_F(Frm1Settings, OpensWithTheStepOneCaption) {
    frm1_Settings& step1 = forms.get<frm1_Settings>();
    step1.show();
    EXPECT_EQ(step1.caption(), "TARVIK  -  Step 1: File selection, internal standard");
    EXPECT_EQ(forms.active_form(), &step1);
}

}  // namespace
}  // namespace tarvik
