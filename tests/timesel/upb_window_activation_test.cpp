// The activation of the U-Pb Step 2 window: the view of a file built from
// the store (isotopes present or absent, mode 3, kept intervals, the bold
// result column, the column heads, the batch panel, the return from another
// window), the statistics of the start kit's zircon behind its labels, and
// the one drawing at its end.

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "../../tools/example_data.h"
#include "core/support/skip_unless_ci.h"
#include "core/upb/average_column.h"
#include "core/upb/calc_express_up.h"
#include "core/upb/recording_upb_view.h"
#include "core/upb/stats_origin.h"
#include "core/upb/upb_chain.h"
#include "forms/host_fonts.h"
#include "forms/qt_colour.h"
#include "plot_pixels.h"
#include "timesel/frm2_up_view.h"
#include "upb_window_fixture.h"

namespace tarvik {
namespace {

namespace zircon = example::zircon;
using C = UPbControl;

// The seven U-Pb isotope columns that six_slices writes, and the base list from which without()
// removes one isotope per case.
const std::vector<std::string> kFullUPb = {"Pb204", "Pb206", "Pb207", "Pb208", "Th232", "U235", "U238"};

// Takes the list by value and erases every copy of `absent` with erase-remove. A name that is not
// in the list leaves it unchanged. For example, without(kFullUPb, "U235") returns the other six
// names in their original order.
std::vector<std::string> without(std::vector<std::string> isotopes, const std::string& absent) {
    isotopes.erase(std::remove(isotopes.begin(), isotopes.end(), absent), isotopes.end());
    return isotopes;
}

// Every control checked here is either a Label or a CommandButton. The reference dynamic_cast
// throws std::bad_cast for any other kind, so a new control type in the range would end the test
// with an exception instead of a failed expectation.
std::string caption_of(frm2_UP& w, C control) {
    Control& c = w.view().control(control);
    if (const auto* label = dynamic_cast<const Label*>(&c)) return label->caption();
    return dynamic_cast<const CommandButton&>(c).caption();
}

// Walks every UPbControl value from 0 through lblBestUpp, so it relies on the result labels being
// numbered before or at lblBestUpp.
void expect_no_nan_or_infinity(frm2_UP& w) {
    for (int c = 0; c <= static_cast<int>(C::lblBestUpp); ++c) {
        std::string text = caption_of(w, static_cast<C>(c));
        // The unsigned char parameter keeps std::tolower defined for bytes above 127. Lowering the
        // text first lets "NaN", "Inf" and "INF" all match the two lower-case searches.
        std::transform(text.begin(), text.end(), text.begin(), [](unsigned char ch) { return std::tolower(ch); });
        EXPECT_EQ(text.find("nan"), std::string::npos) << text;
        EXPECT_EQ(text.find("inf"), std::string::npos) << text;
    }
}

class UPbWindowActivation : public testing::UPbWindowTest {
protected:
    // Writes a CSV export with the given isotope columns as six.csv and returns the path that
    // open_upb and reopen expect.
    std::string six_slices(const std::vector<std::string>& isotopes) {
        return data_file("six.csv", csv_export(isotopes));
    }

