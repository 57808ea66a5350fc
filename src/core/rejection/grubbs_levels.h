#pragma once
// The levels of the Grubbs test: the texts of the level list (" 1", "2.5",
// " 5", "7.5", "10" per cent, the leading blank kept), which of them a
// selection of n slices offers, their critical values in the Grubbs table
// (two-sided critical values, so an extreme tested against its level's value
// is the two-sided test) and the colours that mark them.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/colours.h"
#include "core/store/data_store.h"

namespace tarvik {

struct GrubbsLevel {
    std::string_view text;
    double percent;
    std::array<OptDouble, 101> StatTables::*critical;
    Rgb mark;
};

// From the strictest (1 %) to the loosest (10 %).
std::span<const GrubbsLevel> grubbs_levels();

// The list for `sel_count` slices: five levels for 4..20, " 1" to " 5" for
// 21..25, "2.5" and " 5" for 26..100, none otherwise.
std::vector<std::string> grubbs_level_items(int sel_count);
// The level kept for `sel_count` slices: one the list does not offer moves to
// the nearest it offers (7.5 and 10 to 5, 1 to 2.5); no list changes nothing.
std::string adjusted_grubbs_prob(const std::string& prob, int sel_count);
// The looser (higher per cent) of two level texts.
std::string looser_grubbs_level(const std::string& a, const std::string& b);

// The legend picture of the program folder for `sel_count` slices; empty when none.
std::string grubbs_legend_file(int sel_count);
// Legend pictures and the slice counts each stands for.
struct GrubbsLegend {
    std::string_view file;
    int first_count, last_count;
};
std::span<const GrubbsLegend> grubbs_legends();

// The critical value of `level` for n values; none for an unknown level or
// an n without a table row.
OptDouble grubbs_critical(const StatTables& table, std::string_view level, int n);
// The mark of a statistic g for n values: the colour of the strictest level
// it exceeds, white below all; none when n has no table row.
std::optional<Rgb> grubbs_mark_colour(const StatTables& table, int n, double g);

}  // namespace tarvik
