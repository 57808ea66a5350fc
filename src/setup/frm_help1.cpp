#include "setup/frm_help1.h"

#include <string>

#include "common/help_documents.h"
#include "core/store/data_store.h"
#include "core/base/ui.h"
#include "forms/fixed_pitch_font.h"

namespace tarvik {
namespace {

constexpr Rgb kPaleYellow{255, 255, 192};

constexpr const char* kAuthorLine = "The TARVIK developers";
constexpr const char* kCitationRequest =
    "If you publish results computed with TARVIK, please cite the program as follows:";
constexpr const char* kCitation =
    "The TARVIK developers (2026): TARVIK, data reduction of time-resolved ICP-MS analyses: trace elements with "
    "internal standards and U-Pb dating. Version beta H03.";
constexpr const char* kMarkingText =
    "Move the cursor above the plot, and by left and right mouse clicks mark the time interval for calculation and "
    "[Shift] left and right mouse clicks the blank interval can be selected.";

// Window heights of the layouts, borders and caption included.
constexpr double kReadMeHeight = 6615;
constexpr double kAboutHeight = 6045;
constexpr double kMarkingHeight = 4590;

Label& centred(Label& label) {
    label.set_alignment(TextAlignment::Center);
    return label;
}

}  // namespace

frmHelp1::frmHelp1(Program& program) : Form(program) {
    set_caption("TARVIK  -  Help");
    set_client_size(9375, 5640);
    lblTitle.set_font_size(14);
    lblTitle.set_font_bold(true);

    txt1.set_font_name(fixed_pitch_family());
    txt1.set_locked(true);

    pictAbout.set_back_colour(kPaleYellow);
    centred(lblRizsa.add(0, pictAbout, "Tarvik for Linux", TwipRect{240, 180, 8535, 420}));
    lblRizsa(0).set_font_size(14);
    lblRizsa(0).set_font_bold(true);
    centred(lblRizsa.add(1, pictAbout,
                         "Data reduction, outlier rejection and calculation of isotope concentrations using internal "
                         "standards from time resolved icp-ms analyses",
                         TwipRect{240, 690, 8535, 540}));
    centred(lblRizsa.add(6, pictAbout, "version ", TwipRect{240, 1320, 8535, 285}));
    centred(lblRizsa.add(3, pictAbout, kAuthorLine, TwipRect{240, 1800, 8535, 285}));
    centred(lblRizsa.add(4, pictAbout, std::string(kHomepage), TwipRect{240, 2130, 8535, 285}));
    centred(lblRizsa.add(5, pictAbout, kCitationRequest, TwipRect{240, 2640, 8535, 285}));
    centred(lblRizsa.add(2, pictAbout, kCitation, TwipRect{240, 3000, 8535, 660}));
    lblRizsa(2).set_back_colour({255, 255, 255});
    cmdCopy.on_click = [this] { cmdCopy_Click(); };

    lblMarkingTitle.set_font_size(12);
    lblMarkingTitle.set_font_bold(true);
    lblMarking.set_caption(kMarkingText);
    lblMarking.set_font_size(11);
    cmdClose.on_click = [this] { unload(); };
}

void frmHelp1::Form_Load() {
    txt1.set_visible(false);
    pictAbout.set_visible(false);
    pictMarking.set_visible(false);
    switch (store().Help_Mode) {
        case 1:
            txt1.set_visible(true);
            txt1.set_text(store().Help_Text);
            set_height(kReadMeHeight);
            break;
        case 9:
            pictAbout.set_visible(true);
            lblRizsa(6).set_caption(store().Help_Version);
            set_height(kAboutHeight);
            break;
        case 20:
            pictMarking.set_visible(true);
            set_height(kMarkingHeight);
            break;
        default:
            break;
    }
}

void frmHelp1::cmdCopy_Click() {
    store().Output_Text = lblRizsa(2).caption();
    ui().clipboard_clear();
    ui().clipboard_set_text(store().Output_Text);
}

}  // namespace tarvik
