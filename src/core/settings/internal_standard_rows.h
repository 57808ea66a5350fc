#pragma once
// The internal-standard rows of the trace-element settings: one to three
// standards, each a data column with a concentration and its error, used by
// mass from the lower boundary of its row up to the next row's boundary
// less 1 (the last row in use to 300 amu).

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/store/store_references.h"
#include "core/store/store_settings.h"

namespace tarvik {

struct DataStore;

// Standard k's working record and its settings copies.
struct StandardSlot {
    int IntStdSlots::*index;
    std::string IntStdSlots::*name;
    double IntStdSlots::*conc;
    double IntStdSlots::*err;
    Value Settings::*set_name;
    Value Settings::*set_conc;
    Value Settings::*set_err;
};
// Standards 1..3 at 0..2.
const std::array<StandardSlot, 3>& standard_slots();

// The upper boundaries of rows 1..3 for `count` standards in use.
std::array<std::string, 3> upper_boundaries(int count, std::string_view mass2, std::string_view mass3);

// The checks on leaving a boundary box: the message, or nothing.
std::optional<std::string> mass2_refusal(std::string_view mass2);
std::optional<std::string> mass3_refusal(std::string_view mass2, std::string_view mass3);

// Apply and Save As: the boundary boxes in use (by mass only) must hold
// whole numbers and pass their leaving checks; then both boxes are tested
// against 300 amu whatever the count and mode; then a box out of use that
// is not empty must pass its leaving check too (the third, with the second
// empty, from 6 amu up): the dialog stores only boundaries within its
// ranges, though a settings file may hold others, which it shows.
struct BoundaryRefusal {
    int box;  // 2 or 3: txtMass2 or txtMass3
    std::string message;
};
std::optional<BoundaryRefusal> boundary_refusal(int count, bool by_mass, std::string_view mass2,
                                                std::string_view mass3);

// A standard in use needs a name.
std::optional<std::string> standard_name_refusal(int count, const std::array<std::string, 3>& names);

// A standard in use needs a concentration above 0 and an error of 0 or
// more, each a number: the message naming the first box that is not.
struct StandardValueRefusal {
    int standard;  // 1..3
    bool error;    // the "±" box, else the concentration
    std::string message;
};
std::optional<StandardValueRefusal> standard_value_refusal(int count, const std::array<std::string, 3>& concs,
                                                           const std::array<std::string, 3>& errs);

// Each standard whose name is a data column (the last equal one) takes that
// column and name, in its working record and in its setting; other names
// are not taken.
void take_standard_names(DataStore& store, const std::array<std::string, 3>& names);

// A settings or defaults file read names the working standards anew: each
// takes the last data column of its name, or none, as after a data load.
void find_standard_columns(DataStore& store);

}  // namespace tarvik
