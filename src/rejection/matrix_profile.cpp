// The profile of one isotope under the matrix: its ratio to its internal
// standard slice by slice, in standard deviations around the mean, with the
// mean and the +-1 s lines, and the ratio of the first half's mean to the
// second half's. A slice is drawn exactly when its ratio was formed.

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/base/number_text.h"
#include "core/store/data_store.h"
#include "rejection/frm3_matrix.h"

namespace tarvik {

namespace {

constexpr double kDotSize = 60;

// Mean of the ratios formed in the slices first..last; none when none was formed.
std::optional<double> mean_ratio(const MatrixValues& ratios, int i, int first, int last) {
    double sum = 0.0;
    int formed = 0;
    for (int t = first; t <= last; ++t) {
        if (const auto x = ratios.value(t, i)) sum += *x, ++formed;
    }
    if (formed == 0) return std::nullopt;
    return sum / formed;
}

}  // namespace

void frm3_Matrix::Draw_Profile() {
    const DataStore& s = store();
    const int r = MSHFlexGrid1.row();
    Canvas& plot = pict1.canvas();
    plot.cls();
    lblIzotop.set_caption("");
    lblFirstSec.set_caption("");
    const MatrixValues ratios(s, MatrixFamily::Ratio);
    const auto mean = ratios.mean(r);
    const auto sd = ratios.spread(r);
    if (!s.Sel_SD_Cps[r].has_value() || !mean || !sd) return;

    lblWhatToDo.set_visible(false);
    lblIzotop.set_caption("  " + s.Iso_Name[r] + " / " + s.Iso_Name[s.Iso_IS[r]] + "  ");
    const int n = s.Sel_Count;
    const int first = ratios.slice_of(1);
    const bool first_standard = r == s.IS_Index1;
    auto deviation = [&](int t) -> std::optional<double> {
        const auto x = ratios.value(t, r);
        if (!x) return std::nullopt;
        return first_standard ? 0.0 : (*x - *mean) / *sd;
    };

    double scale = 1.0;
    if (!first_standard) {
        scale = 0.0;
        for (int t = first; t < first + n; ++t)
            if (const auto d = deviation(t)) scale = std::max(scale, std::fabs(*d));
        scale *= 1.2;
    }
    if (scale == 0.0) scale = 0.0001;

    // The slices and the guide lines keep two blanks clear of "1s" and
    // "-1s": a point does not lie on them, nor does the minus run into its line.
    const double w = std::min(lbl1s.left() - 2 * lbl1s.text_gap(), lbl_1s.left() - 2 * lbl_1s.text_gap());
    const double h = pict1.height();
    auto y_of = [&](double d) { return h / 2 - d * (h / 2) / scale; };
    const double step = (w - kDotSize / 2) / (n + 1);
    if (!first_standard) {
        const Rgb grey = palette_colour(7);
        plot.line(step, h / 2, n * step, h / 2, grey);
        plot.line(step, y_of(1), w, y_of(1), grey);
        plot.line(step, y_of(-1), w, y_of(-1), grey);
    }
    const double label_height = lbl1s.height();
    lbl1s.set_top(y_of(1) - label_height / 2);
    lbl_1s.set_top(y_of(-1) - label_height / 2);
    lbl1s.set_visible(true);
    lbl_1s.set_visible(true);

    for (int j = 1; j <= n; ++j) {
        const auto d = deviation(first + j - 1);
        if (!d) continue;
        const double x = j * step;
        const double y = y_of(*d);
        plot.filled_box(x - kDotSize / 2, y - kDotSize / 2, x + kDotSize / 2, y + kDotSize / 2);
    }

    const int half = n / 2;
    const auto m1 = mean_ratio(ratios, r, first, first + half - 1);
    const auto m2 = mean_ratio(ratios, r, first + half, first + n - 1);
    if (m1 && m2 && *m2 > 0.0) lblFirstSec.set_caption(format_number(*m1 / *m2, "0.00"));
}

}  // namespace tarvik
