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

}  // namespace

std::vector<std::string> matrix_widest_texts(MatrixView view, const MatrixValues& values) {
    std::vector<std::string> texts = {"---"};
    const bool deviations = view == MatrixView::CpsSD || view == MatrixView::RatioSD;
    std::optional<double> low, high;
    // The ratios shown with more decimals or an exponent: the nearest to 0 on either side.
    std::optional<double> small_positive, small_negative;
    for (int i = 1; i <= values.isotopes(); ++i) {
        for (int col = 1; col <= values.slice_count(); ++col) {
            const int slice = values.slice_of(col);
            const std::optional<double> x = deviations ? values.deviation(slice, i) : values.value(slice, i);
            if (!x) continue;
            low = std::min(low.value_or(*x), *x);
            high = std::max(high.value_or(*x), *x);
            if (view == MatrixView::Ratio && *x != 0.0 && std::fabs(*x) < kSmallestFourDecimalRatio) {
                std::optional<double>& small = *x > 0 ? small_positive : small_negative;
                if (!small || std::fabs(*x) < std::fabs(*small)) small = *x;
            }
        }
    }
    if (low) add_widest(view, *low, *high, texts);
    for (const auto& small : {small_positive, small_negative})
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
