#pragma once
// The points of the concordia diagram, a scatter of the selected slices in
// the Wetherill (207/235 across, 206/238 up) or the Tera-Wasserburg (238/206
// across, 207/206 up) projection, each axis spanning the extremes of the
// last statistics run over the central 80 % of the box.

#include <vector>

#include "core/store/data_store.h"

namespace tarvik {

// setConcordia 1 is Tera-Wasserburg; anything else, unset included, Wetherill.
bool tera_wasserburg(const DataStore& store);

struct ConcordiaPoint {
    double x, y;        // twips from the top left corner of the box
    bool outlier_mark;  // a one-slice point of a slice flagged as an outlier
};

// One point per bin of `bin_width` consecutive slices from Sel_Start on; a
// last bin that would pass Sel_End is left out. A point is the mean of its
// slices' values (in Tera-Wasserburg the mean of 1 / Ratio_68). On an axis
// whose two ends are equal, or cannot be computed, the points lie in its
// middle; a point whose value cannot be computed is left out. None before
// the first statistics run or while a bound of the selection is unset.
std::vector<ConcordiaPoint> concordia_points(const DataStore& store, int bin_width, double width, double height);

}  // namespace tarvik
