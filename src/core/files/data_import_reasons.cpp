/*
 * Turns a TableResult into the sentence shown under the load failure message. The errors a layout
 * setting can cause get a pointer to the menu that holds the import settings.
 */
#include "core/files/data_import_reasons.h"

namespace tarvik {

namespace {

// The import settings sit in the Settings menu in the trace-element mode and
// in the Defaults menu in the U-Pb and DROM modes.
std::string import_settings_hint(int method) {
    // Method 1 or 3 points to the Defaults menu; any other method points to the Settings menu.
    return method == 1 || method == 3
               ? " Check the import settings: Defaults, \"Specify import filter for the data files\"."
               : " Check the import settings: Settings, \"Set import for the format of data files\".";
}

}  // namespace

std::string table_failure_reason(const TableResult& result, int method) {
    // The line in the result counts from 1, so it matches what a text editor shows.
    const std::string line = std::to_string(result.line);
    switch (result.error) {
        case TableError::None: return {};
        case TableError::NotText: return "The file is not a text table: it holds binary data or UTF-16 text.";
        case TableError::EndsBeforeNames:
            return "No isotope names on line " + line + ": the file ends before it." + import_settings_hint(method);
        case TableError::NoIsotopeNames:
            return "No isotope names on line " + line + "." + import_settings_hint(method);
        case TableError::EndsBeforeData:
            return "No data line: the file ends before line " + line + "." + import_settings_hint(method);
        // Limit and data errors get no hint, since no layout setting changes them.
        case TableError::NoDataLine: return "No data line: no line from line " + line + " on holds a number.";
        case TableError::TooManyFields: return "More than 100 columns on line " + line + ".";
        case TableError::TooManySlices: return "More than 6000 time slices.";
        case TableError::NumberTooLarge:
            return "A number too large to store on line " + line + ", column " + std::to_string(result.column) + ".";
    }
    // Reached only by a value outside the enumerators.
    return {};
}

}  // namespace tarvik
