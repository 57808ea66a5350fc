#pragma once
// What both Step 2 windows do when they are created, before they are shown.

namespace tarvik {

struct DataStore;
class Form;
class Label;
class PictureBox;

struct Step2Window {
    Form& form;
    PictureBox& pict1;
    PictureBox& pict2;
    Label& result_title;            // lblIIS(2)
    const char* pair_ratios_title;  // the result title when it shows pair ratios
};

// Maximised when the last Step 2 window was; pict1 cleared after a new U-Pb
// load; pict2 under pict1 with its width. Modes 1 and 3 take the U-Pb caption
// and height, the height counted as a size notification. Mode 0, processing a
// data file: every count of 0 of the internal standards in use becomes the
// stand-in of a missing signal, and the result plot is titled by
// setRatio_ppmIS; making a reference file hides the title.
void load_step2_window(const Step2Window& window, DataStore& store);

}  // namespace tarvik
