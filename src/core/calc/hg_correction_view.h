#pragma once
// What the U-Pb corrections ask of the U-Pb Step 2 window: its switch for
// the mercury correction of mass 204 and its warning that the corrected 204
// signal is negative on average.

namespace tarvik {

class HgCorrectionView {
public:
    virtual ~HgCorrectionView() = default;

    // The check box "Hg --> Pb204 correction" is ticked; read at each correction.
    virtual bool hg_correction_ticked() const = 0;
    // Makes the label "negative" visible. The window hides it before each
    // correction; the correction only ever shows it.
    virtual void show_hg_negative() = 0;
};

}  // namespace tarvik
