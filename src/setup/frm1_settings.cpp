#include "setup/frm1_settings.h"

#include <optional>
#include <string>

#include "common/file_label.h"
#include "core/calc/upb_file_check.h"
#include "core/files/load_messages.h"
#include "core/files/reference_files.h"
#include "core/files/settings_file.h"
#include "core/base/paths.h"
#include "core/settings/internal_standard_rows.h"
#include "core/startup/working_folder.h"
#include "core/store/data_store.h"
#include "forms/form_manager.h"
#include "common/navigator.h"
#include "setup/help_menu.h"

namespace tarvik {

namespace {

constexpr const char* kFileItems[] = {"Open Data File", "Open Standard Composition File",
                                      "Open Standard Measurement File", "Exit"};
constexpr const char* kSettingsItems[] = {"Load settings from file", "Show Settings window",
                                          "Set import for the format of data files",
                                          "Specify the path to the StartKit directory"};
constexpr const char* kDefaultItems[] = {"Open default file", "Modify defaults",
                                         "Specify import filter for the data files"};
// Help items 1..10.
constexpr const char* kHelpItems[] = {"Most important points ...",
                                      "Flow chart",
                                      "Introduction (article, MAC)",
                                      "Format of the files",
                                      "Explanation to the example files",
                                      "Equations",
                                      "Exported results",
                                      "-",
                                      "Visit Tarvik homepage for latest version and help",
                                      "About"};

// The internal-standard rows that Frame2 shows for a number of internal standards.
struct IsRows {
    double count;
    double frame_height;
    const char* heading;  // nullptr: lblIntHead hidden
};
constexpr IsRows kIsRows[] = {
    {1, kOneIsRowsHeight, nullptr},
    {2, kTwoIsRowsHeight, "Two Internal Standards"},
    {3, kThreeIsRowsHeight, "Three Internal Standards"},
};

// The design caption, that of the trace-element mode.
constexpr const char* kTraceCaption = "TARVIK  -  Step 1: File selection, internal standard";

template <std::size_t N>
void add_items(ControlArray<MenuItem>& items, Menu& menu, const char* const (&captions)[N], int first_index) {
    for (std::size_t k = 0; k < N; ++k) items.add(first_index + static_cast<int>(k), menu, captions[k]);
}

// The Default File of the U-Pb and DROM modes is no Setting File: those
// modes read it with their own Browse button and menu.
void report_defaults_file_chosen(Ui& ui, const std::string& path) {
    show_warning(ui,
                 "Error occurred while trying to load file: " + path + "\r\r\"" + name_after_last_separator(path) +
                     "\" is a Default File (.def) of the U-Pb and DROM modes, not a Setting File (.set).\r\rTo "
                     "open it, load the Setting File of the U-Pb or DROM mode here first (its first line holds 1 or "
                     "3), then choose the Default File with \"Browse ...\" in the U-Pb panel or with Defaults, "
                     "\"Open default file\".",
                 kProgramTitle);
}

}  // namespace

frm1_Settings::frm1_Settings(Program& program)
    : Form(program), TracePanel(*this, lblRizsa), UPbPanel(*this, lblRizsa), DromPanel(*this, lblRizsa) {
    set_caption(kTraceCaption);
    set_client_size(8790, 9885);
    build_menus();
    cmdClose.on_click = [this] { forms().end_program(); };
    connect_trace_panel();
    connect_upb_panel();
    connect_drom_panel();
}

void frm1_Settings::build_menus() {
    add_items(mnuFileItem, mnuFile, kFileItems, 0);
    add_items(mnuSettingsItem, mnuSettings, kSettingsItems, 0);
    add_items(mnuDefaultItem, mnuDefault, kDefaultItems, 0);
    add_items(hlp1Item, hlp1, kHelpItems, 1);
    mnuFileItem.on(&MenuItem::on_click, [this](int index) { mnuFile_Click(index); });
    mnuSettingsItem.on(&MenuItem::on_click, [this](int index) { mnuSettings_Click(index); });
    mnuDefaultItem.on(&MenuItem::on_click, [this](int index) { mnuDefault_Click(index); });
    // The about box shows the trace-element panel's version line in every mode.
    hlp1Item.on(&MenuItem::on_click, [this](int index) { run_help_item(program(), index, lblRizsa(6).caption()); });
}

void frm1_Settings::Form_Load() { set_up_for_mode(); }

void frm1_Settings::set_up_for_mode() {
    const int method = store().Method;
    const bool upb_road = method == 1 || method == 3;
    set_caption(method == 1   ? "Tarv-AGE  -  Start window"
                : method == 3 ? "Tarv-DROM  -  Start window"
                              : kTraceCaption);
    mnuDefault.set_visible(method != 0);
    mnuFileItem(1).set_visible(!upb_road);
    mnuFileItem(2).set_visible(!upb_road);
    // The directory window starts a batch in the U-Pb mode, and its item
    // here is the only road to it: the menu keeps that item alone then.
    mnuSettings.set_visible(method != 3);
    for (int item = 0; item <= 2; ++item) mnuSettingsItem(item).set_visible(method != 1);
    if (method == 0) load_trace_panel();
}

void frm1_Settings::follow_mode_change(int former_method) {
    if (store().Method != former_method) set_up_for_mode();
}

void frm1_Settings::activate_after_file_taken(bool taken) {
    // A road that handed over to Step 2 has unloaded this window; one that
    // opened a dialog beside it activates it again on the return as well.
    if (taken && visible()) Form_Activate();
}

void frm1_Settings::Form_Activate() {
    switch (store().Method) {
        case 0:
            activate_trace_panel();
            break;
        case 1:
            activate_upb_panel();
            break;
        case 3:
            activate_drom_panel();
            break;
        default:
            break;
    }
    lay_out_internal_standard_rows();
}

// The panels lie on top of each other; a mode changed while the window
// lives (a settings or defaults file read from the menus) must not leave
// the former panel showing around the new one.
void frm1_Settings::show_only(PictureBox& panel) {
    for (PictureBox* each : {&pict_IS, &pict_UT, &pict_DROM}) each->set_visible(each == &panel);
}

void frm1_Settings::activate_upb_panel() {
    DataStore& s = store();
    set_height(9015);
    if (!s.Seq_Run) {
        cmdIndividual.set_visible(true);
        lblRizsa(27).set_visible(true);
        cmdChooseUP.set_enabled(false);
        lblUP.set_enabled(false);
    } else if (*s.Seq_Run) {
        cmdChooseUP.set_visible(false);
        lblUP.set_visible(false);
        lblRizsa(24).set_visible(false);
        lblRizsa(26).set_visible(false);
        lblRizsa(27).set_visible(true);
        Line4.set_visible(false);
    } else {
        cmdCreate.set_visible(false);
        cmdOpenMaster.set_visible(false);
        Line4.set_visible(false);
        lblRizsa(26).set_visible(true);
        lblRizsa(27).set_visible(false);
    }
    show_only(pict_UT);
    cmdOK1.set_enabled(true);
    show_file_name(lblUP, s.Data_File, s.Data_File_Path);
    show_defaults_file();
    if (s.Data_File.empty()) cmdOK1.set_enabled(false);
    if (!s.Hg_Choice_Done) {
        cmdOK1.set_enabled(false);
        lblUP.set_caption("  ");
    }
    // Step 2 works on the data in the store: only on data that passed the
    // U-Pb check, whichever road loaded them.
    if (!s.UPb_Check_Passed) cmdOK1.set_enabled(false);
}

void frm1_Settings::activate_drom_panel() {
    const DataStore& s = store();
    show_only(pict_DROM);
    set_height(5500);
    show_file_name(lblDROM, s.Data_File, s.Data_File_Path);
    Command9.set_enabled(s.UPb_Check_Passed && !s.Data_File.empty());
}

void frm1_Settings::lay_out_internal_standard_rows() {
    const double count = store().setISnum.num();
    for (const IsRows& rows : kIsRows) {
        if (rows.count != count) continue;
        Frame2.set_height(rows.frame_height);
        lblIntHead.set_visible(rows.heading != nullptr);
        if (rows.heading) lblIntHead.set_caption(rows.heading);
        // The rows past the frame's foot are hidden rather than cut.
        const auto inputs = internal_standard_inputs();
        for (int row = 1; row <= 3; ++row) {
            const auto k = static_cast<std::size_t>(3 * (row - 1));
            for (Control* control : {static_cast<Control*>(&lblISrow(row)), static_cast<Control*>(&lblISconc(row)),
                                     static_cast<Control*>(&lblISerr(row)), inputs[k], inputs[k + 1], inputs[k + 2]})
                control->set_visible(row <= rows.count);
        }
    }
}

void frm1_Settings::mnuFile_Click(int Index) {
    switch (Index) {
        case 0:
            activate_after_file_taken(choose_File());
            break;
        case 1:
            activate_after_file_taken(load_reference_file(ReferenceFile::Composition));
            break;
        case 2:
            activate_after_file_taken(load_reference_file(ReferenceFile::Measurement));
            break;
        case 3:
            forms().end_program();
            break;
        default:
            break;
    }
}

void frm1_Settings::mnuSettings_Click(int Index) {
    switch (Index) {
        case 0:
            activate_after_file_taken(load_settings_from_file());
            break;
        case 1:
            if (store().Method == 0) {
                cmdModiSet_Click();
            } else if (store().Method == 1) {
                program().navigator.open_upb_defaults();
            }
            break;
        case 2:
            program().navigator.open_import_filter();
            break;
        case 3:
            program().navigator.show_folder_window();
            break;
        default:
            break;
    }
}

void frm1_Settings::mnuDefault_Click(int Index) {
    switch (Index) {
        case 0:
            cmdChooseSET_Click();
            break;
        case 1:
            program().navigator.open_upb_defaults();
            break;
        case 2:
            program().navigator.open_import_filter();
            break;
        default:
            break;
    }
}

bool frm1_Settings::load_settings_from_file() {
    DataStore& s = store();
    const std::string path =
        ui().open_file_dialog({"", "All Files (*.*)|*.*|Setting Files (*.set)|*.set", 2, s.Prog_Dir, ""});
    if (path.empty()) return false;
    if (has_ending(path, ".def")) {
        report_defaults_file_chosen(ui(), path);
        return false;
    }
    const int former_method = s.Method;
    // The names change only with a file read whole, so that the settings and
    // the composition table in force keep their own names.
    if (!Load_Settings_IS(s, ui(), path)) return false;
    find_standard_columns(s);
    Check_UPb_Data_After_Mode_Change(s, former_method);
    s.Settings_File_Path = path;
    s.Dlg_File = path;
    Name_Of_Path(s);
    s.Settings_File = s.Dlg_File;
    show_defaults_file();

    // The settings name the standard composition file, a bare name standing
    // for a file of the working folder.
    const std::string stored = s.setSTCfile_IS.text();
    if (const std::optional<std::string> composition_path = resolve_reference_path(s, stored)) {
        if (Load_Std_Composition(s, ui(), *composition_path)) s.Stc_File = stored;
    } else {
        report_settings_reference_failure(ui(), stored, SettingsReference::CompositionFile);
    }
    follow_mode_change(former_method);
    return true;
}

}  // namespace tarvik
