#include "core/upb/concentration_look.h"

#include <memory>

#include "core/output/quick_results.h"

namespace tarvik {

bool Look_At_Concentrations(DataStore& store, Ui& ui) {
    const auto look = std::make_unique<DataStore>(store);
    look->Conc_Mean.fill(ResultCell::no_column());
    look->Conc_SD.fill(ResultCell::no_column());
    if (!Recompute_Quick_Results(*look, ui)) return false;
    store.Conc_Mean = look->Conc_Mean;
    store.Conc_SD = look->Conc_SD;
    return true;
}

}  // namespace tarvik