    // Back to Step 1 and the same file again, whose intervals the load keeps
    // ("Show former selection"): a new window whose first activation finds them.
    frm2_UP& reopen(frm2_UP& w, const std::string& path) {
        // Set before cmdBack, because the switch has to be in the store when the later cmdChooseUP
        // load reads the file again.
        store->setFormer_Sel = 1;
        w.cmdBack.click();
        // Lets the window change caused by cmdBack finish before Step 1's buttons are pressed.
        settle();
        step1().cmdIndividual.click();
        // Queued before the click so that the file chooser the click opens receives this path.
        ui.queue_path(path);
        step1().cmdChooseUP.click();
        settle();
        // The window from the new load. Callers use this reference for the rest of the test, not
        // the `w` they passed in.
        return forms.get<frm2_UP>();
    }
};

TEST_F(UPbWindowActivation, TheMarkedZirconShowsTheStatisticsOfItsSelection) {
    frm2_UP& w = open_upb(zircon());
    // Nothing is marked yet, so the copy button starts disabled.
    EXPECT_FALSE(w.cmdCopy.enabled());
    mark(w, 5, 40, 50, 190);
    // The activation after marking is what runs the statistics. mark() alone only computes the
    // blank.
    reactivate(w);

    EXPECT_TRUE(ui.messages().empty()) << ui.message_texts().front();
    // The activation clears the fresh-load flag that the load set.
    EXPECT_EQ(store->Fresh_Load, 0);
    EXPECT_TRUE(statistics_current(*store));
    EXPECT_EQ(store->Beam_Start, zircon::kStart);
    // 207/206 does not drift: its mean stays within two standard errors of the truth.
    EXPECT_NEAR(*store->Mean_76, zircon::kRatio76, *store->Err_76);

    // The labels hold what the statistics write: a second run into a
    // recording view, with the window's switches, writes the same texts.
    testing::RecordingUPbView recorded;
    // The recording run has to take the same branches as the window, so the Hg switch, the outlier
    // switch and the five ratio boxes are copied from the window's controls.
    recorded.hg_ticked = w.chkHgCorr.value() == 1;
    recorded.show_outliers = w.chkShowSD.value() == 1;
    for (int k = 0; k < 5; ++k) recorded.ticked_series[k] = w.ratio_boxes[k]->value() == 1;
    ASSERT_TRUE(Run_UPb_Chain(*store, recorded, ui));
    // More than fifty captions shows that the chain really wrote the result labels. Without this,
    // an empty recording would pass the loops below with no checks at all.
    ASSERT_GT(recorded.captions.size(), 50u);
    for (const auto& [control, text] : recorded.captions) EXPECT_EQ(caption_of(w, control), text);
    for (const auto& [control, on] : recorded.enabled) EXPECT_EQ(w.view().control(control).enabled(), on);
    expect_no_nan_or_infinity(w);

    // The bounds passed to mark(w, 5, 40, 50, 190): signal 50 to 190, blank shown as "5 - 40".
    EXPECT_EQ(w.lblLow.caption(), "50");
    EXPECT_EQ(w.lblUpp.caption(), "190");
    EXPECT_EQ(w.lblBLKtolig.caption(), "5 - 40");
    // Bound labels as wide as their numbers, in the fonts the checks
    // measure in, at the columns of their lines, in pixels of the window.
    if (testing::host_fonts_measure_text()) {
        // Finds the columns in palette colour 6 within the top band of pict1. Exactly two are
        // expected: the start and end lines of the signal.
        const std::vector<int> lines = testing::line_columns(testing::top_band_of(w.pict1), palette_colour(6));
        ASSERT_EQ(lines.size(), 2u);
        // Qt's geometry().right() is the last pixel inside the widget, hence the +1. lblLow ends
        // at the start line, while lblUpp below starts at the end line.
        EXPECT_EQ(w.lblLow.widget()->geometry().right() + 1, w.pict1.widget()->x() + lines[0]);
        EXPECT_EQ(w.lblUpp.widget()->x(), w.pict1.widget()->x() + lines[1]);
    }
    EXPECT_TRUE(w.cmdZizeges.visible());
    EXPECT_TRUE(w.lblBeam_St.visible());
    // The Beam_Start of 46 found for the kit's zircon, padded with spaces.
    EXPECT_EQ(w.lblBeam_St.caption(), " signal ON:  46 ");
    // With every isotope present the default concordia is Wetherill: Y is 206/238 and X is
    // 207/235.
    EXPECT_EQ(w.lblRizsa(12).caption(), "Y: 206/238");
    EXPECT_EQ(w.lblRizsa(13).caption(), "X: 207/235");
    EXPECT_FALSE(w.pict3.canvas().commands().empty());
    EXPECT_FALSE(w.pict2.canvas().commands().empty());
}

TEST_F(UPbWindowActivation, TheRealExportOf91500WithoutU235IsShownInTeraWasserburg) {
    const std::filesystem::path path = std::filesystem::path(TARVIK_REALDATA_DIR) / "agilent_cps_2015_91500_spot9.csv";
    // Without the file, the test is skipped on a developer host. On CI the macro does not let it
    // pass silently.
    if (!std::filesystem::exists(path)) TARVIK_SKIP_UNLESS_CI("the real exports are not on this host");
    frm2_UP& w = open_upb(path.string());
    // A file without U235 forces Tera-Wasserburg (1) at load time, and the Wetherill option cannot
    // be chosen.
    EXPECT_EQ(store->setConcordia.num(), 1.0);
    EXPECT_FALSE(w.optConcord(0).enabled());
    mark(w, 5, 45, 60, 140);
    // Stale state from before the reactivation. The activation has to reset the colour and restore
    // setConcordia to 1.
    w.lblConcord1.set_back_colour(Rgb{255, 0, 0});  // as a former file left it
    store->setConcordia = 0;                        // a defaults file read while the window stood
    reactivate(w);
    EXPECT_EQ(store->setConcordia.num(), 1.0);
    EXPECT_TRUE(w.optConcord(1).value());
    EXPECT_FALSE(w.optConcord(0).value());
    EXPECT_TRUE(ui.messages().empty()) << ui.message_texts().front();
    EXPECT_EQ(store->Beam_Start, 52);
    EXPECT_NEAR(*store->Mean_68, 0.22147, 0.0001);
    EXPECT_NEAR(*store->Mean_76, 0.070886, 0.00001);
    // Tera-Wasserburg axes: 207/206 against 238/206.
    EXPECT_EQ(w.lblRizsa(12).caption(), "Y: 207/206");
    EXPECT_EQ(w.lblRizsa(13).caption(), "X: 238/206");
    // With no U235 column, the 235 label shows "n. d." and the 207/235 age shows 0.
    EXPECT_EQ(w.lbl235.caption(), "n. d.");
    EXPECT_EQ(w.lblAge07_35.caption(), "0");
    // No 207/235 age: the concordance box gives no verdict.
    EXPECT_EQ(w.lblConcord1.caption(), "n. d.");
    // With no verdict, the box goes back to the button face colour and does not keep the red set
    // above.
    EXPECT_EQ(w.lblConcord1.back_colour(), kButtonFace);
    EXPECT_EQ(w.lblBeam_St.caption(), " signal ON:  52 ");
    expect_no_nan_or_infinity(w);
}

TEST_F(UPbWindowActivation, AKeptOneSliceBlankGivesItsMessageOnceForTheWholeActivation) {
    frm2_UP& first = open_upb(zircon());
    // A one-slice blank (20 to 20). mark() skips Calc_Blank because blank_end is not greater than
    // blank_start, so the only blank statistics come from the load in reopen.
    mark(first, 20, 20, 50, 190);
    frm2_UP& w = reopen(first, zircon());
    // The load's blank statistics refuse the blank, then the one drawing does;
    // the handlers that the set-up raises draw nothing.
    EXPECT_EQ(ui.message_texts(),
              (std::vector<std::string>{"The selected blank interval is too short.", kBlankTooShortMessage}));
    // Beam_Start stays 0 because the search is not run.
    EXPECT_EQ(store->Beam_Start, 0);  // no search over a one-slice blank
    EXPECT_FALSE(statistics_current(*store));
    EXPECT_EQ(w.lblLow.caption(), "50");
    reactivate(w);
    // The two load messages plus exactly one from this activation's drawing, for three in total.
    EXPECT_EQ(ui.messages().size(), 3u);
}

TEST_F(UPbWindowActivation, AMissingCorrectionConstantIsReportedOncePerLoadedFile) {
    frm2_UP& w = open_upb(zircon());
    mark(w, 5, 40, 50, 190);
    // An empty Value makes the 202Hg/204Hg constant unset after the file has loaded.
    store->Hg2_4 = Value();
    reactivate(w);
    reactivate(w);
    // Two activations on the same loaded file produce one message, not two.
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_NE(ui.message_texts().front().find("202Hg/204Hg is not set"), std::string::npos);
}

TEST_F(UPbWindowActivation, TheFirstActivationAfterALoadRunsTheCalculationsOnceItsHandlersAskedForADrawing) {
    struct Case {
        const char* what;
        bool blank, selection_start, selection_end;
        int fresh_load_after;
    };
    // A held-back drawing takes the load as drawn unless it would have
    // stopped for an unset bound while the curves were wanted.
    const Case cases[] = {
        {"both intervals kept", true, true, true, 0},
        {"nothing marked", false, false, false, 1},
        {"only the end of the signal", false, false, true, 1},
        {"only the start of the signal", false, true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        frm2_UP& w = open_upb(zircon());
        mark(w, 5, 40, 50, 190);
        // The comma expression clears both blank bounds in one statement.
        if (!c.blank) store->Blank_Start.reset(), store->Blank_End.reset();
        if (!c.selection_start) store->Sel_Start.reset();
        if (!c.selection_end) store->Sel_End.reset();
        // Recomputes the count from whatever bounds remain. With only the end kept this gives 190
        // - 0 + 1 = 191. With only the start kept it gives 0 - 50 + 1 = -49.
        store->Sel_Count = store->Sel_End.value_or(0) - store->Sel_Start.value_or(0) + 1;
        // With neither bound kept the count is 0, not 1.
        if (!c.selection_start && !c.selection_end) store->Sel_Count = 0;
        // Unloads the marked window, then shows a new one with Fresh_Load set as a load leaves it.
        // This makes the first-activation path run against the altered bounds.
        w.unload();
        settle();
        store->Fresh_Load = 1;
        frm2_UP& fresh = forms.get<frm2_UP>();
        fresh.show();
        settle();
        EXPECT_EQ(store->Fresh_Load, c.fresh_load_after);
        // The statistics are current only when the blank and both signal bounds are kept, which is
        // the first case alone.
        EXPECT_EQ(statistics_current(*store), c.blank && c.selection_start && c.selection_end);
        fresh.unload();
        settle();
    }
}

TEST_F(UPbWindowActivation, AbsentIsotopesAndTheMercuryIsotopeShapeTheView) {
    struct Case {
        const char* what;
        std::vector<std::string> isotopes;
        bool wetherill_enabled;
        std::vector<std::string> combo7;
        bool markers[5];
        const char* hg_row;
        bool hg_boxes_enabled;
    };
    const Case cases[] = {
        {"all U-Pb isotopes and Hg200",
         [] {
             auto i = kFullUPb;
             i.push_back("Hg200");
             return i;
         }(),
         true,
         {"Wetherill", "Tera-Wasserburg"},
         {true, true, false, false, true},
         "Hg200",
         true},
        {"no U235",
         without(kFullUPb, "U235"),
         false,
         {"Tera-Wasserburg"},
         {true, false, false, false, true},
         "Hg",
         false},
        {"no Th232",
         without(kFullUPb, "Th232"),
         true,
         {"Wetherill", "Tera-Wasserburg"},
         {true, true, false, false, true},
         "Hg",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The plot and outlier switches are set before the file is read, so they are in place when
        // the window is built.
        frm2_UP& w = open_upb(six_slices(c.isotopes), [this] {
            store->setBzzPlot = 1;
            store->setOL_082 = 1;
            store->setOL_382 = 1;
            store->setOL_75 = 1;
        });
        // Whether this case has a Th232 column. Both marker 3 and the two Th-dependent labels
        // depend on it.
        const bool th232 = std::count(c.isotopes.begin(), c.isotopes.end(), "Th232") > 0;
        EXPECT_EQ(w.optConcord(0).enabled(), c.wetherill_enabled);
        EXPECT_EQ(w.optConcord(1).value(), !c.wetherill_enabled);
        EXPECT_EQ(store->setConcordia.num(), c.wetherill_enabled ? 0.0 : 1.0);
        ASSERT_EQ(w.Combo7.list_count(), static_cast<int>(c.combo7.size()));
        for (int k = 0; k < w.Combo7.list_count(); ++k) EXPECT_EQ(w.Combo7.list(k), c.combo7[k]);
        EXPECT_EQ(w.Combo7.text(), "Tera-Wasserburg");
        for (int k = 0; k < 5; ++k) {
            // Markers 3 and 4 (k = 2 and 3) follow Th232 presence, not the table. For example, the
            // "no Th232" case expects {true, true, false, false, true}.
            const bool expected = c.markers[k] || (th232 && (k == 2 || k == 3));
            EXPECT_EQ(w.outlier_markers[k]->visible(), expected) << "marker " << k + 1;
        }
        EXPECT_EQ(w.lblDROMiso(8).caption(), c.hg_row);
        EXPECT_EQ(w.chkHgCorr.enabled(), c.hg_boxes_enabled);
        EXPECT_EQ(w.chkCommLead.enabled(), c.hg_boxes_enabled);
        // The row-7 caption is the correction isotope that the defaults tick, and it stays Pb204
        // in every case.
        EXPECT_EQ(w.lblDROMiso(7).caption(), "Pb204");  // the correction box, ticked by the defaults
        // An absent row keeps the boldness of the window's design: zero-time.
        EXPECT_EQ(w.lbl7_5.font_bold(), c.wetherill_enabled);
        EXPECT_EQ(w.lblTz7_5.font_bold(), !c.wetherill_enabled);
        EXPECT_EQ(w.lbl8_2.font_bold(), th232);
        EXPECT_EQ(w.lblTz38_2.font_bold(), !th232);
        // Returns to Step 1 so the next case's open_upb starts from there.
        w.cmdBack.click();
        settle();
    }
}

TEST_F(UPbWindowActivation, TheBoldColumnAndTheColumnHeadsFollowTheSettings) {
    struct Case {
        int aver, mean_up, pb_aver, err, times;
        ResultColumn ratios, lead_lead;
        const char *mean_head, *tz_head;
    };
    using R = ResultColumn;
    // The settings map to the bold column as follows. setAver = 1 selects ZeroTime for the ratio
    // rows; otherwise setMean_UP selects Mean (0) or Median (1). The lead-lead row follows
    // setMean_UP when setPbAver is 1 and matches the ratio rows when it is 0. setErr selects the
    // head's unit: 0 gives s.d., 1 gives sd(%), 2 gives s.e. and 3 gives se(%), each prefixed by
    // setErr_times.
    const Case cases[] = {
        {0, 0, 1, 2, 2, R::Mean, R::Mean, "mean. +- 2s.e.", "Tzero. +- 2s.e."},
        {0, 1, 0, 0, 1, R::Median, R::Median, "mean. +- 1s.d.", "Tzero. +- 1s.d."},
        {1, 0, 0, 1, 3, R::ZeroTime, R::ZeroTime, "mean. +- 3sd(%)", "Tzero. +- 3sd(%)"},
        {1, 0, 1, 3, 1, R::ZeroTime, R::Mean, "mean. +- 1se(%)", "Tzero. +- 1se(%)"},
        {1, 1, 1, 2, 2, R::ZeroTime, R::Median, "mean. +- 2s.e.", "Tzero. +- 2s.e."},
    };
    frm2_UP& w = open_upb(six_slices(kFullUPb));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.aver) + std::to_string(c.mean_up) + std::to_string(c.pb_aver));
        store->setAver = c.aver;
        store->setMean_UP = c.mean_up;
        store->setPbAver = c.pb_aver;
        store->setErr = c.err;
        store->setErr_times = c.times;
        reactivate(w);
        for (int row = 0; row < 5; ++row) {
            // Row 4 follows the lead_lead column, while rows 0 to 3 follow the ratios column.
            const R column = row == 4 ? c.lead_lead : c.ratios;
            EXPECT_EQ(w.mean_labels[row]->font_bold(), column == R::Mean) << row;
            EXPECT_EQ(w.median_labels[row]->font_bold(), column == R::Median) << row;
            EXPECT_EQ(w.zero_time_labels[row]->font_bold(), column == R::ZeroTime) << row;
        }
        EXPECT_EQ(w.lblTz.font_bold(), c.ratios == R::ZeroTime);
        EXPECT_EQ(w.lblAv.caption(), c.mean_head);
        EXPECT_EQ(w.lblTz.caption(), c.tz_head);
    }
    // Settings outside their values leave the boldness and the heads.
    store->setAver = 2;
    store->setErr = 4;
    reactivate(w);
    EXPECT_TRUE(w.lblTz6_8.font_bold());
    EXPECT_TRUE(w.lblMed7_6.font_bold());
    EXPECT_EQ(w.lblAv.caption(), "mean. +- 2s.e.");
}

TEST_F(UPbWindowActivation, KeptIntervalsAreShownAtTheirBoundsAndHalfOfThemInTheLayout) {
    frm2_UP& first = open_upb(six_slices(kFullUPb));
    // The blank covers slices 1 to 2 and the signal 3 to 6, out of the six slices.
    mark(first, 1, 2, 3, 6);
    frm2_UP& w = reopen(first, six_slices(kFullUPb));
    EXPECT_EQ(w.lblLow.caption(), "3");
    EXPECT_EQ(w.lblUpp.caption(), "6");
    EXPECT_EQ(w.lblBLKtolig.caption(), "1 - 2");
    // At the last slice the label ends where the plot does, short of the right-hand panel.
    EXPECT_DOUBLE_EQ(w.lblUpp.left() + w.lblUpp.width(), w.pict1.left() + w.pict1.width());
    // The bound labels sit 100 units below the bottom of pict1.
    EXPECT_DOUBLE_EQ(w.lblLow.top(), w.pict1.top() + w.pict1.height() + 100);
    EXPECT_TRUE(w.cmdZizeges.visible());

    // Only the signal interval: its labels, which the closing drawing puts at
    // their bounds as every drawing does; no refinement.
    w.unload();
    settle();
    // Only the blank bounds are cleared. The new window keeps the signal 3 to 6.
    store->Blank_Start.reset();
    store->Blank_End.reset();
    frm2_UP& half = forms.get<frm2_UP>();
    half.show();
    settle();
    EXPECT_EQ(half.lblLow.caption(), "3");
    EXPECT_EQ(half.lblUpp.caption(), "6");
    EXPECT_DOUBLE_EQ(half.lblUpp.left() + half.lblUpp.width(), half.pict1.left() + half.pict1.width());
    // With no blank, the blank caption is empty and cmdZizeges is hidden.
    EXPECT_EQ(half.lblBLKtolig.caption(), "");
    EXPECT_FALSE(half.cmdZizeges.visible());

    // Another slice count: the load empties the bounds.
    half.cmdBack.click();
    settle();
    step1().cmdIndividual.click();
    // One extra data row makes seven slices. Because the count differs from the previous six, the
    // load clears the kept bounds.
    ui.queue_path(data_file("longer.csv", csv_export(kFullUPb) + "3.5,1,2,3,4,5,6,7\r\n"));
    step1().cmdChooseUP.click();
    settle();
    frm2_UP& other = forms.get<frm2_UP>();
    EXPECT_EQ(store->Num_Slices, 7);
    EXPECT_EQ(other.lblLow.caption(), "");
    EXPECT_EQ(other.lblUpp.caption(), "");
    EXPECT_FALSE(other.cmdZizeges.visible());
}

TEST_F(UPbWindowActivation, ModeThreeNamesTheSpecialIsotopesAndHidesTheUPbOnlyControls) {
    frm2_UP& w = open_drom();
    // The file's twelve isotopes in column order, followed by three empty slots that remain
    // visible.
    const char* legend[] = {"ThO248", "UO254", "Zr91", "Ca43", "Sm147", "Pt195", "Pt198", "U238",
                            "Th230",  "Th232", "U233", "U235", "",      "",      ""};
    for (int k = 1; k <= 15; ++k) {
        EXPECT_EQ(w.lblDROMiso(k).caption(), legend[k - 1]) << k;
        EXPECT_TRUE(w.lblDROMiso(k).visible()) << k;
    }
    // The ratio boxes name the quotients of the slots by the isotopes in them.
    EXPECT_EQ(w.chk68.caption(), "Pt195/ThO248");
    EXPECT_EQ(w.chk82.caption(), "Ca43/Zr91");
    EXPECT_EQ(w.chkUTh.caption(), "ThO248/Zr91");
    for (const Control* hidden : std::initializer_list<const Control*>{
             &w.chk75, &w.chk76, &w.lbl7_5, &w.lbl7_6, &w.lblTz7_5, &w.lblTz7_6, &w.Label15, &w.lblExPo75, &w.pict3,
             &w.lblXY, &w.Frame1, &w.Frame2, &w.lblFusion, &w.VScroll2, &w.lblRizsa(6)}) {
        EXPECT_FALSE(hidden->visible());
    }
    EXPECT_FALSE(w.chkHgCorr.enabled());
    EXPECT_FALSE(w.chkCommLead.enabled());
    EXPECT_FALSE(w.cmdCopySel.enabled());
    // Mode 3 moves and shrinks the layout to these positions in form units.
    EXPECT_EQ(w.FrameBzzz.top(), 5520);
    EXPECT_EQ(w.picUP_elems.height(), 3855);
}

TEST_F(UPbWindowActivation, TheFullScaleIsTheLargestCountOfTheUPbColumnsAndAtLeastOne) {
    frm2_UP& w = open_upb(zircon());
    // Starting at 1 makes 1 the floor: when every count is zero, the full scale is 1, not 0.
    double largest = 1;
    // Slices are numbered from 1. Only the U-Pb and Hg columns count toward the maximum, not every
    // column.
    for (int t = 1; t <= store->Num_Slices; ++t)
        for (int column : {store->Pos_Pb204, store->Pos_Pb206, store->Pos_Pb207, store->Pos_Pb208, store->Pos_Th232,
                           store->Pos_U235, store->Pos_U238, store->Pos_Hgused})
            largest = std::max(largest, store->Counts(t, column));
    EXPECT_EQ(store->YMax_Full1, largest);
    EXPECT_EQ(store->YMax_Pict1, largest);
    EXPECT_GT(largest, 5e5);  // the 238U plateau, not the 29Si blank of the first column

    // Zeroes every column of every slice. The reactivation must then recompute the scale instead
    // of keeping the previous maximum.
    for (int t = 1; t <= store->Num_Slices; ++t)
        for (int column = 1; column <= store->Num_Iso; ++column) store->Counts(t, column) = 0;
    reactivate(w);
    EXPECT_EQ(store->YMax_Full1, 1);
}

TEST_F(UPbWindowActivation, TheBatchPanelShowsThePhaseThePositionAndTheCounts) {
    struct Case {
        const char* what;
        int state;
        const char* type;  // field 2 of the row shown
        const char* first_result;
        int std_done, done;
        const char* title;
        bool saves, plot, interpolation;
        const char* position;
        const char* standards;
        const char* samples;
    };
    const Case cases[] = {
        {"standards phase, sample row", 1, "", "", 3, 3, "Sequential processing of standard files", false, false, false,
         "4 of 12", "5 / 3 done", "7"},
        {"standards phase, standard row processed", 1, "Std", "0.17912", 3, 3,
         "Sequential processing of standard files", true, false, false, "4 of 12  (processed)", "5 / 3 done", "7"},
        {"all standards done", 2, "Std", "", 5, 5, "Sequential processing of standard files", true, false, true,
         "4 of 12", "5 / ALL DONE", "7"},
        {"samples phase, standard row", 3, "Std", "", 5, 7, "Sequential processing of sample files", false, true, false,
         "4 of 12", "5 / ALL DONE", "7 / 2 done"},
        {"samples phase, sample row", 3, "", "", 5, 12, "Sequential processing of sample files", true, true, false,
         "4 of 12", "5 / ALL DONE", "7 / ALL DONE"},
    };
    frm2_UP& w = open_upb(zircon());
    mark(w, 5, 40, 50, 190);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        store->Seq_Run = true;
        // The phase comes from the table: its counts and field 5 of row 1.
        store->master(1, 5) = c.state == 3 ? Value(0.98) : Value("");
        store->Master_State = c.state;
        store->Seq_Index = 4;
        store->Num_Files = 12;
        store->Num_Std = 5;
        store->Num_Std_Done = c.std_done;
        store->Num_Done = c.done;
        store->Master_Name = "batch.msf";
        store->master(4, 2) = c.type;
        store->master(4, 11) = c.first_result;
        // The buttons are disabled before each activation, so an enabled state afterwards can only
        // have been set by that activation.
        for (int k : {0, 1}) w.cmdSaveAnd(k).set_enabled(false);
        w.cmdPlot.set_enabled(false);
        reactivate(w);
        // The counts come from the numbers above. The position is Seq_Index of Num_Files, so "4 of
        // 12", with "(processed)" added when a standard row already has a result. Standards show
        // Num_Std over Num_Std_Done, "5 / 3 done", or "ALL DONE" once 5 of 5 are done. Samples
        // show 12 - 5 = 7, then "2 done" when Num_Done is 7, or "ALL DONE" when it reaches 12.
        EXPECT_EQ(w.lblRizsa(3).caption(), c.title);
        EXPECT_EQ(w.lblSeqTitle.caption(), c.title);
        EXPECT_EQ(w.cmdSaveAnd(0).enabled(), c.saves);
        EXPECT_EQ(w.cmdSaveAnd(1).enabled(), c.saves);
        EXPECT_TRUE(w.cmdCopyMas.enabled());
        EXPECT_EQ(w.cmdPlot.enabled(), c.plot);
        EXPECT_EQ(w.cmdInterpolation.visible(), c.interpolation);
        if (c.interpolation) {
            EXPECT_EQ(w.cmdInterpolation.width(), 7215);
        }
        EXPECT_EQ(w.lblPos.caption(), c.position);
        EXPECT_EQ(w.lblStdFiNum.caption(), c.standards);
        EXPECT_EQ(w.lblSamFiNum.caption(), c.samples);
        EXPECT_EQ(w.lblDir.caption(), "  batch.msf  ");
        EXPECT_TRUE(w.pictSeq.visible());
        EXPECT_EQ(w.pictSeq.width(), 3735);
        EXPECT_FALSE(w.cmdNewFile.visible());
        EXPECT_FALSE(w.cmdApp.visible());
    }
}

