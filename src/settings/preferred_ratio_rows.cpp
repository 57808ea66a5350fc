#include "settings/preferred_ratio_rows.h"

#include <array>

#include "core/settings/control_tables.h"
#include "core/store/data_store.h"
#include "settings/control_bindings.h"
#include "settings/isotope_boxes.h"

namespace tarvik {
namespace {

// The colours of the six ratio curves.
constexpr std::array<Rgb, 6> kRatioColours = {
    {{0, 0, 0}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 0, 255}, {0, 255, 255}}};

constexpr double kFirstRow = 420, kRowPitch = 360;
constexpr double kCheckWidth = 285, kListWidth = 1500, kListHeight = 315;
constexpr double kNumeratorLeft = 480, kDenominatorLeft = 2340;
constexpr double kBlankFirstLeft = 4080, kBlankSecondLeft = 4740;

double row_top(int k) { return kFirstRow + (k - 1) * kRowPitch; }

// A short stroke rising to the right between two boxes that end and begin there.
LineControl& stroke(ControlArray<LineControl>& strokes, int k, Frame& frame, double from, double to) {
    const double top = row_top(k);
    LineControl& s = strokes.add(k, frame, from + 90, top + kListHeight - 45, to - 90, top + 45);
    s.set_border_colour(kRatioColours[static_cast<std::size_t>(k - 1)]);
    s.set_border_width(2);
    return s;
}

}  // namespace

PreferredRatioRows::PreferredRatioRows(Form& form, TwipRect frame, bool blank_columns)
    : fraRatios(form, "Preferred analyte ratios", frame),
      lblBlankCorr(fraRatios, "Blank corr.", {kBlankFirstLeft - 120, 150, 1200, 255}) {
    lblBlankCorr.set_visible(blank_columns);
    for (int k = 1; k <= 6; ++k) {
        const double top = row_top(k);
        chkRatio.add(k, fraRatios, "", TwipRect{120, top + 15, kCheckWidth, 285});
        comboRatio.add(2 * k - 2, fraRatios, TwipRect{kNumeratorLeft, top, kListWidth, kListHeight});
        stroke(linRatio, k, fraRatios, kNumeratorLeft + kListWidth, kDenominatorLeft);
        comboRatio.add(2 * k - 1, fraRatios, TwipRect{kDenominatorLeft, top, kListWidth, kListHeight});
        if (!blank_columns) continue;
        chkBLK1.add(k, fraRatios, "", TwipRect{kBlankFirstLeft, top + 15, kCheckWidth, 285});
        stroke(linBlank, k, fraRatios, kBlankFirstLeft + kCheckWidth, kBlankSecondLeft);
        chkBLK2.add(k, fraRatios, "", TwipRect{kBlankSecondLeft, top + 15, kCheckWidth, 285});
    }
    comboRatio.for_each([](int, ComboBox& box) { box.set_back_colour(kUnknownIsotopeGrey); });
}

void PreferredRatioRows::bind(ControlBindings& bindings) {
    comboRatio.for_each([&bindings](int i, ComboBox& box) { bindings.bind(ratio_box_name(i), box); });
    chkRatio.for_each([&bindings](int k, CheckBox& box) { bindings.bind(ratio_check_name(k), box); });
}

void PreferredRatioRows::fill_lists(const DataStore& store) {
    comboRatio.for_each([&store](int, ComboBox& box) { fill_isotope_list(box, store); });
}

void PreferredRatioRows::mark_known_names(const DataStore& store) {
    comboRatio.for_each([&store](int, ComboBox& box) { mark_known_isotope(box, store); });
}

void PreferredRatioRows::comboRatio_Click(int Index, DataStore& store) {
    if (isotope_chosen_blank(comboRatio(Index))) store.Ratio_Pos[static_cast<std::size_t>(Index)] = 0;
}

}  // namespace tarvik
