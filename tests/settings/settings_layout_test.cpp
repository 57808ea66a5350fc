// The settings dialogs as the user sees them, each checked whole and saved
// as a picture to be looked at.

#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <string>

#include "forms/window_layout_check.h"
#include "settings/frm_input_form.h"
#include "settings/frm_period.h"
#include "settings/frm_set_drom.h"
#include "settings/frm_set_is.h"
#include "settings/frm_set_up.h"
#include "settings/settings_fixture.h"

namespace tarvik {
namespace {

// Fixture for the layout checks; adds delay_box, which builds the one overlap rule the defaults
// dialogs need, on top of the inherited window helpers.
class SettingsLayout : public testing::SettingsDialogTest {
protected:
    // The delay box stands in the blank of "Tzero =                time",
    // clear of its words.
    static testing::LayoutRules delay_box(DefaultsDialog& w) {
        // The cast takes optTzero(2)'s widget to be a QRadioButton so its style and caption can be
        // measured; the rectangle below is built from this button's geometry.
        const auto& option = static_cast<const QRadioButton&>(*w.optTzero(2).widget());
        QStyleOptionButton style_option;
        style_option.initFrom(&option);
        // The style's contents rectangle gives the x, relative to the button, where the caption
        // starts after the round indicator; the widths of the caption's parts are added to this
        // offset.
        const int text_left = option.style()->subElementRect(QStyle::SE_RadioButtonContents, &style_option, &option).left();
        const QString caption = option.text();
        // The caption's words end where its first double space begins, e.g. "Tzero =" in "Tzero =
        // time".
        const QString words_before = caption.left(caption.indexOf("  "));
        // The blank runs from the end of those words through the caption's last space, so its
        // width covers every space before the final word and none of the word itself.
        const QString blank = caption.mid(words_before.size(), caption.lastIndexOf(' ') + 1 - words_before.size());
        const QFontMetrics metrics = option.fontMetrics();
        // The rectangle is in the same coordinates as the button's own x and y, so it can be
        // compared with txtDelay's geometry; it spans the blank's width and the button's full
        // height.
        const QRect in_blank(option.x() + text_left + metrics.horizontalAdvance(words_before), option.y(),
                             metrics.horizontalAdvance(blank), option.height());
        // txtDelay may overlap the radio button only inside the blank; any overlap with the
        // caption's words still counts as a fault.
        return {.may_overlap = {{w.txtDelay.widget(), &option, in_blank}}};
    }
};

TEST_F(SettingsLayout, DefaultsDialogs) {
    start_with_defaults(1);
    // Before any data are loaded: both diagrams offered, the stored one selected.
    windows.open_upb_defaults();
    frm_SetUP& no_data = forms.get<frm_SetUP>();
    look_at(no_data, "frm_SetUP-no-data", delay_box(no_data));
    // Cancel and settle close the no-data dialog before it is opened again with data loaded.
    no_data.cmdCancel.click();
    settle();

    // The loaded isotopes include Pb204 through Pb208, Th232 and U238, so this second opening has
    // data behind it.
    load_data({"Hg202", "Pb204", "Pb206", "Pb207", "Pb208", "Th232", "U238"});
    windows.open_upb_defaults();
    frm_SetUP& upb = forms.get<frm_SetUP>();
    look_at(upb, "frm_SetUP", delay_box(upb));
    // The new-standard panel covers the record by design; its own controls are whole.
    upb.cmdNewSTD.click();
    upb.txtNewSTD.set_text("Mud Tank");
    settle();
    // Only the new-standard panel's own controls are checked, because the panel itself lies over
    // the standards record.
    const testing::LayoutFaults faults = testing::panel_faults(*upb.pictNewSTD.widget(), "pictNewSTD");
    EXPECT_EQ(faults.count(), 0) << faults.report();
    save_picture(upb, "frm_SetUP-new-standard");
    upb.cmdCancel.click();

    // Method is set to 3 before the load, so open_defaults_of_mode yields the DROM dialog rather
    // than the U-Pb one.
    store->Method = 3;
    load_data({"ThO248", "UO254", "Zr91", "Ca43", "Sm147", "Pt195", "Pt198", "Th232", "U238"});
    windows.open_defaults_of_mode();
    frm_Set_DROM& drom = forms.get<frm_Set_DROM>();
    look_at(drom, "frm_Set_DROM", delay_box(drom));
}

TEST_F(SettingsLayout, InternalStandardDialogAndPicker) {
    start_with_settings(3);
    load_data({"Si29", "Ca43", "Ca44", "Th232", "U238", "La139"});
    windows.open_internal_standards_from_step1();
    frm_SetIS& w = forms.get<frm_SetIS>();
    look_at(w, "frm_SetIS");
    // These two options switch the dialog to the layout saved under the "periodic-table" picture
    // name.
    w.optPeriod(1).set_value(true);
    w.optResultPlot(2).set_value(true);
    look_at(w, "frm_SetIS-periodic-table");
    w.cmdShow.click();
    frm_Period& picker = forms.get<frm_Period>();
    picker.Label2_Click();
    picker.lblEle_Click(26);
    // Behind each name, its highlight.
    const auto behind = [](const Control& highlight, const Control& name) {
        // Each highlight frame may overlap its name label, but only within the label's own
        // rectangle.
        return testing::AllowedOverlap{highlight.widget(), name.widget(), name.widget()->geometry()};
    };
    look_at(picker, "frm_Period",
            {.may_overlap = {behind(picker.Frame1, picker.Label1), behind(picker.Frame2, picker.Label2),
                             behind(picker.Frame3, picker.Label3)}});
}

TEST_F(SettingsLayout, ImportFilter) {
    start_with_settings();
    windows.open_import_filter();
    frm_InputForm& w = forms.get<frm_InputForm>();
    testing::LayoutRules on_bars;
    // The boxes come in groups of three per format, in the same order each time: iso, dat, first.
    const TextBox* boxes[] = {&w.txtCSViso,   &w.txtCSVdat, &w.txtCSVfirst, &w.txtTXTiso, &w.txtTXTdat,
                              &w.txtTXTfirst, &w.txtXLiso,  &w.txtXLdat,    &w.txtXLfirst};
    for (int k = 0; k < 9; ++k)
        on_bars.may_overlap.push_back({boxes[k]->widget(), w.shpBar(k % 3 + 1).widget(), boxes[k]->widget()->geometry()});
    look_at(w, "frm_InputForm", on_bars);
}

}  // namespace
}  // namespace tarvik
