#include "settings/settings_dialog.h"

#include "core/base/ui.h"
#include "core/store/data_store.h"

namespace tarvik {

SettingsDialog::SettingsDialog(Program& program, SettingsFileKind kind, std::vector<ControlRow> table)
    : Form(program), table(std::move(table)), kind_(kind) {}

void SettingsDialog::connect_buttons(CommandButton& apply, CommandButton& save_as, CommandButton& cancel) {
    apply.on_click = [this] { cmdApply_Click(); };
    save_as.on_click = [this] { cmdSaveAs_Click(); };
    cancel.on_click = [this] { cmdCancel_Click(); };
    for (CommandButton* button : {&apply, &save_as, &cancel}) button->widget()->setFocusPolicy(Qt::TabFocus);
}

void SettingsDialog::cmdApply_Click() { Take_New_Values(); }

void SettingsDialog::cmdSaveAs_Click() {
    store().Save_Request = true;
    Take_New_Values();
}

void SettingsDialog::cmdCancel_Click() { unload(); }

void SettingsDialog::Take_New_Values() {
    if (!take_values()) {
        refuse_take(store());
        return;
    }
    save_if_requested(store(), ui(), kind_);
    unload();
}

void SettingsDialog::limit_comments(TextArea& box) {
    box.most_bytes = [this] {
        Settings shown = store();
        bindings.take(table, shown);
        return comments_room(shown, kind_);
    };
    box.on_refused = [this](std::uintmax_t free, std::uintmax_t offered) {
        show_warning(ui(), comments_refusal(kind_, free, offered));
    };
}

bool SettingsDialog::refuse_boxes() {
    const auto refusal = bindings.refused_box(table);
    if (!refusal) return false;
    show_warning(ui(), refusal->message);
    bindings.control(refusal->row->control).set_focus();
    return true;
}

}  // namespace tarvik
