#pragma once
// The paste instructions shown after a count table on the clipboard could
// not be read: how the table must look, with an example.

#include "forms/command_button.h"
#include "forms/flex_grid.h"
#include "forms/form.h"
#include "forms/label.h"

namespace tarvik {

class frmPaste : public Form {
public:
    explicit frmPaste(Program& program);

    Label lblError{*this, "Error occurred while trying paste data from the clipboard", {360, 240, 6825, 285}};
    Label lblCheck{*this, "Please check the format of the copied table.", {360, 585, 6825, 285}};
    Label lblHowTo{*this, "How to put data to the clipboard?", {360, 1110, 6825, 285}};
    Label lblBlock{*this,
                   "Order the data into a closed block by any spreadsheet calculator program and [Copy].",
                   {360, 1455, 6825, 510}};
    Label lblFormat{*this, "Format:", {360, 2085, 6825, 285}};
    Label lblLines{*this, "Lines: time slices, columns: isotopes.", {360, 2430, 6825, 285}};
    Label lblFirstLine{*this, "First line: names of the isotopes.", {360, 2745, 6825, 285}};
    Label lblOtherLines{*this,
                        "All other lines: cps values or counts of the given isotope in the time slices.",
                        {360, 3060, 6825, 510}};
    Label lblWarning{*this,
                     "WARNING: Before pasting the data table check or modify in the 'Settings' the expected data type "
                     "(CPS or COUNTS). Otherwise the results will be incorrect.",
                     {360, 3690, 6825, 765}};
    FlexGrid grdExample{*this, {360, 4575, 6825, 1710}};
    Label lblExampleFile{
        *this, "An example table can be found in the \"Example-Copy-Paste.xls\" file.", {360, 6480, 6825, 285}};
    CommandButton cmdClose{*this, "Close", {3000, 7260, 1545, 450}};
};

}  // namespace tarvik
