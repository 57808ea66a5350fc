#pragma once
// Where the drift plot puts rows, factors, ticks and axis numbers, in twips
// from the plot box's top left corner; the window draws them.

#include <optional>
#include <vector>

#include "core/store/data_store.h"

namespace tarvik {

// Row i lies at 2.5 % + (i - 1) x Drift_Step of the box width, the last row at 97.5 %.
double drift_step(int num_files, double width);
double drift_x(int row, int num_files, double width);

// Drift_Min at 80 % of the height, Drift_Max at 20 %, measured downwards.
double drift_y(const DataStore& store, double factor, double height);

// A tick below the box under row position p (0 = the first row): 60 twips
// long, 110 at every tenth position; every position below 200 rows, every
// second one from 200 on.
struct DriftTick {
    int position;
    int length;
};
std::vector<DriftTick> drift_row_ticks(int num_files);

// The numbers under the rows: element `label` of lbl shows `row`, centred
// under it; every 10th row below 100 rows, 20th up to 200, 40th up to 400, 50th above.
struct DriftNumber {
    int label;
    int row;
};
std::vector<DriftNumber> drift_row_numbers(int num_files);

// The levels 0.80 .. 1.20 in steps of 0.01 that lie inside the box: a tick
// of 60 twips left of it (110 for 1.00); every fifth carries its label,
// 0 = "0.80" .. 8 = "1.20", its top 80 twips above the level.
struct DriftLevel {
    double y;
    int length;
    std::optional<int> label;
};
std::vector<DriftLevel> drift_levels(const DataStore& store, double height);

}  // namespace tarvik
