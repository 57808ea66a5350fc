#pragma once
// The quick look at the results from Step 2: a double click on a Step 2
// window's surface or on its right-hand panel, and the trace window's
// "Preview average concentrations", compute the concentrations of the
// marked selection with every selected slice accepted and show them in
// frm_AverConc beside the window. A calculation that fails has shown its
// message and nothing is shown: the results in the store are an older
// selection's then.

namespace tarvik {

struct Program;

// The trace window's double clicks: nothing before the signal interval is
// marked; with the blank from the data, only the slices are accepted until
// the blank interval is marked too.
void Trace_Result_Request(Program& program);

// The U-Pb window's double clicks: once both signal bounds are marked, the
// concentrations of a copy of the store; the U-Pb road's own signals and
// statistics are left alone.
void UPb_Result_Request(Program& program);

}  // namespace tarvik
