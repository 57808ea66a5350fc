#pragma once
// Scales of the Step 2 plots and the state the plots share with start-up and loading.

#include "core/store/store_types.h"

namespace tarvik {

struct PlotScale {
    bool Lin_Scale = false;  // linear cps axis; false = logarithmic
    double YMax_Pict1 = 0.0, YMax_Pict2 = 0.0;
    OptDouble YMax_Inp1, YMax_Inp2;  // requested tops for the next redraw
    double YMax_Full1 = 0.0, YMax_Full2 = 0.0;
    double Grid_Step1 = 0.0, Grid_Step2 = 0.0;
    bool Rescale_Pict1 = false, Rescale_Pict2 = false;
    int Plot_Drawn = 0;
    int Fresh_Load = 0;  // 1 from a new U-Pb load until its first full ratio plot
    int Ratio_Zoom = 0;  // vertical exaggeration of the ratio curves
};

}  // namespace tarvik
