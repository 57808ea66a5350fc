#pragma once
// Form_Resize of both Step 2 windows: the navigation and the right-hand
// panel anchored to the right edge, the two plots stretched with their zoom
// bars, the U-Pb window's bottom band anchored to the bottom edge, the
// interval marks moved with the plot width; the window then redraws.
//
// Where those rules would put a control past the window's edge or on
// another, it moves the least that keeps it whole: the rules read no more
// frame around the client than the design counts, the row along the top
// ends before the navigation buttons, the right-hand panels' empty feet end
// at the client's foot, and the refinement frame stays under the control
// above it, with the diagram choice under it.
//
// The two notifications that a fresh start lets pass keep the design's
// layout, which is that of a window in the usual frame: under a window
// manager the report of its frame, which comes after the showing, lays the
// window out for the client that frame leaves. Where the desktop has told
// its frame already, none at all without a window manager, whose missing
// title bar and frame the client takes, no notification passes: the window
// is laid out for its client from its first showing.

#include <initializer_list>
#include <vector>

#include "core/timesel/step2_layout.h"
#include "forms/twips.h"

namespace tarvik {

class CommandButton;
class Control;
class Form;
class Frame;
class Label;
class PictureBox;
class ScrollBar;
struct DataStore;

// The client area both windows are designed with.
inline constexpr double kStep2DesignWidth = 12900, kStep2DesignHeight = 10605;

// The right-hand panel of both windows as designed, ending at the right
// edge of the designed client area.
inline constexpr TwipRect kRightSideDesign{11205, 480, 1695, 9975};

// A panel's empty foot ends at the client's foot: the panel as high as
// designed, or as the room under its top.
void end_at_client_foot(const Form& form, Control& panel, double design_height);

// The controls along the top of a window, left of its navigation buttons,
// where the design put them; each may be a file's name, which gives up
// width where the row must end sooner.
class Step2TopRow {
public:
    struct Member {
        Control& control;
        bool name;
    };
    explicit Step2TopRow(std::initializer_list<Member> members);

    // The row as designed, ending at `limit` at most.
    void end_at(double limit);

private:
    std::vector<Control*> controls_;
    std::vector<RowPlace> design_;
};

// The U-Pb window's panels under the plots, and the left column's controls
// around the refinement frame: those above it, which it stays under, and
// those under it (the diagram choice and the slices per point), which keep
// their distance to it.
struct Step2BottomBand {
    PictureBox& pictSeq;
    PictureBox& pictResults;
    PictureBox& pict3;
    Label& lblXY;
    Frame& FrameBzzz;
    std::vector<const Control*> over_refinement;
    std::vector<Control*> under_refinement;
};

// The refinement frame at `top`, what stands under it moved with it.
void move_refinement_frame(const Step2BottomBand& band, double top);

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
    Step2TopRow& top_row;
    const Step2BottomBand* bottom_band;  // the U-Pb window's
    PictureBox* pictRatios;              // the trace window's
};

// The redraw a layout ends with: the trace road's draw_all, the U-Pb road's draw_UP.
enum class Step2Redraw { None, Trace, UPb };

Step2Redraw Step2_Form_Resize(const Step2LayoutControls& window, DataStore& store);

}  // namespace tarvik
