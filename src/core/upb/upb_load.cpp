#include "core/upb/upb_load.h"

#include "core/upb/stats_origin.h"

namespace tarvik {

void Reset_UPb_Results(DataStore& store) {
    ++store.Load_Serial;
    mark_statistics_stale(store);
    for (OptDouble RatioStats::*extreme : {&RatioStats::Max_68, &RatioStats::Max_75, &RatioStats::Max_76,
                                           &RatioStats::Min_68, &RatioStats::Min_75, &RatioStats::Min_76})
        (store.*extreme).reset();
    store.Zizz_Pending = false;
    store.Zizz_Accept = false;
    store.Zizz_Start = store.Zizz_End = 0;
    static_cast<RefinementState&>(store) = RefinementState{};
}

}  // namespace tarvik
