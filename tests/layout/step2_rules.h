#pragma once
// What the layout check allows in the Step 2 windows: the zoom bars cover
// the last pixel column of their plots and reach under the right-hand
// panel's left edge by two. The trace window's ratio panel and its edit-mode
// explanation lie over the right-hand panel and the plots, covering none of
// their controls, and each crossing stroke of the legend lies on its line.
// In the U-Pb window the results panel's design top meets the lower edges of
// the ratio plot and its bar by a pixel, and the batch panel lies over the
// empty lower part of the right-hand panel.

#include <QLabel>

#include "forms/window_layout_check.h"
#include "timesel/frm2_time.h"
#include "timesel/frm2_up.h"

namespace tarvik::testing {

template <class Step2Window>
LayoutRules step2_rules(const Step2Window& w) {
    const QWidget& right_side = *w.pictRightSide.widget();
    return {.may_overlap = {{w.VScroll1.widget(), w.pict1.widget(), right_columns(*w.pict1.widget())},
                            {w.VScroll3.widget(), w.pict2.widget(), right_columns(*w.pict2.widget())},
                            {w.VScroll1.widget(), &right_side, left_columns(right_side, 2)},
                            {w.VScroll3.widget(), &right_side, left_columns(right_side, 2)}}};
}

inline LayoutRules trace_step2_rules(const frm2_Time& w) {
    LayoutRules rules = step2_rules(w);
    for (int k = 0; k <= 50; ++k) {
        if (w.lajn.contains(k))
            rules.may_overlap.push_back({w.lin(k).widget(), w.lajn(k).widget(), w.lajn(k).widget()->geometry()});
    }
    rules.laid_over = {{w.pictRatios.widget(), w.pictRightSide.widget()},
                       {w.lblExplanation.widget(), w.pict1.widget()},
                       {w.lblExplanation.widget(), w.pict2.widget()}};
    // Editing, the ratio panel is raised over the plots' left edge and the axis labels there.
    if (w.lblExplanation.visible()) {
        const QWidget& panel = *w.pictRatios.widget();
        rules.laid_over.push_back({&panel, w.pict1.widget()});
        rules.laid_over.push_back({&panel, w.pict2.widget()});
        for (const QLabel* label : w.client_widget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
            rules.may_overlap.push_back({&panel, label, panel.geometry()});
    }
    return rules;
}

inline LayoutRules upb_step2_rules(const frm2_UP& w) {
    LayoutRules rules = step2_rules(w);
    rules.may_overlap.push_back({w.pictResults.widget(), w.pict2.widget(), bottom_rows(*w.pict2.widget())});
    rules.may_overlap.push_back({w.pictResults.widget(), w.VScroll3.widget(), bottom_rows(*w.VScroll3.widget())});
    rules.laid_over.push_back({w.pictSeq.widget(), w.pictRightSide.widget()});
    return rules;
}

}  // namespace tarvik::testing
