// The panels of Step 1 and its dialogs as the user sees them: every visible
// control inside its container and inside the visible part of the window,
// none over another, every caption whole. Each state is also saved as a
// picture (in the temporary folder) to be looked at.

#include <QAbstractButton>
#include <QLabel>
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/data_store.h"
#include "setup/frm_hg_isot.h"
#include "setup/frm_missing_upb.h"
#include "setup/frm_paste.h"
#include "step1_fixture.h"

namespace tarvik {
namespace {

// Room the desktop takes from a window's height for its title bar.
constexpr double kTitleBarTwips = 450;

struct Group {
    std::string name;
    double width, height;  // of the container's visible area
    std::vector<const Control*> controls;
};

bool overlap(const TwipRect& a, const TwipRect& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

void expect_caption_fits(const Control& control, const std::string& where) {
    const QWidget* widget = control.widget();
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        const int needed = label->wordWrap() ? label->heightForWidth(label->width()) : label->sizeHint().height();
        EXPECT_LE(needed, label->height()) << where << ": \"" << label->text().toStdString() << "\" is cut";
        if (!label->wordWrap()) {
            EXPECT_LE(label->sizeHint().width(), label->width()) << where;
        }
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        EXPECT_LE(button->sizeHint().width(), button->width())
            << where << ": \"" << button->text().toStdString() << "\" is cut";
    }
}

void expect_tidy(const Group& group) {
    std::vector<const Control*> shown;
    for (const Control* control : group.controls)
        if (control->visible()) shown.push_back(control);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const TwipRect r = shown[i]->geometry();
        const std::string where = group.name + " control " + std::to_string(i);
        EXPECT_GE(r.left, 0) << where;
        EXPECT_GE(r.top, 0) << where;
        EXPECT_LE(r.left + r.width, group.width) << where;
        EXPECT_LE(r.top + r.height, group.height) << where;
        expect_caption_fits(*shown[i], where);
        for (std::size_t j = i + 1; j < shown.size(); ++j)
            EXPECT_FALSE(overlap(r, shown[j]->geometry())) << where << " lies over control " << j;
    }
}

class Step1Layout : public testing::Step1Test {
protected:
    static std::filesystem::path picture(const std::string& name) {
        const std::filesystem::path dir = std::filesystem::temp_directory_path() / "tarvik-step1-pictures";
        std::filesystem::create_directories(dir);
        return dir / (name + ".png");
    }
    static void save(const Form& form, const std::string& name) { EXPECT_TRUE(form.save_png(picture(name).string())); }
    // The part of a panel at the client's top left that the window shows;
    // where the mode sets the window's outer height, the desktop's title bar
    // takes its share of it.
    static double visible_height(const Form& form, const Control& panel, bool outer_height_set) {
        return std::min(panel.height(), form.scale_height() - (outer_height_set ? kTitleBarTwips : 0));
    }
};

TEST_F(Step1Layout, TraceElementPanel) {
    frm1_Settings& w = start(0, 3);
    expect_tidy({"pict_IS",
                 w.pict_IS.width(),
                 visible_height(w, w.pict_IS, false),
                 {&w.lblTitle_Trace, &w.lblRizsa(6), &w.lblIntHead, &w.Frame2, &w.cmdClose}});
    save(w, "pict_IS");
}

TEST_F(Step1Layout, UPbPanelBeforeAndAfterTheProcessingWay) {
    frm1_Settings& w = start(1);
    const auto check = [&](const std::string& state) {
        expect_tidy(
            {"pict_UT " + state,
             w.pict_UT.width(),
             visible_height(w, w.pict_UT, true),
             {&w.lblTitle_UP, &w.lblVersion_UP, &w.Picture3, &w.lblRizsa(24), &w.cmdChooseUP, &w.lblUP, &w.cmdPaste1,
              &w.lblRizsa(25), &w.cmdChooseSET, &w.lblUPset, &w.cmdSet_1, &w.cmdOK1, &w.cmdExitUP}});
        expect_tidy({"Picture3 " + state,
                     w.Picture3.width(),
                     w.Picture3.height(),
                     {&w.cmdIndividual, &w.lblRizsa(26), &w.Line4, &w.lblRizsa(27), &w.cmdCreate, &w.cmdOpenMaster}});
        save(w, "pict_UT-" + state);
    };
    store->Data_File = "agilent_cps_2015_91500_spot9.csv";
    w.hide();
    w.show();
    check("way-to-choose");
    w.cmdIndividual.click();
    check("individual");
}

TEST_F(Step1Layout, DromPanel) {
    frm1_Settings& w = start(3);
    store->Data_File = "solution-run-07.csv";
    w.hide();
    w.show();
    expect_tidy({"pict_DROM",
                 w.pict_DROM.width(),
                 visible_height(w, w.pict_DROM, true),
                 {&w.lblTitle_DROM, &w.lblVersion_DROM, &w.lblFileSelection_DROM, &w.lblRizsa(36), &w.Command15,
                  &w.lblDROM, &w.cmdPaste_DROM, &w.Command9, &w.cmdExitDROM}});
    save(w, "pict_DROM");
}

TEST_F(Step1Layout, Dialogs) {
    start_up(1);
    store->Pos_Hg199 = 8;
    store->Pos_Hg201 = 9;
    frm_Hg_isot& hg = forms.get<frm_Hg_isot>();
    hg.show();
    settle();
    expect_tidy(
        {"frm_Hg_isot", hg.scale_width(), hg.scale_height(), {&hg.Label1, &hg.Label2, &hg.Frame1, &hg.chkHgMoreFix}});
    expect_tidy({"Frame1",
                 hg.Frame1.width(),
                 hg.Frame1.height(),
                 {&hg.opt198, &hg.opt199, &hg.opt200, &hg.opt201, &hg.opt202}});
    save(hg, "frm_Hg_isot");

    frm_Missing_UPb& missing = forms.get<frm_Missing_UPb>();
    missing.show();
    settle();
    expect_tidy({"frm_Missing_UPb",
                 missing.scale_width(),
                 missing.scale_height(),
                 {&missing.lblIntro, &missing.lblLista, &missing.lblNotRecognised, &missing.lblDefaultCause,
                  &missing.lblNameCause, &missing.lblFormatsHead, &missing.lblFormats, &missing.cmdSorry}});
    save(missing, "frm_Missing_UPb");

    frmPaste& paste = forms.get<frmPaste>();
    paste.show();
    settle();
    expect_tidy({"frmPaste",
                 paste.scale_width(),
                 paste.scale_height(),
                 {&paste.lblError, &paste.lblCheck, &paste.lblHowTo, &paste.lblBlock, &paste.lblFormat, &paste.lblLines,
                  &paste.lblFirstLine, &paste.lblOtherLines, &paste.lblWarning, &paste.grdExample,
                  &paste.lblExampleFile, &paste.cmdClose}});
    save(paste, "frmPaste");
}

}  // namespace
}  // namespace tarvik
