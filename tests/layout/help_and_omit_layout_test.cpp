// The two windows that no road of the layout check passes: the help window
// in each of its three layouts (the read-me, the about box, the marking of
// intervals) and Step 3's list of the isotopes left with too few values.
// Each checked whole and saved as a picture to be looked at.

#include <string>

#include "core/store/data_store.h"
#include "rejection/frm_omit.h"
#include "setup/frm_help1.h"
#include "setup/step1_fixture.h"

namespace tarvik {
namespace {

class HelpAndOmitLayout : public testing::Step1Test {};

TEST_F(HelpAndOmitLayout, EachLayoutOfTheHelpWindow) {
    start_up(0);
    const struct {
        int mode;
        const char* name;
    } layouts[] = {{1, "read-me"}, {9, "about"}, {20, "marking"}};
    store->Help_Text = "TARVIK reads the exports of time-resolved ICP-MS runs.\r\n\r\nStart with Step 1.\r\n";
    store->Help_Version = "version beta H03.  -  18 April 2009";
    for (const auto& layout : layouts) {
        SCOPED_TRACE(layout.name);
        store->Help_Mode = layout.mode;
        frmHelp1& w = forms.get<frmHelp1>();
        w.show();
        look_at(w, std::string("frmHelp1-") + layout.name);
        w.unload();
        settle();
    }
}

TEST_F(HelpAndOmitLayout, TheListOfIsotopesWithTooFewValues) {
    start_up(0);
    store->Output_Text = "Mn55,    Ba137,    La139,    Ce140,    Nd146,    Sm147,    Eu153,    Gd157,    U238,    ";
    frm_Omit& w = forms.get<frm_Omit>();
    w.show();
    ASSERT_EQ(w.lblvigyazz.caption(), store->Output_Text);
    look_at(w, "frm_Omit");
}

}  // namespace
}  // namespace tarvik
