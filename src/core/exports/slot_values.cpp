/*
 * slot_rates reads the signal, signal deviation, blank and blank deviation of the column a slot
 * points to. hg204_blank derives the 204Hg blank from the mercury slot's blank.
 */
#include "core/exports/slot_values.h"

#include "core/calc/upb_corrections.h"
#include "core/upb/ratio_series.h"

namespace tarvik {

SlotRates slot_rates(const DataStore& store, int IsoSlots::*slot) {
    const int column = store.*slot;
    // A slot that is not a data column reads 0 in all four values.
    if (!is_data_column(store, column)) return {0.0, 0.0, 0.0, 0.0};
    const auto number = [](const ResultCell& cell) {
        return cell.has_value() ? OptDouble(cell.value()) : std::nullopt;
    };
    return {number(store.Sel_Mean_Cps[column]), number(store.Sel_SD_Cps[column]), store.Blank_Mean[column],
            store.Blank_SD[column]};
}

// A blank of 1000 over a ratio of 4 gives 250. With no ratio found the result is 0; a zero ratio
// or an unset blank gives unset.
OptDouble hg204_blank(const DataStore& store) {
    const Value* natural = natural_hg_ratio(store, store.Hgused_Mass);
    if (natural == nullptr) return 0.0;
    const double ratio = natural->num();
    const OptDouble blank = slot_rates(store, &IsoSlots::Pos_Hgused).blank;
    if (ratio == 0.0 || !blank) return std::nullopt;
    return *blank / ratio;
}

}  // namespace tarvik
