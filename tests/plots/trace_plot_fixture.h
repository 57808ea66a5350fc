#pragma once
// The trace-element Step 2 window over a small measurement put straight into
// the store, and what its plots and window surface recorded.

#include <string>
#include <vector>

#include "core/store/data_store.h"
#include "forms/forms_fixture.h"
#include "timesel/frm2_time.h"

namespace tarvik::testing {

class TracePlotTest : public FormsTest {
protected:
    // A processed data file: one row per slice, every column shown and
    // normalised by column 1, the blank from a blank file, a linear axis.
    void set_data(const std::vector<std::vector<double>>& rows) {
        DataStore& s = *store;
        s.Num_Slices = static_cast<int>(rows.size());
        s.Num_Iso = rows.empty() ? 0 : static_cast<int>(rows.front().size());
        for (int i = 1; i <= s.Num_Iso; ++i) {
            s.Iso_Name[i] = "X" + std::to_string(i);
            s.Iso_IS[i] = 1;
            if (i <= kMaxShownIso) s.Iso_Show[i] = true;
        }
        for (int t = 1; t <= s.Num_Slices; ++t)
            for (int i = 1; i <= s.Num_Iso; ++i) s.Counts(t, i) = rows[t - 1][i - 1];
        s.Process_Data_File = 1;
        s.Blank_From_Data = 0;
        s.IS_Index1 = 1;
        s.setISnum = 1;
        s.setRatio_ppmIS = 0;
        s.Lin_Scale = true;
    }

    // The window shown, which sets it up and draws.
    // Shown as after start-up: its first notifications of size leave the
    // marks set here in place (a layout would take them from the bounds).
    frm2_Time& shown_window() {
        store->Resize_State = ResizeState::Elso;
        frm2_Time& w = forms.get<frm2_Time>();
        w.show();
        return w;
    }

    static std::vector<DrawCommand> drawn(const PictureBox& picture) {
        return as_segments(picture.canvas().commands());
    }

    static std::vector<DrawCommand> lines_in(const std::vector<DrawCommand>& commands, Rgb colour) {
        std::vector<DrawCommand> lines;
        for (const DrawCommand& c : commands)
            if (c.kind == DrawCommand::Kind::Line && c.colour == colour) lines.push_back(c);
        return lines;
    }

    static std::vector<DrawCommand> boxes_in(const std::vector<DrawCommand>& commands) {
        std::vector<DrawCommand> boxes;
        for (const DrawCommand& c : commands)
            if (c.kind == DrawCommand::Kind::FilledBox) boxes.push_back(c);
        return boxes;
    }

    // The heights (window twips) of the ticks on the window surface.
    static std::vector<double> tick_heights(frm2_Time& w) {
        std::vector<double> heights;
        for (const DrawCommand& c : w.surface().commands()) heights.push_back(c.y1);
        return heights;
    }
};

}  // namespace tarvik::testing
