/*
 * Builds the suffix that records the rejection applied to a selection, and the default
 * reference-file name that uses it. Each applied test adds a tag in a fixed order, then the slice
 * range; an unset Sel_Start or Sel_End leaves its number empty, as in "_t-t140".
 */
#include "core/rejection/rejection_suffix.h"

#include "core/base/number_text.h"
#include "core/base/paths.h"

namespace tarvik {

namespace {

std::string slice_text(const OptInt& slice) { return slice ? std::to_string(*slice) : std::string(); }

}  // namespace

bool test_applied(const std::string& recorded) { return read_number(recorded) > 0.0; }

std::string Rejection_Suffix(const DataStore& store) {
    std::string suffix;
    if (store.Manual_Rej == 1) suffix += "_M";
    if (store.MinMax_Applied == 1) suffix += "_X";
    // The tag carries Grubbs_Prob, while _S below carries the recorded SD_Factor_Applied text
    // itself.
    if (test_applied(store.Grubbs_Applied)) suffix += "_G" + store.Grubbs_Prob;
    if (test_applied(store.SD_Factor_Applied)) suffix += "_S" + store.SD_Factor_Applied;
    return suffix + "_t" + slice_text(store.Sel_Start) + "-t" + slice_text(store.Sel_End);
}

std::string reference_file_default_name(const DataStore& store, std::string_view extension) {
    std::string name = store.Data_File;
    const std::size_t cut = has_ending(name, ".xl") ? 3 : 4;
    // A name shorter than the cut is kept whole rather than emptied.
    if (name.size() >= cut) name.resize(name.size() - cut);
    return name + Rejection_Suffix(store) + std::string(extension);
}

}  // namespace tarvik
