/*
 * Updates the interval bounds and counts in the store from presses on a plot. fields_of maps each
 * of the four bounds to its own and its partner's slice and line fields through member pointers,
 * so move_bound handles all four with one body; the count functions and restore_refinement_start
 * rewrite the counts after the bounds change.
 */
#include "core/plots/interval_marking.h"

#include <algorithm>
#include <cmath>

namespace tarvik {

namespace {

struct BoundFields {
    OptInt DataStore::*bound;
    double DataStore::*line;
    OptInt DataStore::*other;
    double DataStore::*other_line;
    bool is_start;
};

BoundFields fields_of(IntervalBound bound) {
    switch (bound) {
        case IntervalBound::SelStart:
            return {&DataStore::Sel_Start, &DataStore::Sel_X1, &DataStore::Sel_End, &DataStore::Sel_X2, true};
        case IntervalBound::SelEnd:
            return {&DataStore::Sel_End, &DataStore::Sel_X2, &DataStore::Sel_Start, &DataStore::Sel_X1, false};
        case IntervalBound::BlankStart:
            return {&DataStore::Blank_Start, &DataStore::Blk_X1, &DataStore::Blank_End, &DataStore::Blk_X2, true};
        case IntervalBound::BlankEnd:
            break;
    }
    // BlankEnd, and any value outside the enum, falls through to the blank end's fields.
    return {&DataStore::Blank_End, &DataStore::Blk_X2, &DataStore::Blank_Start, &DataStore::Blk_X1, false};
}

// A start of 5 with the end unset gives 0 - 5 + 1 = -4.
int count_of(const OptInt& start, const OptInt& end) { return end.value_or(0) - start.value_or(0) + 1; }

}  // namespace

int click_slice(double x, double width, int num_slices) {
    if (!(width > 0.0) || num_slices < 1) return 0;
    // A press at x 50 on a plot 200 wide with 40 slices gives floor(10.5) = 10.
    const double slice = std::floor(x / width * num_slices + 0.5);
    return static_cast<int>(std::clamp(slice, 0.0, static_cast<double>(num_slices)));
}

bool move_bound(DataStore& store, IntervalBound bound, double x, double width) {
    const BoundFields f = fields_of(bound);
    // Whether the other line is set is told by its bound: a line may stand at x 0.
    if (store.*f.other) {
        const double other_x = store.*f.other_line;
        if (f.is_start ? other_x < x : other_x > x) return false;
    }
    store.*f.line = x;
    store.*f.bound = std::max(click_slice(x, width, store.Num_Slices), 1);
    return true;
}

void count_selection(DataStore& store) {
    store.Sel_Count = count_of(store.Sel_Start, store.Sel_End);
    store.Kept_Count = store.Sel_Count;
}

void count_blank(DataStore& store) { store.Blank_Count = count_of(store.Blank_Start, store.Blank_End); }

std::string blank_interval_text(const DataStore& store) {
    const auto text = [](const OptInt& bound) { return bound ? std::to_string(*bound) : std::string(); };
    return text(store.Blank_Start) + " - " + text(store.Blank_End);
}

void restore_refinement_start(DataStore& store) {
    // Zizz_Start and Zizz_End use 0 for an unset bound; they are cleared after the copy, so the
    // start is restored only once.
    const auto bound = [](int slice) { return slice != 0 ? OptInt(slice) : std::nullopt; };
    store.Sel_Start = bound(store.Zizz_Start);
    store.Sel_End = bound(store.Zizz_End);
    count_selection(store);
    store.Zizz_Start = store.Zizz_End = 0;
}

}  // namespace tarvik
