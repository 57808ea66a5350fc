#pragma once
// The table of a data file: a line of isotope names and a line per time
// slice, fields split at one separator character. Read straight into the
// measurement of the store; the caller commits or discards it.

#include "core/store/store_measurement.h"

namespace tarvik {

class FileLines;

struct TableLayout {
    char separator = ',';
    bool empty_line_is_slice = true;  // CSV: yes; TXT and XL skip empty lines
    long long name_line = 1;          // counted from 1
    long long first_data_line = 2;    // not above name_line: right after the names
    long long first_column = 1;       // columns before it are dropped
};

enum class TableError {
    None,
    NotText,          // NUL characters: binary data or UTF-16 text
    EndsBeforeNames,  // fewer lines than the name line needs
    NoIsotopeNames,   // no column left, or only empty names and numbers
    EndsBeforeData,   // the lines between the names and the data are missing
    NoDataLine,       // no line from the first data line on holds a number
    TooManyFields,    // a name line or data line with more than 100 fields
    TooManySlices,    // more than 6000 time slices
    NumberTooLarge,   // a field whose number a double cannot hold
};

struct TableResult {
    TableError error = TableError::None;
    long long line = 0;  // the line of the file it is about, counted from 1
    int column = 0;      // NumberTooLarge: the field of that line, counted from 1
};

// Fills Iso_Name(1..Num_Iso), Num_Iso, Raw_Counts(1..Num_Slices, 1..Num_Iso)
// and Num_Slices. Every cell of the table gets a value: a field that is
// empty, holds no leading number or is missing from a short line reads 0.
// Lines after the last line that holds a number are not time slices (the
// empty lines and "Printed:" footer of instrument exports). On an error the
// written fields describe no complete table. A file that fails to be read
// to its end gives the table of the lines read; failed() tells.
TableResult read_data_table(FileLines& lines, const TableLayout& layout, DataSet& data);

}  // namespace tarvik
