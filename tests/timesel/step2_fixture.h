#pragma once
// Step 2 of the trace-element road reached as the user reaches it from the
// start kit: example-1.csv, OK, Ca43 as internal standard, Next.

#include "core/store/data_store.h"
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

    // The intervals the kit's README states for its example: the signal
    // 100-260 and, unless told otherwise, the blank 1-84.
    void mark_kit_intervals(bool blank_marked = true) {
        DataStore& s = *store;
        if (blank_marked) {
            s.Blank_Start = 1;
            s.Blank_End = 84;
            s.Blank_Count = 84;
        }
        s.Sel_Start = 100;
        s.Sel_End = 260;
        s.Sel_Count = 161;
    }
};

}  // namespace tarvik::testing
