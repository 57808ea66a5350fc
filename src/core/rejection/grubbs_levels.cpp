/*
 * Two tables drive the Grubbs level list. kLevels runs from the strictest level to the loosest,
 * each with a pointer to its column of critical values in StatTables. kRanges maps slice counts to
 * a legend and an inclusive index range into kLevels. Lookups find the range by slice count and
 * the level by exact text, and adjusting a level clamps its index into the range.
 */
#include "core/rejection/grubbs_levels.h"

#include <algorithm>

namespace tarvik {

namespace {

// The order matters: grubbs_mark_colour takes the first level exceeded and adjusted_grubbs_prob
// clamps by index. Texts keep their leading blank because lookups compare them exactly.
const GrubbsLevel kLevels[] = {
    {" 1", 1.0, &StatTables::Grubbs_1, palette_colour(13)},
    {"2.5", 2.5, &StatTables::Grubbs_2_5, palette_colour(12)},
    {" 5", 5.0, &StatTables::Grubbs_5, Rgb{255, 192, 128}},
    {"7.5", 7.5, &StatTables::Grubbs_7_5, palette_colour(14)},
    {"10", 10.0, &StatTables::Grubbs_10, Rgb{255, 255, 225}},
};

// Each range of slice counts: its legend and the levels its list offers.
struct SliceRange {
    GrubbsLegend legend;
    // Both bounds are inclusive indices.
    std::size_t first_level, last_level;  // into kLevels
};
const SliceRange kRanges[] = {
    {{"grubbs-01.png", 4, 20}, 0, 4},
    {{"grubbs-02.png", 21, 25}, 0, 2},
    {{"grubbs-03.png", 26, 100}, 1, 2},
};
// A copy of the range legends in the same order, so grubbs_legends can return them as one span.
const GrubbsLegend kLegends[] = {kRanges[0].legend, kRanges[1].legend, kRanges[2].legend};

// The ranges do not overlap, so the first match is the only one; counts outside 4..100 give null.
const SliceRange* range_for(int sel_count) {
    for (const SliceRange& range : kRanges)
        if (sel_count >= range.legend.first_count && sel_count <= range.legend.last_count) return &range;
    return nullptr;
}

// The comparison is exact, so "1" without its blank matches no level.
const GrubbsLevel* level_of(std::string_view text) {
    for (const GrubbsLevel& level : kLevels)
        if (level.text == text) return &level;
    return nullptr;
}

}  // namespace

std::span<const GrubbsLevel> grubbs_levels() { return kLevels; }

std::span<const GrubbsLegend> grubbs_legends() { return kLegends; }

std::vector<std::string> grubbs_level_items(int sel_count) {
    std::vector<std::string> items;
    if (const SliceRange* range = range_for(sel_count))
        for (std::size_t k = range->first_level; k <= range->last_level; ++k) items.emplace_back(kLevels[k].text);
    return items;
}

std::string adjusted_grubbs_prob(const std::string& prob, int sel_count) {
    const SliceRange* range = range_for(sel_count);
    const GrubbsLevel* level = level_of(prob);
    if (range == nullptr || level == nullptr) return prob;
    // The pointer difference gives the level's index: "10" (index 4) with 26 slices clamps to 2, "
    // 5"; " 1" clamps to 1, "2.5".
    const auto k = static_cast<std::size_t>(level - kLevels);
    return std::string(kLevels[std::clamp(k, range->first_level, range->last_level)].text);
}

std::string looser_grubbs_level(const std::string& a, const std::string& b) {
    const GrubbsLevel* la = level_of(a);
    const GrubbsLevel* lb = level_of(b);
    // An unknown text yields the other one (b when both are unknown); equal per cents give a.
    if (la == nullptr) return b;
    if (lb == nullptr) return a;
    return la->percent >= lb->percent ? a : b;
}

std::string grubbs_legend_file(int sel_count) {
    const SliceRange* range = range_for(sel_count);
    return range ? std::string(range->legend.file) : std::string();
}

OptDouble grubbs_critical(const StatTables& table, std::string_view text, int n) {
    const GrubbsLevel* level = level_of(text);
    // The tables have rows for n 0..100 only.
    if (level == nullptr || n < 0 || n > 100) return std::nullopt;
    return (table.*(level->critical))[static_cast<std::size_t>(n)];
}

std::optional<Rgb> grubbs_mark_colour(const StatTables& table, int n, double g) {
    if (n < 0 || n > 100) return std::nullopt;
    for (const GrubbsLevel& level : kLevels) {
        const OptDouble critical = (table.*(level.critical))[static_cast<std::size_t>(n)];
        // Levels are tried strictest first, so the first one g exceeds is the strictest exceeded;
        // a missing value at any level reached ends the scan with none.
        if (!critical) return std::nullopt;
        if (g > *critical) return level.mark;
    }
    // Colour 15 is used when g lies at or below every level.
    return palette_colour(15);
}

}  // namespace tarvik
