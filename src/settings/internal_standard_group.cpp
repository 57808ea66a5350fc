#include "settings/internal_standard_group.h"

#include "forms/form.h"

namespace tarvik {
namespace {

constexpr double kRowPitch = 1080, kFirstRow = 300, kLinePitch = 345;

double row_top(int row) { return kFirstRow + (row - 1) * kRowPitch; }
TwipRect option(int row) { return {120, row_top(row), 2160, 285}; }
TwipRect name(int row) { return {2400, row_top(row) - 15, 1560, 315}; }
TwipRect ppm(int row) { return {1740, row_top(row) + kLinePitch, 1020, 315}; }
TwipRect err(int row) { return {3060, row_top(row) + kLinePitch, 1080, 315}; }
TwipRect lower(int row) { return {1980, row_top(row) + 2 * kLinePitch, 600, 315}; }
TwipRect upper(int row) { return {3000, row_top(row) + 2 * kLinePitch + 45, 600, 255}; }

}  // namespace

InternalStandardGroup::InternalStandardGroup(Form& form, TwipRect mode_frame, TwipRect rows_frame)
    : fraPeriod(form, "", mode_frame),
      cmdShow(fraPeriod, "Show periodic system for assignment", {120, 735, 3840, 375}),
      fraIS(form, "Preferred  IS according to amu", rows_frame),
      opt1IS(fraIS, "One Int. Stand.", option(1)),
      opt2IS(fraIS, "Two Int. Stand.", option(2)),
      opt3IS(fraIS, "Three Int. Stand.", option(3)),
      comboIso(fraIS, name(1)),
      comboIso2(fraIS, name(2)),
      comboIso3(fraIS, name(3)),
      txtISppm1(fraIS, "", ppm(1)),
      txtISppm2(fraIS, "", ppm(2)),
      txtISppm3(fraIS, "", ppm(3)),
      txtISerr1(fraIS, "", err(1)),
      txtISerr2(fraIS, "", err(2)),
      txtISerr3(fraIS, "", err(3)),
      txtMass2(fraIS, "", lower(2)),
      txtMass3(fraIS, "", lower(3)),
      lblMass1(fraIS, "300", upper(1)),
      lblMass2(fraIS, "300", upper(2)),
      lblMass3(fraIS, "300", upper(3)),
      lblMass6(fraIS, "6", {lower(1).left, lower(1).top + 45, 600, 255}) {
    optPeriod.add(0, fraPeriod, "IS according to amu  (1, 2 or 3 IS)", TwipRect{120, 135, 4920, 285});
    optPeriod.add(1, fraPeriod, "Three IS selected on periodic system", TwipRect{120, 435, 4920, 285});
    for (int row = 1; row <= 3; ++row) {
        const double conc_top = row_top(row) + kLinePitch + 45;
        const double range_top = row_top(row) + 2 * kLinePitch + 45;
        lblConc.add(row, fraIS, "conc. [ppm]:", TwipRect{360, conc_top, 1320, 255});
        lblPm.add(row, fraIS, "\u00b1", TwipRect{2820, conc_top, 180, 255});
        lblFrom.add(row, fraIS, "for isotopes from", TwipRect{360, range_top, 1560, 255});
        lblTo.add(row, fraIS, row == 1 ? " to" : "to", TwipRect{2640, range_top, 300, 255});
        lblAmu.add(row, fraIS, "amu", TwipRect{3660, range_top, 480, 255});
    }
}

}  // namespace tarvik
