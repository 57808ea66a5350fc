#pragma once
// Step 2 of the trace-element road reached as the user reaches it from the
// start kit: example-1.csv, OK, Ca43 as internal standard, Next.

#include "setup/trace_fixture.h"
#include "timesel/frm2_time.h"

namespace tarvik::testing {

class Step2Road : public TraceStep1 {
protected:
    frm2_Time& through_step1(frm1_Settings& step1) {
        browse(step1.cmdLoadCSV, kit_file("example-1.csv"));
        step1.cmdOK.click();
        EXPECT_EQ(step1.comboIso.text(), "Ca43");
        step1.cmdNext.click();
        settle();
        EXPECT_TRUE(ui.messages().empty()) << ui.message_texts().front();
        EXPECT_FALSE(forms.is_loaded<frm1_Settings>());
        frm2_Time& step2 = forms.get<frm2_Time>();
        EXPECT_TRUE(step2.visible());
        return step2;
    }
};

}  // namespace tarvik::testing
