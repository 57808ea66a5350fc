#pragma once
// "List of files": a batch folder's files ordered by serial number into a
// new list whose standards the user checks before it is saved as a new
// master file (list mode 0); the content of the current master file, to
// open one of its files (list mode 1) or only to look at (list mode 2).

#include "core/sequence/serial_order.h"
#include "forms/combo_box.h"
#include "forms/command_button.h"
#include "forms/control_array.h"
#include "forms/drive_list.h"
#include "forms/flex_grid.h"
#include "forms/folder_list.h"
#include "forms/form.h"
#include "forms/frame.h"
#include "forms/label.h"
#include "forms/list_box.h"
#include "forms/option_button.h"
#include "forms/text_box.h"

namespace tarvik {

class frm_FileList : public Form {
public:
    explicit frm_FileList(Program& program);

    DriveList Drive1;
    FolderList Dir1;
    ListBox List1;
    ControlArray<Label> lblRizsa;
    Label lblPath, Label3, Label4;
    CommandButton cmdClose, cmdBack, cmdSave;
    // Offered by the design (the listing as it stands, unordered); kept hidden.
    CommandButton cmdAccept;
    FlexGrid FlexGrid2;
    ComboBox comboStd;

    // The ordering panel.
    Frame Frame1;
    ControlArray<OptionButton> optStringSearch;
    ComboBox Combo1, Combo2;
    Label Label2, Label5;
    TextBox txtSpecExt;
    CommandButton cmdSaveParam;
    CommandButton cmdReOrd;

    void Drive1_Change();
    void Dir1_Change();
    void Update_Flex2();
    void cmdReOrd_Click();
    void cmdSaveParam_Click();
    void cmdBack_Click();
    void cmdClose_Click() { unload(); }
    void cmdSave_Click();
    void FlexGrid2_Click();
    void FlexGrid2_DblClick();
    void comboStd_Click();

protected:
    void Form_Activate() override;

private:
    void fill_serial_panel();
    SerialPanel serial_panel() const;
    void show_folder_layout(bool shown);
    void fill_new_list();
    void fill_master_table();
    void delete_row(int row);
    void open_row(int row);

    // The row whose "Standard" cell was double-clicked, for the chooser.
    int standard_row_ = 0;
};

}  // namespace tarvik
