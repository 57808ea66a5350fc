#pragma once
// The control tables of the settings dialogs: which control shows which
// setting, by which rule. The controls that work otherwise (the mineral
// editor, the reference standards, the internal-standard rows, the outlier
// options, the blank-correction boxes) have their own rules.

#include <vector>

#include "core/settings/control_rules.h"
#include "core/store/data_store.h"

namespace tarvik {

// The U-Pb defaults dialog.
std::vector<ControlRow> upb_control_table();

// The DROM defaults dialog: the U-Pb table less the Hg, common-lead and
// U238/U235 ratios and the two correction switches; the preferred analyte
// ratios are shown and never taken back.
std::vector<ControlRow> drom_control_table();

// The internal-standard settings dialog.
std::vector<ControlRow> trace_control_table();

// "Wetherill" can be chosen where the loaded data hold U235, and before any
// data are loaded, so that the stored choice stays; else the diagrams are
// Tera-Wasserburg.
bool wetherill_offered(const DataStore& store);

// The diagrams the selection refinement judges on, as the defaults dialogs
// and U-Pb Step 2 offer them: "Wetherill" (0) where it is offered, and
// "Tera-Wasserburg" (1).
std::vector<ListEntry> refinement_diagram_entries(const DataStore& store);

// Controls of the six preferred ratio rows: the twelve ratio boxes
// "comboRatio0".."comboRatio11" and the six show boxes "chkRatio1".."chkRatio6".
std::string ratio_box_name(int index);
std::string ratio_check_name(int row);

}  // namespace tarvik
