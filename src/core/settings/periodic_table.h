#pragma once
// The periodic-table assignment of the internal standards: elements 1..96
// (H to Cm) where the picker places them, and the standard slot each
// element holds while the picker is open. Accept writes the slots back.

#include <array>
#include <string>

#include "core/store/store_settings.h"

namespace tarvik {

struct ElementCell {
    const char* symbol;
    double left, top;  // twips in the picker
    bool assignable;   // H and the noble gases are not
    bool shown;        // Cm is not
};

// Element i at index i, 1..96.
const std::array<ElementCell, kPeriodicCells + 1>& element_cells();

// The three standard names as the picker shows them, IS 1..3 at 1..3.
using StandardNames = std::array<std::string, 4>;

class PeriodicAssignment {
public:
    // 0 = no standard (the elements that take none).
    using Slots = std::array<int, kPeriodicCells + 1>;

    // Each element takes the last standard whose name equals its stored
    // name; an assignable element that matches none starts with IS 3.
    PeriodicAssignment(const Settings& settings, const StandardNames& names);

    int slot(int element) const { return slots_[static_cast<std::size_t>(element)]; }
    // A click on an assignable element gives it the standard chosen.
    void assign(int element, int standard);

    // The symbols and, for every element that holds a standard, its name.
    void accept(Settings& settings) const;

private:
    StandardNames names_;
    Slots slots_{};
};

}  // namespace tarvik
