#pragma once
// Step 1: the window every run starts in and every step returns to. One
// panel per program mode lies on top of the others (trace elements, U-Pb,
// DROM); the activation shows the panel of the mode. Every road to another
// step shows the next window and unloads this one, so each return creates
// it anew.

#include <string>

#include "forms/control_array.h"
#include "forms/form.h"
#include "forms/menu.h"
#include "setup/drom_panel.h"
#include "setup/step1_captions.h"
#include "setup/trace_panel.h"
#include "setup/upb_panel.h"

namespace tarvik {

class frm1_Settings : public Form, public Step1Captions, public TracePanel, public UPbPanel, public DromPanel {
public:
    explicit frm1_Settings(Program& program);

    // The menu bar: each menu with its items by index.
    Menu mnuFile{*this, "File"};
    ControlArray<MenuItem> mnuFileItem;
    Menu mnuSettings{*this, "Settings"};
    ControlArray<MenuItem> mnuSettingsItem;
    Menu mnuDefault{*this, "Defaults"};
    ControlArray<MenuItem> mnuDefaultItem;
    Menu hlp1{*this, "Help"};
    ControlArray<MenuItem> hlp1Item;

    // Chooses and loads a data file; in modes 1 and 3 goes on to Step 2 or
    // to the dialog that the file's isotopes call for. True when a file was loaded.
    bool choose_File();

    // The trace-element panel's confirmed state: the file choice frozen, the
    // internal-standard inputs open.
    void Selection_Ready();
    // Back to the file choice: Step 1's Back and the Back of the warning
    // dialogs, which run it on a Step 1 created anew.
    void restore_file_choice();

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    void build_menus();
    void connect_upb_panel();
    void connect_drom_panel();

    void mnuFile_Click(int Index);
    void mnuSettings_Click(int Index);
    void mnuDefault_Click(int Index);
    bool load_settings_from_file();
    // The caption, menus and trace-element panel of the mode, as the load sets them.
    void set_up_for_mode();
    // A settings or defaults file read that changed the mode: the window is
    // laid out for the new mode at once.
    void follow_mode_change(int former_method);
    // Back from a file dialog with a file taken, Step 1, still shown, shows
    // what the store now holds, as on every return to it.
    // A dialog cancelled or a file refused leaves the boxes as typed.
    void activate_after_file_taken(bool taken);

    void show_only(PictureBox& panel);
    void activate_trace_panel();
    void activate_upb_panel();
    void activate_drom_panel();
    void lay_out_internal_standard_rows();

    // U-Pb and DROM panels.
    void cmdIndividual_Click();
    void cmdCreate_Click();
    void cmdOpenMaster_Click();
    void choose_processing_by_master_file();
    void cmdChooseSET_Click();
    void show_defaults_file();
    void cmdOK1_Click();
    void Command9_Click();
    void paste_for_upb_road(Label& name_label);
    // The roads to Step 2 in modes 1 and 3 wait for a Default File: true
    // when its message was shown and the road ends here.
    bool refuse_without_defaults();
    bool load_data_file(const std::string& path);
    void show_failed_load();

    // Trace-element panel: processing type, files, blank and dwell sources.
    void connect_trace_panel();
    void load_trace_panel();
    void show_data_file_in_trace_panel();
    void fill_internal_standard_lists();
    void show_processing_type(bool reference_rows, bool blank_frame, const char* ok_caption);
    void show_blank_file_row(bool shown);
    void show_dwell_file_row(bool shown);
    enum class ReferenceFile { Composition, Measurement, Blank, Dwell };
    bool load_reference_file(ReferenceFile file);
    void show_file_information(const std::string& what, const std::string& file, const std::string& content);
    void cmdModiSet_Click();
    void cmdPaste_Click();

    // Trace-element panel: confirmation, internal standards, hand-over.
    void cmdOK_Click();
    bool refuse_file_choice();
    void take_dwell_times();
    void comboIso_Click(int slot);
    void cmdNext_Click();
    bool refuse_internal_standards();
};

}  // namespace tarvik
