/*
 * Keeps the 63 column titles in field order in one fixed array and hands out a title by its field
 * number, giving an empty view for any number outside 1..63.
 */
#include "core/sequence/master_titles.h"

#include <array>

namespace tarvik {

namespace {

// Fields 1..63; the four groups of eight follow the isotope order
// U238, U235, Th232, Pb208, Pb207, Pb206, Pb204, Hgused.
constexpr std::array<std::string_view, kLastTitledField> kTitles = {
    "No.", "Type", "Standard", "Status",
    "CF 06/38", "CF 07/35", "CF 07/06", "CF.er 06/38", "CF.er 07/35", "CF.er 07/06",
    "Mea. 06/38", "Mea. 07/35", "Mea. 07/06", "Cor. 06/38", "Cor. 07/35", "Cor. 07/06",
    "M.er 06/38", "M.er 07/35", "M.er 07/06", "C.er 06/38", "C.er 07/35", "C.er 07/06",
    "Date", "Blank", "Selection", "Average", "error x times", "Rejection",
    "U235", "Hg corr. / Hg isot. used", "Pb corr.",
    "U238 cps", "U235 cps", "Th232 cps", "Pb208 cps", "Pb207 cps", "Pb206 cps", "Pb204 cps", "Hgused cps",
    "U238 err", "U235 err", "Th232 err", "Pb208 err", "Pb207 err", "Pb206 err", "Pb204 err", "Hgused err",
    "BLK U238", "BLK U235", "BLK Th232", "BLK Pb208", "BLK Pb207", "BLK Pb206", "BLK Pb204", "BLK Hgused",
    "BLe U238", "BLe U235", "BLe Th232", "BLe Pb208", "BLe Pb207", "BLe Pb206", "BLe Pb204", "BLe Hgused",
};

}  // namespace

std::string_view master_title(int field) {
    // The bounds check comes first, so field 0, negative fields and 64 upward return an empty view
    // instead of indexing past the array.
    if (field < kFirstTitledField || field > kLastTitledField) return {};
    // Field 1 maps to index 0. For example, field 32 gives index 31, "U238 cps".
    return kTitles[static_cast<std::size_t>(field - kFirstTitledField)];
}

}  // namespace tarvik
