#pragma once
// The folder window. In the trace-element mode it saves the start-kit
// folder into start_path; in the U-Pb mode it lists a batch folder, marks
// its standards by name and starts the batch of the folder's master file;
// any other mode offers both. It takes the mode in force when it loads and
// when Step 1's menu shows it after a change of mode; while it is open a
// change of mode changes nothing.

#include <array>
#include <optional>

#include "forms/command_button.h"
#include "forms/control_array.h"
#include "forms/drive_list.h"
#include "forms/flex_grid.h"
#include "forms/folder_list.h"
#include "forms/form.h"
#include "forms/label.h"
#include "forms/list_box.h"
#include "forms/picture_box.h"

namespace tarvik {

class frm_ChoseDir : public Form {
public:
    explicit frm_ChoseDir(Program& program);

    DriveList Drive1;
    FolderList Dir1;
    ListBox List1;
    Label lblSelected, lblPath;
    // 0: the batch label; 1: the start-kit explanation.
    ControlArray<Label> lblRizsa;
    CommandButton cmdSave, cmdClose, cmdOK;
    FlexGrid FlexGrid2;
    PictureBox pictHead;
    Label lblStep2, lblNote;
    CommandButton cmdProc, cmdClose2;

    void Drive1_Change();
    void Dir1_Change();
    void cmdSave_Click();
    void cmdClose_Click() { unload(); }
    void cmdOK_Click();
    void cmdProc_Click();
    void cmdClose2_Click() { unload(); }

    // Shows the window, laid out anew when the mode changed since its layout.
    void show_in_mode();

protected:
    void Form_Load() override;

private:
    // The folder choice of the mode in force, the batch list of a former
    // "OK" put away: a settings file read since may have changed the mode.
    void lay_out_for_mode();
    // The drive, folder and file lists with their labels, and "Close".
    std::array<Control*, 6> folder_controls();

    std::optional<int> laid_out_for_;  // the mode of the layout shown
};

}  // namespace tarvik