TEST_F(UPbWindowActivation, ComingBackFromAnotherWindowRebuildsTheViewFromTheSettings) {
    frm2_UP& w = open_upb(zircon());
    mark(w, 5, 40, 50, 190);
    reactivate(w);
    ASSERT_EQ(w.lblAv.caption(), "mean. +- 2s.e.");
    // What the user changed in controls that store nothing, and in the settings.
    w.VScroll3.set_value(8);
    EXPECT_EQ(store->Ratio_Zoom, 8);
    w.chk76.set_value(0);
    w.txtSD.set_text("5");
    // The combo's handler stores its index in setBzzMethod. This is why the index survives the
    // rebuild below.
    w.Combo8.set_list_index(1);
    EXPECT_EQ(store->setBzzMethod.num(), 1.0);
    // setErr 0 with setErr_times 1 changes the head to "1s.d." on the next activation.
    store->setErr = 0;
    store->setErr_times = 1;

    reactivate(w);
    EXPECT_EQ(w.lblAv.caption(), "mean. +- 1s.d.");
    // Each combo still has two entries, so rebuilding the lists does not add to the existing
    // entries.
    EXPECT_EQ(w.comboBzz.list_count(), 2);
    EXPECT_EQ(w.Combo7.list_count(), 2);
    EXPECT_EQ(w.Combo8.list_count(), 2);
    EXPECT_EQ(w.Combo8.list_index(), 1);  // stored by its handler
    // Controls that store nothing go back to their design values: zoom 20, chk76 ticked and txtSD
    // "3".
    EXPECT_EQ(w.VScroll3.value(), 20);
    EXPECT_EQ(store->Ratio_Zoom, 20);
    EXPECT_EQ(w.chk76.value(), 1);
    EXPECT_EQ(w.txtSD.text(), "3");
    EXPECT_FALSE(w.cmdNext.visible());
    EXPECT_FALSE(store->Head_Exists);
    EXPECT_FALSE(store->Copy_Append);
    // The activation ends with the single drawing.
    EXPECT_EQ(store->Plot_Drawn, 1);
}

}  // namespace
}  // namespace tarvik
