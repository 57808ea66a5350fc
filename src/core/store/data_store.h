#pragma once
// The data store: every value the program shares, owned by the application
// and handed to operations by reference. The records are kept in their own
// headers; the store joins them so that every field is reached by its name.
// It is large: allocate it on the heap.

#include "core/store/store_export_text.h"
#include "core/store/store_flow.h"
#include "core/store/store_help.h"
#include "core/store/store_intervals.h"
#include "core/store/store_measurement.h"
#include "core/store/store_plot_scale.h"
#include "core/store/store_references.h"
#include "core/store/store_rejection.h"
#include "core/store/store_sequence.h"
#include "core/store/store_settings.h"
#include "core/store/store_time_selection.h"
#include "core/store/store_upb_stats.h"

namespace tarvik {

struct DataStore : DirSet,
                   DataSet,
                   RunOptions,
                   RefFileTables,
                   IntStdSlots,
                   IsoRef,
                   IsoSlots,
                   BlankWindow,
                   SelectionWindow,
                   TraceResults,
                   Settings,
                   StatTables,
                   FlowFlags,
                   ClickRecord,
                   DecayConstants,
                   PlotScale,
                   TimeSelectionState,
                   RegrLine,
                   UPbSeries,
                   RatioStats,
                   UPbRunState,
                   RefinementState,
                   RejectionState,
                   MatrixViewState,
                   SequenceState,
                   DriftState,
                   HelpHandOver,
                   ExportText {};

}  // namespace tarvik
