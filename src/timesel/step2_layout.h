#pragma once
// Form_Resize of both Step 2 windows: the navigation and the right-hand
// panel anchored to the right edge, the two plots stretched with their zoom
// bars, the U-Pb window's bottom band anchored to the bottom edge, the
// interval marks moved with the plot width; the window then redraws.

namespace tarvik {

class CommandButton;
class Form;
class Frame;
class Label;
class PictureBox;
class ScrollBar;
struct DataStore;

// The U-Pb window's panels under the plots.
struct Step2BottomBand {
    PictureBox& pictSeq;
    PictureBox& pictResults;
    PictureBox& pict3;
    Label& lblXY;
    Frame& FrameBzzz;
};

// The controls of a Step 2 window that the layout places; the bottom band
// and the ratio panel only where the window has them.
struct Step2LayoutControls {
    Form& form;
    CommandButton& cmdNext;
    CommandButton& cmdSett;
    CommandButton& cmdBack;
    CommandButton& cmdExit;
    PictureBox& pictRightSide;
    PictureBox& pict1;
    PictureBox& pict2;
    ScrollBar& VScroll1;
    ScrollBar& VScroll3;
    Label& lblRatios;
    Label& result_title;  // lblIIS(2), over pict2
    const Step2BottomBand* bottom_band;  // the U-Pb window's
    PictureBox* pictRatios;              // the trace window's
};

// The redraw a layout ends with: the trace road's draw_all, the U-Pb road's draw_UP.
enum class Step2Redraw { None, Trace, UPb };

Step2Redraw Step2_Form_Resize(const Step2LayoutControls& window, DataStore& store);

}  // namespace tarvik
