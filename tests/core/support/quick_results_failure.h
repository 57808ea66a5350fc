#pragma once
// The message of an append to "0_quick-results" that did not happen, written
// out as the user reads it ("denided" as the program has always shown it).

namespace tarvik::testing {

inline constexpr const char* kQuickResultsFailure =
    "Error encountered while trying to save the Quick Result file. Maybe there is a 'Permission denided error' "
    "because the file is already opened by an other program. Check, close the other application and retry, please.";

}  // namespace tarvik::testing
