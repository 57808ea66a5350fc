/*
 * Builds the picker cells of elements 1..kPeriodicCells once, from a symbol table and a twip grid,
 * and keeps the standard slot each element holds while the picker is open. The constructor reads
 * the slots from the stored names. assign changes them one click at a time. accept writes the
 * symbols and names back. The cells decide which elements can take a standard at all.
 */
#include "core/settings/periodic_table.h"

namespace tarvik {
namespace {

// Index 0 is a blank placeholder, so an atomic number indexes its own symbol.
constexpr const char* kSymbols[kPeriodicCells + 1] = {
    "",   "H",  "He", "Li", "Be", "B",  "C",  "N",  "O",  "F",  "Ne", "Na", "Mg", "Al", "Si", "P",  "S",
    "Cl", "Ar", "K",  "Ca", "Sc", "Ti", "V",  "Cr", "Mn", "Fe", "Co", "Ni", "Cu", "Zn", "Ga", "Ge", "As",
    "Se", "Br", "Kr", "Rb", "Sr", "Y",  "Zr", "Nb", "Mo", "Tc", "Ru", "Rh", "Pd", "Ag", "Cd", "In", "Sn",
    "Sb", "Te", "I",  "Xe", "Cs", "Ba", "La", "Ce", "Pr", "Nd", "Pm", "Sm", "Eu", "Gd", "Tb", "Dy", "Ho",
    "Er", "Tm", "Yb", "Lu", "Hf", "Ta", "W",  "Re", "Os", "Ir", "Pt", "Au", "Hg", "Tl", "Pb", "Bi", "Po",
    "At", "Rn", "Fr", "Ra", "Ac", "Th", "Pa", "U",  "Np", "Pu", "Am", "Cm"};

// Twip grid: group column c of 18 sits at kLeft + 600·(c−1), and period p sits at kTop +
// 480·(p−1).
constexpr double kLeft = 240, kTop = 240, kColumnStep = 600, kPeriodStep = 480;
constexpr double kRareEarthLeft = 1800, kLanthanideTop = 3360, kActinideTop = 3840;

// The atomic numbers of hydrogen and the noble gases, the cells that can never take a standard.
bool is_noble_or_hydrogen(int z) { return z == 1 || z == 2 || z == 10 || z == 18 || z == 36 || z == 54 || z == 86; }

// Period and 18-column group of the elements outside the two rare-earth rows.
struct Place {
    int period, column;
};

// Called only for elements outside 57..71 and below 89; make_cells places those ranges on their
// own rows.
Place place_of(int z) {
    if (z <= 2) return {1, z == 1 ? 1 : 18};
    static constexpr int kPeriodStart[] = {0, 1, 3, 11, 19, 37, 55, 87};
    // Walks down from period 7 to the first period whose start is not above z. For example, z = 26
    // stops at period 4 (start 19), giving k = 7 and column 8.
    int period = 7;
    while (z < kPeriodStart[period]) --period;
    const int k = z - kPeriodStart[period];  // 0-based position in the period
    // Periods 2 and 3 have two s-block elements and then jump to group 13: C (z = 6, k = 3) lands
    // in column 14.
    if (period <= 3) return {period, k < 2 ? k + 1 : k + 11};
    if (period <= 5) return {period, k + 1};
    // Periods 6 and 7: after the two s-block elements the table goes on at
    // group 4, behind the fourteen rare earths of the rows below.
    return {period, k < 2 ? k + 1 : k - 14 + 1};
}

std::array<ElementCell, kPeriodicCells + 1> make_cells() {
    std::array<ElementCell, kPeriodicCells + 1> cells{};
    for (int z = 1; z <= kPeriodicCells; ++z) {
        ElementCell& cell = cells[static_cast<std::size_t>(z)];
        cell.symbol = kSymbols[z];
        cell.assignable = !is_noble_or_hydrogen(z);
        // Every cell but the last is shown.
        cell.shown = z != kPeriodicCells;
        // The lanthanides La..Lu fill one row and the actinides from Ac fill another, both
        // starting at kRareEarthLeft. Gd (z = 64) lands at left 1800 + 600·7 = 6000, top 3360.
        if (z >= 57 && z <= 71) {
            cell.left = kRareEarthLeft + kColumnStep * (z - 57);
            cell.top = kLanthanideTop;
        } else if (z >= 89) {
            cell.left = kRareEarthLeft + kColumnStep * (z - 89);
            cell.top = kActinideTop;
        } else {
            const Place p = place_of(z);
            // Fe (period 4, column 8) lands at left 240 + 600·7 = 4440, top 240 + 480·3 = 1680.
            cell.left = kLeft + kColumnStep * (p.column - 1);
            cell.top = kTop + kPeriodStep * (p.period - 1);
        }
    }
    return cells;
}

}  // namespace

const std::array<ElementCell, kPeriodicCells + 1>& element_cells() {
    // Built on the first call and shared by every later caller; index 0 keeps its zero-initialised
    // cell.
    static const std::array<ElementCell, kPeriodicCells + 1> cells = make_cells();
    return cells;
}

PeriodicAssignment::PeriodicAssignment(const Settings& settings, const StandardNames& names) : names_(names) {
    for (int z = 1; z <= kPeriodicCells; ++z) {
        const auto i = static_cast<std::size_t>(z);
        int& slot = slots_[i];
        // The default comes first: assignable elements start at IS 3, the rest at 0 (none).
        slot = element_cells()[i].assignable ? 3 : 0;
        const std::string stored = settings.setPeriodIS[i].text();
        // Every k is tested, so when several standard names are equal the last one wins. The match
        // is taken for any element, assignable or not.
        for (int k = 1; k <= 3; ++k) {
            if (stored == names_[static_cast<std::size_t>(k)]) slot = k;
        }
    }
}

void PeriodicAssignment::assign(int element, int standard) {
    const auto i = static_cast<std::size_t>(element);
    // A click on hydrogen or a noble gas changes nothing.
    if (element_cells()[i].assignable) slots_[i] = standard;
}

void PeriodicAssignment::accept(Settings& settings) const {
    for (int z = 1; z <= kPeriodicCells; ++z) {
        const auto i = static_cast<std::size_t>(z);
        // The symbol is written for every element, whether it holds a slot or not.
        settings.setPeriodEle[i] = Value(element_cells()[i].symbol);
        // An element with slot 0 keeps whatever name is already stored for it.
        if (slots_[i] == 0) continue;
        // An entry that keeps its name keeps its kind too (an empty entry stays empty).
        const std::string& name = names_[static_cast<std::size_t>(slots_[i])];
        if (settings.setPeriodIS[i].text() != name) settings.setPeriodIS[i] = Value(name);
    }
}

}  // namespace tarvik
