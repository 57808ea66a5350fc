/*
 * Reads a batch folder into a sorted list of the file names a master file can hold, stores that
 * listing, and marks listed names by the abbreviations in the settings. list_ordinary_files warns
 * about names it leaves out and refuses unreadable or oversized folders; take_folder_listing then
 * replaces the whole former listing.
 */
#include "core/sequence/folder_listing.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "core/base/quoted_record.h"
#include "core/settings/reference_standards.h"

namespace tarvik {

namespace {

namespace fs = std::filesystem;

bool less_without_case(const std::string& a, const std::string& b) {
    const auto lower = [](unsigned char c) { return std::tolower(c); };
    const bool less = std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                                   [&](char x, char y) { return lower(x) < lower(y); });
    const bool greater = std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(),
                                                      [&](char x, char y) { return lower(x) < lower(y); });
    // Names that tie without case fall back to byte order, e.g. "A.txt" before "a.txt", which
    // keeps the order strict for std::sort.
    return less || (!greater && a < b);
}

// A master file holds a name in a quoted field, and the batch opens only
// plain names from it: no double quote, line break or backslash.
bool is_storable_name(const std::string& name) {
    return fits_quoted_field(name) && name.find('\\') == std::string::npos;
}

}  // namespace

std::optional<std::vector<std::string>> list_ordinary_files(Ui& ui, const std::string& folder) {
    std::vector<std::string> names, unusable;
    std::error_code ec;
    // The error_code overloads end the loop on a read error instead of throwing, and the check
    // after the loop reports it.
    fs::directory_iterator entries(folder, ec);
    for (; !ec && entries != fs::directory_iterator(); entries.increment(ec)) {
        const std::string name = entries->path().filename().string();
        std::error_code status_error;
        // A status that cannot be read makes is_regular_file false, so only that entry is skipped.
        if (name.starts_with(".") || !entries->is_regular_file(status_error)) continue;
        (is_storable_name(name) ? names : unusable).push_back(name);
    }
    if (ec) {
        show_warning(ui, "The folder " + folder + " cannot be read.");
        return std::nullopt;
    }
    // Only storable names count toward the limit.
    if (static_cast<int>(names.size()) > kMaxListedFiles) {
        show_warning(ui, "The folder " + folder + " holds " + std::to_string(names.size()) +
                             " files; a batch folder can hold at most 1000.");
        return std::nullopt;
    }
    if (!unusable.empty()) {
        std::string text = "These files cannot be part of a master file, since their names hold a double quote, a "
                           "backslash or a line break:";
        for (const std::string& name : unusable) text += "\r" + name;
        show_warning(ui, text);
    }
    std::sort(names.begin(), names.end(), less_without_case);
    return names;
}

void take_folder_listing(DataStore& store, const std::string& folder, const std::vector<std::string>& names) {
    store.Seq_Listed_Dir = folder;
    // Element 0 stays empty, and names start at 1.
    store.Seq_Dir_Files.fill(std::string());
    store.Seq_Dir_Deleted.fill(false);
    // The clamp keeps any longer list inside the arrays.
    const std::size_t count = std::min(names.size(), static_cast<std::size_t>(kMaxListedFiles));
    std::copy_n(names.begin(), count, store.Seq_Dir_Files.begin() + 1);
    store.Num_Dir_Files = static_cast<int>(count);
}

// Example: abbreviation "cd" is not found in "abcd", since only "abc" is searched. An empty name
// returns false before size() - 1 could wrap.
bool holds_abbreviation(std::string_view name, std::string_view abbreviation) {
    // Start positions up to length - its length: the match ends before the last character.
    return !name.empty() && name.substr(0, name.size() - 1).find(abbreviation) != std::string_view::npos;
}

ListedFileMarks mark_listed_file(const DataStore& store, std::string_view name) {
    ListedFileMarks marks;
    if (holds_abbreviation(name, store.setSTDabbr.text())) marks.type = "Std";
    // There is no early exit, so a later standard's match replaces an earlier one.
    for (int k = 1; k <= standard_count(store); ++k)
        if (holds_abbreviation(name, store.setStd_Abbr[static_cast<std::size_t>(k)].text()))
            marks.standard = store.setStd_Name[static_cast<std::size_t>(k)].text();
    return marks;
}

}  // namespace tarvik
