#include "core/rejection/matrix_texts.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>

#include "core/base/number_text.h"

namespace tarvik {

namespace {
// From here on down a ratio's four decimals show fewer than four significant
// digits: it takes a decimal more for each decade, down to the exponent form.
constexpr double kSmallestFourDecimalRatio = 0.1;
constexpr double kSmallestFixedRatio = 0.001;
}  // namespace

MatrixFamily family_of(MatrixView view) {
    return view == MatrixView::Ratio || view == MatrixView::RatioSD ? MatrixFamily::Ratio : MatrixFamily::Cps;
}

std::string rounded_whole_text(double x) { return general_number_text(std::floor(x + 0.5) + 0.0); }

std::string matrix_cell_text(MatrixView view, const MatrixValues& values, int slice, int i) {
    switch (view) {
        case MatrixView::None: return {};
        case MatrixView::Cps: {
            const auto x = values.value(slice, i);
            return x ? rounded_whole_text(*x) : std::string("---");
        }
        case MatrixView::Ratio: {
            const auto x = values.value(slice, i);
            return x ? ratio_text(*x) : std::string("---");
        }
        case MatrixView::CpsSD:
        case MatrixView::RatioSD: {
            const auto d = values.deviation(slice, i);
            return d ? general_number_text(*d) : std::string("---");
        }
    }
    return {};
}

std::string ratio_text(double ratio) {
    const double size = std::fabs(ratio);
    if (ratio == 0.0 || size >= kSmallestFourDecimalRatio) return format_number(ratio, "0.0000");
    if (size >= kSmallestFixedRatio) {
        const int decimals = 3 - static_cast<int>(std::floor(std::log10(size)));
        return format_number(ratio, "0." + std::string(static_cast<std::size_t>(decimals), '0'));
    }
    std::array<char, 32> text{};
    const auto end = std::to_chars(text.data(), text.data() + text.size(), ratio, std::chars_format::scientific, 3).ptr;
    std::string written(text.data(), end);  // "4.567e-05"
    written[written.find('e')] = 'E';
    return written;
}

namespace {

// The widest texts of values from `low` to `high` in the view: the extremes
// themselves, and, where a value may carry a decimal the extremes lack (a
// deviation of 20 beside one of 19.9), a text of as many whole digits with
// one decimal.
void add_widest(MatrixView view, double low, double high, std::vector<std::string>& texts) {
    for (const double x : {low, high}) {
        switch (view) {
            case MatrixView::Cps: texts.push_back(rounded_whole_text(x)); break;
            case MatrixView::Ratio: texts.push_back(ratio_text(x)); break;
            case MatrixView::CpsSD:
            case MatrixView::RatioSD: {
                const std::string whole = std::to_string(static_cast<long long>(std::fabs(x)));
                texts.push_back((x < 0 ? "-" : "") + std::string(whole.size(), '9') + ".9");
                break;
            }
            case MatrixView::None: break;
        }
    }
}

// What the widths of a view's texts depend on: the smallest and the largest
// value shown, and the ratios shown with more decimals or an exponent nearest
// to 0 on either side (the smaller, the longer their text).
struct ShownRange {
    std::optional<double> low, high, small_positive, small_negative;

    void take(MatrixView view, double x) {
        low = std::min(low.value_or(x), x);
        high = std::max(high.value_or(x), x);
        if (view != MatrixView::Ratio || x == 0.0 || std::fabs(x) >= kSmallestFourDecimalRatio) return;
        std::optional<double>& nearest = x > 0 ? small_positive : small_negative;
        if (!nearest || std::fabs(x) < std::fabs(*nearest)) nearest = x;
    }
};

bool shows_deviations(MatrixView view) { return view == MatrixView::CpsSD || view == MatrixView::RatioSD; }

std::optional<double> shown_value(MatrixView view, const MatrixValues& values, int slice, int i) {
    return shows_deviations(view) ? values.deviation(slice, i) : values.value(slice, i);
}

void take_every_cell(MatrixView view, const MatrixValues& values, int i, ShownRange& range) {
    if (!shows_deviations(view)) {
        values.for_each_value(i, [&](double x) { range.take(view, x); });
        return;
    }
    const auto mean = values.mean(i), spread = values.spread(i);
    if (!mean || !spread) return;
    values.for_each_value(i, [&](double x) {
        if (const auto d = MatrixValues::deviation_of(x, *mean, *spread)) range.take(view, *d);
    });
}

// Row i from the smallest and largest values the statistics found: a
// deviation grows with its value. A row they leave open is read cell by
// cell: one without both extremes (ratios none of which lies above 0), and
// ratios down to 0 or below, among which the ones nearest 0 may show an
// exponent.
void take_row(MatrixView view, const MatrixValues& values, int i, ShownRange& range) {
    const int low_slice = values.min_slice(i), high_slice = values.max_slice(i);
    const std::optional<double> low = low_slice ? shown_value(view, values, low_slice, i) : std::nullopt;
    const std::optional<double> high = high_slice ? shown_value(view, values, high_slice, i) : std::nullopt;
    const bool ratios_down_to_0 = view == MatrixView::Ratio && low && *low <= 0.0;
    if (low && high && !ratios_down_to_0) {
        range.take(view, *low);
        range.take(view, *high);
        return;
    }
    take_every_cell(view, values, i, range);
}

}  // namespace

std::vector<std::string> matrix_widest_texts(MatrixView view, const MatrixValues& values) {
    std::vector<std::string> texts = {"---"};
    ShownRange range;
    for (int i = 1; i <= values.isotopes(); ++i) take_row(view, values, i, range);
    if (range.low) add_widest(view, *range.low, *range.high, texts);
    for (const auto& small : {range.small_positive, range.small_negative})
        if (small) texts.push_back(ratio_text(*small));
    return texts;
}

std::string matrix_name_text(MatrixView view, const DataStore& store, int i) {
    if (view != MatrixView::Cps) return store.Iso_Name[i];
    const bool no_mean = store.Process_Data_File == 1 && !store.Sel_SD_Cps[i].has_value();
    return store.Iso_Name[i] + "   /  " +
           (no_mean ? std::string("---") : rounded_whole_text(store.Sel_Mean_Cps[i].value()));
}

}  // namespace tarvik
