/*
 * Handles the quick-look requests of both Step 2 windows. Each does nothing unless both Sel_Start
 * and Sel_End are set.
 */
#include "timesel/step2_result_requests.h"

#include "core/store/data_store.h"
#include "core/upb/concentration_look.h"
#include "forms/program.h"
#include "common/navigator.h"

namespace tarvik {

void Trace_Result_Request(Program& program) {
    DataStore& s = program.store;
    if (!s.Sel_Start || !s.Sel_End) return;
    if (s.Blank_From_Data == 1 && (!s.Blank_Start || !s.Blank_End)) {
        // While the blank interval is unmarked, every isotope's Acc_Count becomes the full
        // selection and no preview opens.
        for (int i = 1; i <= s.Num_Iso; ++i) s.Acc_Count[i] = s.Sel_Count;
        return;
    }
    program.navigator.preview_average_concentrations();
}

void UPb_Result_Request(Program& program) {
    DataStore& s = program.store;
    if (!s.Sel_Start || !s.Sel_End) return;
    if (Look_At_Concentrations(s, program.ui)) program.navigator.show_average_concentrations();
}

}  // namespace tarvik
