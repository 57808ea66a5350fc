#pragma once
// Step 1 in the trace-element mode, driven as the user drives it: files
// chosen in the open dialogs, internal standards chosen from their lists.

#include <string>
#include <utility>
#include <vector>

#include "step1_fixture.h"

namespace tarvik::testing {

class TraceStep1 : public Step1Test {
protected:
    std::string kit_file(const char* name) const { return (kit() / name).string(); }

    // A Browse (or other) button whose open dialog returns `path`.
    void browse(CommandButton& button, const std::string& path) {
        ui.queue_path(path);
        button.click();
        settle();
    }

    // The kit's example, composition, measurement and blank files chosen in
    // their dialogs, the blank from the blank file.
    void choose_kit_files(frm1_Settings& w) {
        browse(w.cmdLoadCSV, kit_file("example-1.csv"));
        browse(w.cmdLoadSTC, kit_file("NIST610-GeoReM.stc"));
        browse(w.cmdLoadSTM, kit_file("nbs-610-2004-12-19-1.stm"));
        w.optBLKfile.set_value(true);
        browse(w.cmdLoadBLK, kit_file("2004-12-19-a.blk"));
    }

    // A choice from an internal-standard list, as a click on its entry.
    static void choose(ComboBox& list, const std::string& name) {
        for (int k = 0; k < list.list_count(); ++k) {
            if (list.list(k) == name) {
                list.set_list_index(k);
                return;
            }
        }
        ADD_FAILURE() << name << " is not in the list";
    }

    // The internal standard of row 1 with its concentration and error.
    static void enter_first_standard(frm1_Settings& w, const std::string& name, const char* ppm, const char* err) {
        choose(w.comboIso, name);
        w.txtISppm.set_text(ppm);
        w.txtISerr.set_text(err);
    }

    // Every control of the panel that the two states change, by name.
    static std::vector<std::pair<std::string, const Control*>> panel_controls(frm1_Settings& w) {
        return {{"optData", &w.optData},
                {"optCreatSTM", &w.optCreatSTM},
                {"optCreatBLK", &w.optCreatBLK},
                {"cmdPaste", &w.cmdPaste},
                {"cmdLoadCSV", &w.cmdLoadCSV},
                {"lblCSV", &w.lblCSV},
                {"cmdLoadSTC", &w.cmdLoadSTC},
                {"lblSTC", &w.lblSTC},
                {"cmdSTCinfo", &w.cmdSTCinfo},
                {"cmdLoadSTM", &w.cmdLoadSTM},
                {"lblSTM", &w.lblSTM},
                {"lblRizsa(0)", &w.lblRizsa(0)},
                {"lblRizsa(1)", &w.lblRizsa(1)},
                {"lblRizsa(3)", &w.lblRizsa(3)},
                {"lblRizsa(11)", &w.lblRizsa(11)},
                {"Frame1", &w.Frame1},
                {"optBfromData", &w.optBfromData},
                {"optBLKfile", &w.optBLKfile},
                {"cmdLoadBLK", &w.cmdLoadBLK},
                {"lblBLK", &w.lblBLK},
                {"Frame3", &w.Frame3},
                {"optDweUni", &w.optDweUni},
                {"txtDwell", &w.txtDwell},
                {"lblDweMS", &w.lblDweMS},
                {"optDWEfile", &w.optDWEfile},
                {"cmdLoadDWE", &w.cmdLoadDWE},
                {"lblDWE", &w.lblDWE},
                {"cmdDWEinfo", &w.cmdDWEinfo},
                {"Frame2", &w.Frame2},
                {"comboIso", &w.comboIso},
                {"txtISppm", &w.txtISppm},
                {"txtISerr", &w.txtISerr},
                {"comboIso2", &w.comboIso2},
                {"txtISppm2", &w.txtISppm2},
                {"txtISerr2", &w.txtISerr2},
                {"comboIso3", &w.comboIso3},
                {"txtISppm3", &w.txtISppm3},
                {"txtISerr3", &w.txtISerr3},
                {"cmdModiSet", &w.cmdModiSet},
                {"cmdOK", &w.cmdOK},
                {"cmdNext", &w.cmdNext},
                {"cmdBack", &w.cmdBack},
                {"cmdClose", &w.cmdClose}};
    }

    // "name shown|hidden enabled|disabled" for every control of the panel.
    static std::vector<std::string> panel_state(frm1_Settings& w) {
        std::vector<std::string> state;
        for (const auto& [name, control] : panel_controls(w)) {
            state.push_back(name + (control->visible() ? " shown" : " hidden") +
                            (control->enabled() ? " enabled" : " disabled"));
        }
        return state;
    }
};

}  // namespace tarvik::testing
