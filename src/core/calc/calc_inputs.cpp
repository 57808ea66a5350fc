/*
 * Cuts a marked interval to the data's slices, and shows the failure message shared by the
 * trace-element results.
 */
#include "core/calc/calc_inputs.h"

#include <algorithm>

namespace tarvik {

std::optional<SliceRange> interval_within_data(const OptInt& start, const OptInt& end, int num_slices) {
    if (!start || !end) return std::nullopt;
    // Clamps the bounds to 1..min(num_slices, kMaxSlices): 0..50 in 40 slices gives 1..40, while
    // 45..50 gives count -4 and so nothing.
    const SliceRange range{std::max(*start, 1), std::min(*end, std::min(num_slices, kMaxSlices))};
    if (range.count() < 1) return std::nullopt;
    return range;
}

void report_result_failure(Ui& ui, const std::string& what_failed) {
    show_warning(ui,
                 what_failed +
                     " Probably there are too much extreme numbers in the selected blank, or the data set does not "
                     "contain all internal standards.",
                 kProgramTitle);
}

}  // namespace tarvik
