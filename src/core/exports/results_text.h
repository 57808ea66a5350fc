#pragma once
// The U-Pb results text of Step 2: built from the store in the layout that
// Method and setPasteDat choose, then put on the clipboard, with or without
// its head lines, or appended to the summary file of the data folder.

#include <optional>

#include "core/base/ui.h"
#include "core/exports/all_data_layout.h"

namespace tarvik {

inline constexpr const char* kSummaryFile = "0_summary";

enum class ResultsLayout {
    MajorData,   // Method 1, setPasteDat 0: 35 columns, no title
    AllDataUPb,  // Method 1, setPasteDat 1: 62 columns
    AllDataDrom, // Method 3 whatever setPasteDat: 58 columns
};

// None in a mode without a results text.
std::optional<ResultsLayout> results_layout(const DataStore& store);

// Export_Title, Export_Header and Export_Line of the layout, dated `today`;
// false (the pieces emptied) in a mode without a results text.
bool Build_Results_Text(DataStore& store, const LocalTime& today, const OutlierControls& outliers);

// Builds the results text and sends it by the flags: with Copy_Append to
// the summary file (the head lines only into a new file; the clipboard is
// left empty), else to the clipboard (the head lines unless Head_Exists).
// Statistics that are not those of the current selection and data are
// refused with kStaleResultsMessage. A failed append shows the failure with
// the path and leaves the file and the clipboard as they were. Both flags
// are False afterwards.
void copy_to_clpb(DataStore& store, Ui& ui, const OutlierControls& outliers);

// The buttons of the Step 2 windows that run it, each setting at most one flag.
enum class ResultsButton {
    Copy,          // cmdCopy "Copy results": the data line alone
    CopyWithHead,  // cmdCopyHead "Copy results with head", cmdCopyMas "Copy results"
    Append,        // cmdApp "Append SUMMARY file"
};
void Results_Button_Click(DataStore& store, Ui& ui, ResultsButton button, const OutlierControls& outliers);

}  // namespace tarvik
