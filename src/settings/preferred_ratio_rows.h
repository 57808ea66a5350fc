#pragma once
// The frame "Preferred analyte ratios" of the DROM and internal-standard
// dialogs: row k (1..6) holds the show box chkRatio(k) (chkRatio1..6), the
// numerator list comboRatio(2k-2), a slanted stroke in the colour of ratio
// curve k and the denominator list comboRatio(2k-1). The internal-standard
// dialog adds under "Blank corr." the boxes chkBLK1(k) and chkBLK2(k) of the
// two members with a second stroke. Emptying a ratio list clears the data
// column of that member at once.

#include "forms/check_box.h"
#include "forms/combo_box.h"
#include "forms/control_array.h"
#include "forms/frame.h"
#include "forms/label.h"
#include "forms/line_control.h"

namespace tarvik {

struct DataStore;
class ControlBindings;

class PreferredRatioRows {
public:
    PreferredRatioRows(Form& form, TwipRect frame, bool blank_columns);

    Frame fraRatios;
    Label lblBlankCorr;
    ControlArray<CheckBox> chkRatio;
    ControlArray<ComboBox> comboRatio;
    ControlArray<LineControl> linRatio;
    ControlArray<CheckBox> chkBLK1, chkBLK2;
    ControlArray<LineControl> linBlank;

    // The frame's width with and without the blank columns.
    static constexpr double kWidth = 3960;
    static constexpr double kWidthWithBlank = 5160;

    void bind(ControlBindings& bindings);
    // Before the table shows the names: the data's isotopes in every list.
    void fill_lists(const DataStore& store);
    // After: the boxes whose names are data columns turn white.
    void mark_known_names(const DataStore& store);
    void comboRatio_Click(int Index, DataStore& store);
};

}  // namespace tarvik
