#include "output/frm_aver_conc.h"

#include "core/exports/average_preview.h"
#include "core/output/quick_results.h"
#include "core/store/data_store.h"
#include "forms/fixed_pitch_font.h"
#include "forms/form_manager.h"

namespace tarvik {

namespace {
constexpr int kLinesPerColumn = 25;
constexpr double kFontSize = 9.75;
}  // namespace

frm_AverConc::frm_AverConc(Program& program) : Form(program) {
    set_caption("Preview of aver. conc. (\u00B1 1 s.d.)");
    set_client_size(7950, 6375);
    const std::string family = fixed_pitch_family();
    for (int i = 1; i <= kPreviewLines; ++i) {
        const int column = (i - 1) / kLinesPerColumn, row = (i - 1) % kLinesPerColumn;
        Label& line = lbl.add(i, *this, "", TwipRect{240.0 + 3840.0 * column, 120.0 + 240.0 * row, 3615, 255});
        line.set_font_name(family);
        line.set_font_size(kFontSize);
    }
}

void frm_AverConc::Form_Activate() {
    lbl.for_each([](int, Label& line) {
        line.set_caption("");
        line.set_visible(false);
    });
    const DataStore& s = store();
    const int lines = preview_line_count(s);
    const PreviewSize size = preview_window_size(lines);
    if (size.width) set_width(*size.width);
    if (size.height) set_height(*size.height);
    for (int i = 1; i <= lines; ++i) {
        lbl(i).set_visible(true);
        lbl(i).set_caption(preview_line(s.Iso_Name[i], s.Conc_Mean[i], s.Conc_SD[i]));
    }
}

void show_frm_AverConc(Program& program) { program.forms.get<frm_AverConc>().show(); }

bool Preview_Average_Concentrations(Program& program) {
    if (!Recompute_Quick_Results(program.store, program.ui)) return false;
    show_frm_AverConc(program);
    return true;
}

}  // namespace tarvik
