#pragma once
// The signal plot of the U-Pb road (draw_UP without its hand-over to the
// ratio plot): the raw counts of the eight U-Pb columns in fixed colours on
// a linear or logarithmic cps axis, with the intervals shaded, the scale's
// ticks and labels, and the labels of the signal bounds.

#include <array>

namespace tarvik {

class Form;
class Label;
class OptionButton;
class PictureBox;
struct DataStore;

struct UPbSignalControls {
    Form& window;  // its surface holds the scale's ticks
    PictureBox& pict1;
    Label& lblBeam_St;
    Label& lblMeasSel;
    Label& lblLow;
    Label& lblUpp;
    Label& lblMaxCps;
    Label& lblMaxCps2;
    std::array<Label*, 7> decade_labels;  // lbl10 .. lbl10m
    const OptionButton& optLi;            // ticked: a linear axis
};

// While Fresh_Load is set the picture is neither cleared nor framed: the
// curves are drawn over what it shows. The window calls its ratio plot
// after this when both intervals are marked.
void draw_upb_signal_plot(const UPbSignalControls& controls, DataStore& store);

}  // namespace tarvik
