#pragma once
// "Customize Import": the import filter. For each data-file type (CSV, TXT,
// XL) the line of the isotope names, the first data line and the first
// isotope column, each row of boxes on a coloured bar that the example
// picture's arrows share. Save As checks the nine numbers, takes them over
// and saves them with the settings file (mode 0) or the defaults file.

#include <array>

#include "forms/command_button.h"
#include "forms/control_array.h"
#include "forms/form.h"
#include "forms/label.h"
#include "forms/picture_box.h"
#include "forms/shape.h"
#include "forms/text_box.h"

namespace tarvik {

class frm_InputForm : public Form {
public:
    explicit frm_InputForm(Program& program);

    Label lblHeading;
    Label lblExtension;
    // Column headings "CSV", "TXT", "XL" (1..3) and their delimiters.
    ControlArray<Label> lblType, lblDelimiter;
    // Row captions 1..3 and their bars: red, light blue, green.
    ControlArray<Label> lblRow;
    ControlArray<Shape> shpBar;
    TextBox txtCSViso, txtCSVdat, txtCSVfirst;
    TextBox txtTXTiso, txtTXTdat, txtTXTfirst;
    TextBox txtXLiso, txtXLdat, txtXLfirst;
    PictureBox Picture1;
    Label lblWarning, lblHardware, lblTable, lblExtensions, lblOtherLines;
    CommandButton cmdSave;
    CommandButton cmdCancel;

    void cmdSave_Click();
    void cmdCancel_Click() { unload(); }

protected:
    void Form_Load() override;

private:
    // The nine boxes in the order of the settings: CSV, TXT, XL; each the
    // isotope line, the data line, the first column.
    std::array<TextBox*, 9> boxes();
};

}  // namespace tarvik
