#pragma once
// Leaving Step 2 for Step 3: the checks of the marked intervals, the offer
// to make a blank file of a noisy blank, and the former selection that the
// next file shows as a guide.

#include <optional>
#include <string>

#include "core/store/data_store.h"

namespace tarvik {

// Why Next Step refuses, and whether the user is led back to the signal plot.
struct NextRefusal {
    const char* text;
    bool focus_signal_plot;
};

// The first of the four checks of the intervals that fails, in their order;
// none when Step 3 may open.
std::optional<NextRefusal> next_step_refusal(const DataStore& store);

// The blank comes from an interval of the data and no blank file is being
// made: the blank is computed from that interval and kept as the former blank.
bool blank_marked_in_data(const DataStore& store);

// Far blank values were counted and the settings ask to offer their test.
bool offers_noisy_blank_test(const DataStore& store);
// The question of the offer, with `noisy_values` far blank values.
std::string noisy_blank_question(int noisy_values);

// Yes to the offer: the blank interval becomes the signal interval, which
// Step 1 goes on with to make a blank file. The blank bounds are left unset:
// a bound of 0 would count as set and open a blank at slice 0 later.
void take_blank_as_signal(DataStore& store);

// The signal interval as the guide of the next file.
void Store_Former_Signal(DataStore& store);
// Next Step's former selection: the signal interval, and the blank interval
// when it is marked in the data.
void Store_Former_Selection(DataStore& store);

// The guide of the former selection is drawn: its end lies right of its
// start, and both bounds lie within the slices of the loaded file (a file of
// another length keeps the bounds, which its layout would place off the plot).
bool former_selection_shown(const DataStore& store);

}  // namespace tarvik
