/*
 * Empties the captions of the U-Pb result labels, so a new file shows nothing of the former file's
 * results.
 */
#include "core/upb/upb_load.h"

namespace tarvik {

void clear_upb_result_labels(UPbView& view) {
    using C = UPbControl;
    // The list covers the statistics, cps, LoD, ExPo, age, regression and outlier labels. The
    // refinement labels (lblRMS68 to lblBestUpp), lblReject and the command buttons are left as
    // they are.
    for (C label : {C::lbl6_8,     C::lbl7_5,     C::lbl8_2,      C::lbl38_2,      C::lbl7_6,      C::lbl8_5,
                    C::lblMed6_8,  C::lblMed7_5,  C::lblMed8_2,   C::lblMed38_2,   C::lblMed7_6,   C::lblSkew1,
                    C::lblSkew2,   C::lblSkew3,   C::lblSkew4,    C::lblSkew5,     C::lbl238,      C::lbl235,
                    C::lbl232,     C::lbl208,     C::lbl207,      C::lbl206,       C::lbl204,      C::lblAver8,
                    C::lbl238LoD,  C::lbl235LoD,  C::lbl232LoD,   C::lbl208LoD,    C::lbl207LoD,   C::lbl206LoD,
                    C::lbl204LoD,  C::lbl20xLoD,  C::lblExPo68,   C::lblExPo75,    C::lblExPo82,   C::lblExPo382,
                    C::lblExPo76,  C::lblAge06_38, C::lblAge07_35, C::lblConcord1, C::lblLR1b,     C::lblLR2b,
                    C::lblLR3b,    C::lblLR4b,    C::lblLR5b,     C::lblLR1r,      C::lblLR2r,     C::lblLR3r,
                    C::lblLR4r,    C::lblLR5r,    C::lblTz6_8,    C::lblTz7_5,     C::lblTz8_2,    C::lblTz38_2,
                    C::lblTz7_6,   C::lblOM})
        view.set_caption(label, "");
}

}  // namespace tarvik
