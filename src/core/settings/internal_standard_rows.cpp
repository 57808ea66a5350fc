/*
 * Checks and takes the trace-element internal-standard rows: the mass boundary boxes, the standard
 * names, and their concentrations and errors. standard_slots lists, for each standard, its
 * working-record members and its settings members. take_standard_names and find_standard_columns
 * write through them into the DataStore. The boundary checks run in a fixed order and return the
 * first refusal found.
 */
#include "core/settings/internal_standard_rows.h"

#include <cmath>

#include "core/base/number_text.h"
#include "core/calc/isotope_recognition.h"
#include "core/store/data_store.h"

namespace tarvik {
namespace {

// The lower and upper limits, in amu, of the boundary boxes.
constexpr double kLowestMass = 6.0, kHighestMass = 300.0;

// For example, "50" gives "49": a row ends one below the next row's boundary.
std::string one_below(std::string_view mass) { return general_number_text(read_number(mass) - 1.0); }

// "12.0" counts as whole and "12.5" does not.
bool whole_number_text(std::string_view text) {
    if (!is_number_text(text)) return false;
    const double value = read_number(text);
    return value == std::floor(value);
}

// Any k other than 2 gives "third".
std::string standard_ordinal(int k) { return k == 2 ? "second" : "third"; }

// Only spaces count as blank here; a tab does not.
bool is_blank(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

}  // namespace

const std::array<StandardSlot, 3>& standard_slots() {
    static const std::array<StandardSlot, 3> slots = {{
        {&IntStdSlots::IS_Index1, &IntStdSlots::IS_Name1, &IntStdSlots::IS_Conc1, &IntStdSlots::IS_Err1,
         &Settings::setIntSta, &Settings::setCcIntSta, &Settings::setErIntSta},
        {&IntStdSlots::IS_Index2, &IntStdSlots::IS_Name2, &IntStdSlots::IS_Conc2, &IntStdSlots::IS_Err2,
         &Settings::setIntSta2, &Settings::setCcIntSta2, &Settings::setErIntSta2},
        {&IntStdSlots::IS_Index3, &IntStdSlots::IS_Name3, &IntStdSlots::IS_Conc3, &IntStdSlots::IS_Err3,
         &Settings::setIntSta3, &Settings::setCcIntSta3, &Settings::setErIntSta3},
    }};
    return slots;
}

std::array<std::string, 3> upper_boundaries(int count, std::string_view mass2, std::string_view mass3) {
    const std::string top = general_number_text(kHighestMass);
    // With mass2 "50" and mass3 "120", count 3 gives {"49", "119", "300"}, count 2 gives {"49",
    // "300", "300"}, and count 1 gives "300" for all three.
    return {count >= 2 ? one_below(mass2) : top, count >= 3 ? one_below(mass3) : top, top};
}

std::optional<std::string> mass2_refusal(std::string_view mass2) {
    // For example, "5" is refused.
    if (read_number(mass2) < kLowestMass) return "Give bigger value than 6 amu.";
    return std::nullopt;
}

std::optional<std::string> mass3_refusal(std::string_view mass2, std::string_view mass3) {
    // An equal mass3 passes; only a mass3 below mass2 is refused.
    if (read_number(mass2) > read_number(mass3)) return "Give bigger value than " + std::string(mass2) + " amu.";
    return std::nullopt;
}

std::optional<BoundaryRefusal> boundary_refusal(int count, bool by_mass, std::string_view mass2,
                                                std::string_view mass3) {
    // A boundary that is no whole number would make a range such as "from 6 to -1 amu".
    const std::string_view masses[] = {mass2, mass3};
    for (int box = 2; box <= 3; ++box) {
        // The whole-number test applies only in by-mass mode and only to boxes whose standard is
        // in use (count >= box).
        if (by_mass && count >= box && !whole_number_text(masses[box - 2]))
            return BoundaryRefusal{box, "Type the lowest mass of the " + standard_ordinal(box) +
                                            " internal standard as a whole number of amu, please."};
    }
    // The rows in use first; a box out of use may stay empty, and one that
    // holds a mass is tested after the upper limit.
    const auto leaving_refusal = [&](int box) -> std::optional<BoundaryRefusal> {
        // With mass2 blank, box 3 is held to the 6 amu lower limit instead: mass2 "" and mass3 "4"
        // refuses box 3 with "Give bigger value than 6 amu."
        auto message = box == 2                ? mass2_refusal(mass2)
                       : is_blank(mass2) ? mass2_refusal(mass3)
                                         : mass3_refusal(mass2, mass3);
        if (message) return BoundaryRefusal{box, *message};
        return std::nullopt;
    };
    for (int box = 2; box <= 3; ++box) {
        if (!(by_mass && count >= box)) continue;
        if (auto refusal = leaving_refusal(box)) return refusal;
    }
    const std::string invalid = "Invalid value!\r\rSet the mass boundary for the ";
    // These two limits are tested whatever the count and mode.
    if (read_number(mass2) > kHighestMass)
        return BoundaryRefusal{2, invalid + "second internal standard less than 300 amu."};
    if (read_number(mass3) > kHighestMass)
        return BoundaryRefusal{3, invalid + "third internal standard less than 300 amu."};
    // Boxes in use have already passed their test above, so this pass can only refuse a non-blank
    // box that is out of use.
    for (int box = 2; box <= 3; ++box) {
        if (is_blank(masses[box - 2])) continue;
        if (auto refusal = leaving_refusal(box)) return refusal;
    }
    return std::nullopt;
}

std::optional<std::string> standard_name_refusal(int count, const std::array<std::string, 3>& names) {
    for (int k = 1; k <= count && k <= 3; ++k) {
        // Only standards 1..count are tested, and at most three; a name of only spaces is refused,
        // naming the first such standard.
        if (names[static_cast<std::size_t>(k - 1)].find_first_not_of(' ') == std::string::npos)
            return "Give the name of internal standard " + std::to_string(k) + ", please.";
    }
    return std::nullopt;
}

std::optional<StandardValueRefusal> standard_value_refusal(int count, const std::array<std::string, 3>& concs,
                                                           const std::array<std::string, 3>& errs) {
    for (int k = 1; k <= count && k <= 3; ++k) {
        const std::string& conc = concs[static_cast<std::size_t>(k - 1)];
        const std::string& err = errs[static_cast<std::size_t>(k - 1)];
        const std::string of = " of internal standard " + std::to_string(k) + ", please.";
        // The negated test also refuses a NaN. Each standard's concentration is tested before its
        // error, standard by standard.
        if (!is_number_text(conc) || !(read_number(conc) > 0.0))
            return StandardValueRefusal{k, false, "Type a number above 0 into the box \"conc. [ppm]:\"" + of};
        // An error of 0 is allowed.
        if (!is_number_text(err) || read_number(err) < 0.0)
            return StandardValueRefusal{k, true, "Type a number of 0 or more into the error box \"\u00b1\"" + of};
    }
    return std::nullopt;
}

void take_standard_names(DataStore& store, const std::array<std::string, 3>& names) {
    for (std::size_t k = 0; k < 3; ++k) {
        const StandardSlot& slot = standard_slots()[k];
        // Columns 0..Num_Iso are all compared, so a later match overwrites an earlier one; a name
        // that matches no column leaves the slot as it was.
        for (int i = 0; i <= store.Num_Iso; ++i) {
            if (store.Iso_Name[static_cast<std::size_t>(i)] != names[k]) continue;
            store.*slot.index = i;
            store.*slot.name = names[k];
            store.*slot.set_name = Value(names[k]);
        }
    }
}

void find_standard_columns(DataStore& store) {
    // Every slot is assigned, including the case where column_named finds no column.
    for (const StandardSlot& slot : standard_slots()) store.*slot.index = column_named(store, store.*slot.name);
}

}  // namespace tarvik
