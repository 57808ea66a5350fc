// The close box of the dialogs between Step 1 and Step 2, each the program's
// only window: it goes back to Step 1 as the dialog's Back does, and the run
// goes on.

#include <functional>
#include <string>
#include <vector>

#include "core/store/data_store.h"
#include "setup/frm_dwell.h"
#include "setup/frm_hg_isot.h"
#include "setup/frm_missing_iso.h"
#include "setup/frm_missing_upb.h"
#include "timesel/frm2_time.h"
#include "timesel/frm2_up.h"
#include "trace_fixture.h"

namespace tarvik {
namespace {

class WarningCloseBox : public testing::TraceStep1 {
protected:
    // The trace-element road to its warning: OK and Next with the kit's
    // three internal standards.
    void confirm_and_go_on(frm1_Settings& w) {
        w.cmdOK.click();
        w.cmdNext.click();
        settle();
    }

    // The U-Pb road: "Browse and next step" with a file of these columns.
    void browse_upb(const std::vector<std::string>& isotopes) {
        frm1_Settings& w = show_new_step1();
        w.cmdIndividual.click();
        browse(w.cmdChooseUP, data_file("upb.csv", csv_export(isotopes)));
    }
};

TEST_F(WarningCloseBox, TheCloseBoxOfEachWarningGoesBackToStepOne) {
    struct CloseCase {
        const char* window;
        int method;
        std::function<void()> reach;  // shows the dialog as the program's only window
        std::function<Form&()> dialog;
        bool upb;  // back to the U-Pb panel, which refuses the data; else to the file choice
    };
    const std::vector<CloseCase> cases = {
        {"frm_MissingIso", 0,
         [&] {
             frm1_Settings& w = show_new_step1();
             browse(w.cmdLoadCSV, data_file("ir.csv", csv_export({"Ca43", "Si29", "Ca44", "Ir193"})));
             confirm_and_go_on(w);
         },
         [&]() -> Form& { return forms.get<frm_MissingIso>(); }, false},
        {"frm_Dwell", 0,
         [&] {
             store->Dwe_File = "empty.dwe";  // a dwell-time file without records
             store->Dwe_Count = 0;
             frm1_Settings& w = show_new_step1();
             w.optDWEfile.set_value(true);
             confirm_and_go_on(w);
         },
         [&]() -> Form& { return forms.get<frm_Dwell>(); }, false},
        {"frm_Missing_UPb", 1,
         [&] {
             browse_upb({"Pb204", "Pb206", "Pb208", "Th232", "U238"});
         },
         [&]() -> Form& { return forms.get<frm_Missing_UPb>(); }, true},
        {"frm_Hg_isot", 1,
         [&] {
             browse_upb({"Pb204", "Pb206", "Pb207", "Pb208", "Th232", "U238", "Hg199", "Hg201"});
         },
         [&]() -> Form& { return forms.get<frm_Hg_isot>(); }, true},
    };
    for (const CloseCase& c : cases) {
        SCOPED_TRACE(c.window);
        start_up(c.method, 3);
        if (c.upb) read_kit_defaults(c.method);
        c.reach();
        ASSERT_FALSE(forms.is_loaded<frm1_Settings>());
        ASSERT_EQ(forms.loaded_count(), 1);
        Form& dialog = c.dialog();
        ASSERT_TRUE(dialog.visible());

        dialog.window_widget()->close();
        settle();
        EXPECT_FALSE(quit);
        EXPECT_EQ(forms.loaded_count(), 1);
        ASSERT_TRUE(forms.is_loaded<frm1_Settings>());
        frm1_Settings& back = step1();
        EXPECT_TRUE(back.visible());
        EXPECT_FALSE(forms.is_loaded<frm2_Time>() || forms.is_loaded<frm2_UP>());
        if (c.upb) {
            EXPECT_TRUE(back.pict_UT.visible());
            EXPECT_FALSE(store->Hg_Choice_Done);
            EXPECT_FALSE(back.cmdOK1.enabled());
            EXPECT_EQ(back.lblUP.caption(), "  ");
        } else {
            // The file choice, as Back of the dialog leaves it.
            EXPECT_TRUE(back.pict_IS.visible());
            EXPECT_TRUE(back.cmdOK.visible());
            EXPECT_FALSE(back.cmdNext.visible());
            EXPECT_TRUE(back.cmdLoadCSV.visible());
        }
        back.unload();
        settle();
        quit = false;
    }
}

}  // namespace
}  // namespace tarvik
