#pragma once
// The start kit's example taken through Steps 1 and 2 as the user takes it,
// up to an open Step 3.

#include <gtest/gtest.h>

#include "core/calc/concentrations.h"
#include "core/calc/selection_stats.h"
#include "core/store/data_store.h"
#include "rejection/frm3_matrix.h"
#include "setup/trace_fixture.h"
#include "timesel/frm2_time.h"

namespace tarvik::testing {

class StartKitRoad : public TraceStep1 {
protected:
    // Steps 1 and 2: the kit's files, the blank file, Ca43 as internal
    // standard, the signal of slices first..last marked.
    void through_steps_1_and_2(int first = 100, int last = 260) {
        frm1_Settings& w = start(0);
        choose_kit_files(w);
        w.cmdOK.click();
        enter_first_standard(w, "Ca43", "71500", "1000");
        w.cmdNext.click();
        settle();
        ASSERT_TRUE(forms.get<frm2_Time>().visible());
        store->Sel_Start = first;
        store->Sel_End = last;
        store->Sel_Count = last - first + 1;
    }

    // What Step 2's result buttons compute: every selected slice accepted.
    void step2_results() {
        for (int i = 1; i <= store->Num_Iso; ++i) store->Acc_Count[i] = store->Sel_Count;
        ASSERT_TRUE(Calc_Aver_Conc(*store, ui));
        ASSERT_TRUE(Calc_Concentrations(*store, ui));
    }

    frm3_Matrix& step3() {
        forms.get<frm2_Time>().unload();
        frm3_Matrix& w = forms.get<frm3_Matrix>();
        w.show();
        settle();
        return w;
    }
};

}  // namespace tarvik::testing
