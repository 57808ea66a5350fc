/*
 * Recognises data columns by their headings and stores the column of each U-Pb isotope in a member
 * slot of the store. kUPbIsotopes ties each element and mass to a pointer to an IsoSlots member,
 * so clearing, filling and the choice of mercury isotope all walk one table. Both finders clear
 * every slot first, so no slot from an earlier load or mode survives. Columns count from 1, and a
 * slot of 0 means not found.
 */
#include "core/calc/isotope_recognition.h"

#include <array>
#include <string>
#include <string_view>

namespace tarvik {

namespace {

using Slot = int IsoSlots::*;

// One recognised isotope: element and mass give its headings, and slot is the store member that
// receives its column.
struct UPbIsotope {
    std::string_view element;
    int mass;
    Slot slot;
};

// In the order they are tested; the mercury isotopes lightest first, so that
// the heaviest one present is chosen last.
constexpr std::array<UPbIsotope, 12> kUPbIsotopes{{
    {"Hg", 198, &IsoSlots::Pos_Hg198},
    {"Hg", 199, &IsoSlots::Pos_Hg199},
    {"Hg", 200, &IsoSlots::Pos_Hg200},
    {"Hg", 201, &IsoSlots::Pos_Hg201},
    {"Hg", 202, &IsoSlots::Pos_Hg202},
    {"Pb", 204, &IsoSlots::Pos_Pb204},
    {"Pb", 206, &IsoSlots::Pos_Pb206},
    {"Pb", 207, &IsoSlots::Pos_Pb207},
    {"Pb", 208, &IsoSlots::Pos_Pb208},
    {"Th", 232, &IsoSlots::Pos_Th232},
    {"U", 235, &IsoSlots::Pos_U235},
    {"U", 238, &IsoSlots::Pos_U238},
}};

// The slots of the special isotopes 1..7 of Interf_Name.
constexpr std::array<Slot, 7> kInterfSlots{
    &IsoSlots::Pos_U238, &IsoSlots::Pos_U235, &IsoSlots::Pos_Th232, &IsoSlots::Pos_Pb208,
    &IsoSlots::Pos_Pb207, &IsoSlots::Pos_Pb206, &IsoSlots::Pos_Pb204,
};

using WrittenForms = std::array<std::string, 8>;

// For Pb 206 this gives the eight headings listed in the header; comparison is exact, so another
// letter case or spacing is not recognised.
WrittenForms written_forms(const UPbIsotope& isotope) {
    const std::string e(isotope.element);
    const std::string m = std::to_string(isotope.mass);
    return {e + m, e + "-" + m, e + " " + m, m + e, m + "-" + e, m + " " + e, e + m + "(LR)", e + m + "(HR)"};
}

// The 96 recognised headings, row by row in the order of kUPbIsotopes.
const std::array<WrittenForms, kUPbIsotopes.size()>& all_written_forms() {
    // A function-local static, so the table is built once, on first use.
    static const auto forms = [] {
        std::array<WrittenForms, kUPbIsotopes.size()> table;
        for (std::size_t k = 0; k < kUPbIsotopes.size(); ++k) table[k] = written_forms(kUPbIsotopes[k]);
        return table;
    }();
    return forms;
}

}  // namespace

// The scan never stops early, so with duplicate headings the last column wins; the early return
// keeps an empty name from matching an empty heading.
int column_named(const DataStore& store, std::string_view name) {
    int column = 0;
    if (name.empty()) return column;
    for (int i = 1; i <= store.Num_Iso; ++i) {
        if (store.Iso_Name[i] == name) column = i;
    }
    return column;
}

void Clear_Isotope_Slots(DataStore& store) {
    // kUPbIsotopes covers every slot that kInterfSlots fills, so both finders start from zeros.
    for (const UPbIsotope& isotope : kUPbIsotopes) store.*isotope.slot = 0;
    store.Pos_Hgused = 0;
    store.Hgused_Mass = 0;
}

void Find_UPb_Isotopes(DataStore& store) {
    Clear_Isotope_Slots(store);
    const auto& forms = all_written_forms();
    // Columns form the outer loop, so a later column overwrites an earlier one that carries the
    // same isotope.
    for (int i = 1; i <= store.Num_Iso; ++i) {
        for (std::size_t k = 0; k < kUPbIsotopes.size(); ++k) {
            for (const std::string& form : forms[k]) {
                if (store.Iso_Name[i] == form) store.*kUPbIsotopes[k].slot = i;
            }
        }
    }
    // Mercury is listed lightest first and each hit overwrites: with Hg200 in column 3 and Hg202
    // in column 5, Hgused_Mass ends at 202 and Pos_Hgused at 5.
    for (const UPbIsotope& isotope : kUPbIsotopes) {
        if (isotope.element == "Hg" && store.*isotope.slot > 0) {
            store.Hgused_Mass = isotope.mass;
            store.Pos_Hgused = store.*isotope.slot;
        }
    }
}

void Find_Interf_Isotopes(DataStore& store) {
    Clear_Isotope_Slots(store);
    for (int i = 1; i <= store.Num_Iso; ++i) {
        for (std::size_t k = 0; k < kInterfSlots.size(); ++k) {
            // Interf_Name[k + 1] pairs with kInterfSlots[k], so Interf_Name[1] fills Pos_U238 and
            // Interf_Name[7] fills Pos_Pb204; empty names are skipped so they never match an empty
            // heading.
            const std::string& special = store.Interf_Name[k + 1];
            if (!special.empty() && store.Iso_Name[i] == special) store.*kInterfSlots[k] = i;
        }
    }
}

// The slot is compared as a pointer to member, and the name comes from Interf_Name alone, whether
// or not a column carries it.
std::string special_isotope_name(const DataStore& store, int IsoSlots::*slot) {
    for (std::size_t k = 0; k < kInterfSlots.size(); ++k)
        if (kInterfSlots[k] == slot) return store.Interf_Name[k + 1];
    return {};
}

// Other methods leave the slots exactly as they were, not cleared.
void Find_Mode_Isotopes(DataStore& store) {
    if (store.Method == 1) {
        Find_UPb_Isotopes(store);
    } else if (store.Method == 3) {
        Find_Interf_Isotopes(store);
    }
}

}  // namespace tarvik
