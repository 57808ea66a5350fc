// The concordia and refinement diagrams of the U-Pb defaults stay as the
// Default File stores them until the user chooses others: the kit's
// example, without U235, shows Tera-Wasserburg in the defaults dialog, but
// Apply and Save As keep the file's Wetherill, and the next export with
// U235 opens on it.

#include <string>
#include <vector>

#include "core/store/data_store.h"
#include "core/support/startup_fixtures.h"
#include "settings/frm_set_up.h"
#include "step1_fixture.h"
#include "timesel/frm2_up.h"

namespace tarvik {
namespace {

class UPbDiagramChoice : public testing::Step1Test {
protected:
    // An item of a Step 1 menu whose file dialog is answered with the kit's file `name`.
    void read_from_menu(Menu frm1_Settings::*menu, const char* item, const char* name) {
        ui.queue_path((kit() / name).string());
        press_menu_item(step1(), step1().*menu, item);
        EXPECT_TRUE(ui.messages().empty()) << ui.message_texts().front();
    }

    frm_SetUP& modify_defaults() {
        press_menu_item(step1(), step1().mnuDefault, "Modify defaults");
        return forms.get<frm_SetUP>();
    }

    // The diagrams the defaults dialog shows: the selected "X-Y plot" option
    // with "Wetherill" enabled or not, and the refinement's list.
    static std::vector<std::string> diagrams_shown(frm_SetUP& w) {
        const auto option = [&w](int k) {
            return w.optConcordia(k).caption() + (w.optConcordia(k).value() ? " selected" : "") +
                   (w.optConcordia(k).enabled() ? "" : " disabled");
        };
        std::string list;
        for (int k = 0; k < w.comboBzzPlot.list_count(); ++k) list += (k ? ", " : "") + w.comboBzzPlot.list(k);
        return {option(0), option(1), list + ": " + w.comboBzzPlot.text()};
    }
};

TEST_F(UPbDiagramChoice, TheDataWithoutU235ShowTeraWasserburgAndApplyKeepsTheFilesWetherill) {
    start(0);
    ASSERT_EQ(store->Data_File, "example-1.csv");
    ASSERT_EQ(store->Pos_U235, 0);
    read_from_menu(&frm1_Settings::mnuSettings, "Load settings from file", "Tarvik-UPb.set");
    read_from_menu(&frm1_Settings::mnuDefault, "Open default file", "Tarvik-default-UPb.def");

    frm_SetUP& dialog = modify_defaults();
    EXPECT_EQ(diagrams_shown(dialog), (std::vector<std::string>{"Wetherill disabled", "Tera-Wasserburg selected",
                                                                "Tera-Wasserburg: Tera-Wasserburg"}));
    dialog.cmdApply.click();
    settle();
    EXPECT_EQ(store->setConcordia, Value(0));
    EXPECT_EQ(store->setBzzPlot, Value(0));

    const std::string saved = (folder_ / "data" / "mine.def").string();
    ui.queue_path(saved);
    modify_defaults().cmdSaveAs.click();
    settle();
    const std::vector<std::string> lines = testing::crlf_lines(testing::read_text(saved));
    ASSERT_GE(lines.size(), 63u);
    EXPECT_EQ(lines[57], "0,\"setConcordia\"");
    EXPECT_EQ(lines[62], "0,\"setBzzPlot\"");

    // The next zircon, with U235, opens Step 2 on the file's Wetherill.
    frm1_Settings& w = step1();
    w.cmdIndividual.click();
    ui.queue_path((kit() / "zircon-1065Ma.csv").string());
    w.cmdChooseUP.click();
    settle();
    EXPECT_TRUE(ui.messages().empty()) << ui.message_texts().front();
    ASSERT_TRUE(forms.is_loaded<frm2_UP>());
    frm2_UP& step2 = forms.get<frm2_UP>();
    EXPECT_TRUE(step2.optConcord(0).value());
    EXPECT_FALSE(step2.optConcord(1).value());
    EXPECT_EQ(step2.Combo7.text(), "Wetherill");
}

}  // namespace
}  // namespace tarvik
