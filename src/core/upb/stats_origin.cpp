/*
 * Records the load serial and the four interval bounds in the store when statistics are made. The
 * statistics count as current only while a fresh snapshot of these equals the recorded one.
 */
#include "core/upb/stats_origin.h"

#include "core/calc/calc_inputs.h"

namespace tarvik {

namespace {

std::optional<StatsOrigin> origin_now(const DataStore& store) {
    if (!intervals_marked(store)) return std::nullopt;
    return StatsOrigin{store.Load_Serial, *store.Sel_Start, *store.Sel_End, *store.Blank_Start, *store.Blank_End};
}

}  // namespace

void mark_statistics_current(DataStore& store) { store.Stats_Origin = origin_now(store); }

void mark_statistics_stale(DataStore& store) { store.Stats_Origin.reset(); }

bool statistics_current(const DataStore& store) {
    // Both a stored origin and a matching snapshot are needed. With no intervals marked,
    // origin_now gives none, so this is false even if an origin was stored.
    return store.Stats_Origin.has_value() && store.Stats_Origin == origin_now(store);
}

bool require_current_statistics(const DataStore& store, Ui& ui) {
    if (statistics_current(store)) return true;
    show_warning(ui, kStaleResultsMessage);
    return false;
}

}  // namespace tarvik
