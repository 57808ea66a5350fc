#include "timesel/step2_result_requests.h"

#include "core/store/data_store.h"
#include "core/upb/concentration_look.h"
#include "output/frm_aver_conc.h"

namespace tarvik {

void Trace_Result_Request(Program& program) {
    DataStore& s = program.store;
    if (!s.Sel_Start || !s.Sel_End) return;
    if (s.Blank_From_Data == 1 && (!s.Blank_Start || !s.Blank_End)) {
        for (int i = 1; i <= s.Num_Iso; ++i) s.Acc_Count[i] = s.Sel_Count;
        return;
    }
    Preview_Average_Concentrations(program);
}

void UPb_Result_Request(Program& program) {
    DataStore& s = program.store;
    if (!s.Sel_Start || !s.Sel_End) return;
    if (Look_At_Concentrations(s, program.ui)) show_frm_AverConc(program);
}

}  // namespace tarvik
