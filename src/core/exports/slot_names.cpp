/*
 * Names mode-3 slots: the mercury slot always gets kHgSlotName, every other slot gets its
 * recognised special isotope. A quotient name joins two slot names with "/".
 */
#include "core/exports/slot_names.h"

#include "core/calc/isotope_recognition.h"
#include "core/upb/ratio_series.h"

namespace tarvik {

std::string drom_slot_name(const DataStore& store, int IsoSlots::*slot) {
    if (slot == &IsoSlots::Pos_Hgused) return kHgSlotName;
    return special_isotope_name(store, slot);
}

std::string drom_quotient_name(const DataStore& store, int IsoSlots::*numerator, int IsoSlots::*denominator) {
    return drom_slot_name(store, numerator) + "/" + drom_slot_name(store, denominator);
}

// The caption uses the series' own numerator and denominator slots.
std::string drom_ratio_box_caption(const DataStore& store, RatioSeries series) {
    const SeriesInfo& info = series_info(series);
    return drom_quotient_name(store, info.numerator, info.denominator);
}

}  // namespace tarvik
