#pragma once
// What the U-Pb, DROM and internal-standard settings dialogs share: "Apply"
// takes the values and closes; "Save As" raises Save_Request and takes them,
// and the take then saves; "Cancel" closes without taking anything. A take
// that a check refuses leaves the dialog open and drops the request.

#include <string>
#include <vector>

#include "core/settings/control_rules.h"
#include "core/settings/settings_save.h"
#include "forms/command_button.h"
#include "forms/form.h"
#include "settings/control_bindings.h"

namespace tarvik {

class SettingsDialog : public Form {
public:
    void cmdApply_Click();
    void cmdSaveAs_Click();
    void cmdCancel_Click();

    // The control that shows the row `name` of the control table.
    Control& control(const std::string& name) { return bindings.control(name); }

protected:
    SettingsDialog(Program& program, SettingsFileKind kind, std::vector<ControlRow> table);

    // A click on the buttons leaves the focus where it is, so that leaving a
    // box runs no check on them: the take runs the checks itself, Cancel none.
    void connect_buttons(CommandButton& apply, CommandButton& save_as, CommandButton& cancel);

    // The values back into the store, after the checks that may refuse
    // them (with their message shown); false when refused.
    virtual bool take_values() = 0;
    // Take, save when requested, close.
    void Take_New_Values();
    // The first of the table's dwell, factor and ratio boxes that is not a
    // number above 0 is named and gets the focus; true when one was.
    bool refuse_boxes();
    // The comments box takes no more than the file, written with the values
    // the dialog shows, can hold; what it refuses is named in a message.
    void limit_comments(TextArea& box);

    const std::vector<ControlRow> table;
    ControlBindings bindings;

private:
    SettingsFileKind kind_;
};

}  // namespace tarvik
