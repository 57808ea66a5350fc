// The selection refinement in the U-Pb Step 2 window: "Bzzz" on the real
// 91500 export and the start kit's zircon, "Accept" and the accept prompt,
// a refused search, a rejection in force, a load during a pending result,
// the criterion and prompt boxes, and the window's Defaults and Help.

#include <QApplication>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/help_documents.h"
#include "core/calc/calc_inputs.h"
#include "core/files/data_import.h"
#include "core/plots/plot_geometry.h"
#include "core/support/skip_unless_ci.h"
#include "core/upb/calc_express_up.h"
#include "core/upb/out_liers.h"
#include "core/upb/recording_upb_view.h"
#include "core/upb/refinement.h"
#include "forms/host_fonts.h"
#include "forms/mouse_press.h"
#include "settings/frm_set_drom.h"
#include "settings/frm_set_up.h"
#include "timesel/frm2_up_view.h"
#include "plot_press.h"
#include "upb_window_fixture.h"

namespace tarvik {
namespace {

const std::filesystem::path k91500 = std::filesystem::path(TARVIK_REALDATA_DIR) / "agilent_cps_2015_91500_spot9.csv";

class UPbRefinementWindow : public testing::UPbWindowTest {
protected:
    // 91500 with blank 5-45 and selection 60-140, drawn once.
    frm2_UP& marked_91500() {
        frm2_UP& w = open_upb(k91500.string());
        mark(w, 5, 45, 60, 140);
        reactivate(w);
        return w;
    }

    void bzzz(frm2_UP& w, const std::string& range, int unit, int criterion) {
        w.txtZizzRange.set_text(range);
        w.comboBzz.set_list_index(unit);
        w.Combo8.set_list_index(criterion);
        w.cmdZizeges.click();
        settle();
    }

    // The statistics of the interval computed afresh on a copy of the store.
    std::unique_ptr<DataStore> fresh_statistics(int first, int last) {
        auto copy = std::make_unique<DataStore>(*store);
        copy->Sel_Start = first;
        copy->Sel_End = last;
        copy->Sel_Count = copy->Kept_Count = last - first + 1;
        copy->Zizz_Pending = false;
        testing::RecordingUPbView view;
        ScriptedUi quiet;
        EXPECT_TRUE(calc_express_UP(*copy, view, quiet));
        return copy;
    }

    static void expect_no_result_shown(frm2_UP& w) {
        for (Label* label : {&w.lblBestLow, &w.lblBestUpp, &w.lblImprove, &w.lblBest68, &w.lblBest75, &w.lblRMS68,
                             &w.lblRMS75, &w.lblZizzMin1, &w.lblZizzMin2})
            EXPECT_EQ(label->caption(), "");
        EXPECT_FALSE(w.lblBestLow.visible());
        EXPECT_FALSE(w.lblBestUpp.visible());
        EXPECT_FALSE(w.lblExplain.visible());
        EXPECT_FALSE(w.cmdAccept.visible());
    }
};

TEST_F(UPbRefinementWindow, On91500TheBestBoundsStandBesideTheCurrentOnesUntilAccepted) {
    if (!std::filesystem::exists(k91500)) TARVIK_SKIP_UNLESS_CI("the real exports are not on this host");
    struct Case {
        const char* name;
        int criterion;
        int first, last;
        const char* improve;
        const char* explanation;
    };
    const Case cases[] = {
        {"RMS", 0, 68, 134, "-24 %", "reduction of residual error"},
        {"Skewness", 1, 54, 139, "-18 %", "reduction of skewness"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frm2_UP& w = marked_91500();
        const std::string mean_shown = w.lbl6_8.caption();
        w.VScroll2.set_value(3);
        bzzz(w, "10", 0, c.criterion);

        EXPECT_TRUE(ui.messages().empty()) << ui.message_texts().front();
        EXPECT_EQ(store->setBzzMethod.num(), c.criterion);
        EXPECT_EQ(store->Zizz_Range, 8);
        EXPECT_EQ(w.lblFusion.caption(), "1");
        EXPECT_EQ(w.VScroll2.value(), 1);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(w.lblBestLow.caption(), std::to_string(c.first));
        EXPECT_EQ(w.lblBestUpp.caption(), std::to_string(c.last));
        EXPECT_TRUE(w.lblBestLow.visible());
        EXPECT_TRUE(w.lblBestUpp.visible());
        EXPECT_DOUBLE_EQ(w.lblBestLow.left() + w.lblBestLow.width() + w.lblBestLow.text_gap(), w.lblLow.left());
        // 140 lies near the plot's right end: no room right of it before the
        // right-hand panel, so the refined last slice stands a blank left of it.
        EXPECT_DOUBLE_EQ(w.lblBestUpp.left() + w.lblBestUpp.width() + w.lblBestUpp.text_gap(), w.lblUpp.left());
        EXPECT_LE(w.lblBestUpp.left() + w.lblBestUpp.width(), w.pictRightSide.left());
        EXPECT_DOUBLE_EQ(w.lblBestLow.top(), w.lblLow.top());
        EXPECT_EQ(w.lblImprove.caption(), c.improve);
        EXPECT_EQ(w.lblExplain.caption(), c.explanation);
        EXPECT_TRUE(w.lblExplain.visible());
        EXPECT_TRUE(w.cmdAccept.visible());
        EXPECT_FALSE(w.cmdZizeges.visible());
        EXPECT_FALSE(w.cmdReject.enabled());
        // Until Accept the window and the store stand on 60-140.
        EXPECT_EQ(*store->Sel_Start, 60);
        EXPECT_EQ(*store->Sel_End, 140);
        EXPECT_EQ(w.lbl6_8.caption(), mean_shown);
        EXPECT_EQ(store->Mean_68, fresh_statistics(60, 140)->Mean_68);
        EXPECT_TRUE(store->Zizz_Pending);
        save_picture(w, std::string("upb-step2-91500-refined-") + c.name);

        w.cmdAccept.click();
        settle();
        EXPECT_EQ(*store->Sel_Start, c.first);
        EXPECT_EQ(*store->Sel_End, c.last);
        EXPECT_EQ(w.lblLow.caption(), std::to_string(c.first));
        EXPECT_EQ(w.lblUpp.caption(), std::to_string(c.last));
        EXPECT_EQ(store->Mean_68, fresh_statistics(c.first, c.last)->Mean_68);
        EXPECT_NE(w.lbl6_8.caption(), mean_shown);
        EXPECT_FALSE(store->Zizz_Pending);
        EXPECT_FALSE(store->Zizz_Accept);
        expect_no_result_shown(w);
        EXPECT_TRUE(w.cmdZizeges.visible());
        EXPECT_TRUE(w.cmdReject.enabled());
        ui = ScriptedUi{};
    }
}

// A result stands for the criterion it was searched for. An RMS result (on
// 91500 68-134, -24 %), then another criterion chosen, in the window's lists
// or in its defaults dialog: the result is no longer shown, Accept is not
// offered and the interval stays; "Bzzz" then searches for the criterion
// chosen, and Accept applies that result. RMS chosen again keeps the result.
// The diagram changes the second series only where there is U235, as in the
// kit's zircon (its RMS result on 207Pb/235U 48-200, -11 %).
TEST_F(UPbRefinementWindow, OnlyTheResultOfTheCriterionChosenIsShownAndAccepted) {
    if (!std::filesystem::exists(k91500)) TARVIK_SKIP_UNLESS_CI("the real exports are not on this host");
    struct Case {
        const char* name;
        bool real;  // 91500 (blank 5-45, selection 60-140), else the zircon (5-40, 50-190)
        std::function<void(frm2_UP&)> choose;
        bool kept;
        int first, last;  // the bounds Accept applies
        const char* improve;
        const char* explanation;
    };
    const Case cases[] = {
        {"RMS chosen again in the window", true, [](frm2_UP& w) { testing::choose_with_mouse(w.Combo8, 0); }, true,
         68, 134, "-24 %", "reduction of residual error"},
        {"Skewness chosen in the window", true, [](frm2_UP& w) { testing::choose_with_mouse(w.Combo8, 1); }, false,
         54, 139, "-18 %", "reduction of skewness"},
        {"Skewness chosen in the defaults dialog", true,
         [this](frm2_UP& w) {
             w.cmdSett.click();
             settle();
             frm_SetUP& defaults = forms.get<frm_SetUP>();
             testing::choose_with_mouse(defaults.comboBzzMethod, 1);
             defaults.cmdApply.click();
             settle();
             EXPECT_FALSE(forms.is_loaded<frm_SetUP>());
         },
         false, 54, 139, "-18 %", "reduction of skewness"},
        {"Tera-Wasserburg chosen in the window for the zircon", false,
         [](frm2_UP& w) { testing::choose_with_mouse(w.Combo7, 1); }, false, 46, 193, "-4 %",
         "reduction of residual error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store->setBzzPlot = 0;
        frm2_UP& w = c.real ? marked_91500() : open_upb(zircon());
        if (!c.real) {
            mark(w, 5, 40, 50, 190);
            reactivate(w);
        }
        const int first = *store->Sel_Start, last = *store->Sel_End;
        bzzz(w, "10", 0, 0);
        const std::string best_low = w.lblBestLow.caption(), best_upp = w.lblBestUpp.caption();
        ASSERT_FALSE(best_low.empty() && best_upp.empty());
        ASSERT_TRUE(w.cmdAccept.visible());

        c.choose(w);
        if (!c.kept) {
            expect_no_result_shown(w);
            EXPECT_TRUE(w.cmdZizeges.visible());
            EXPECT_TRUE(w.cmdReject.enabled());
            EXPECT_FALSE(store->Zizz_Pending);
            EXPECT_EQ(*store->Sel_Start, first);
            EXPECT_EQ(*store->Sel_End, last);
            save_picture(w, std::string("upb-step2-rms-result-dropped-") + c.name);
            w.cmdZizeges.click();
            settle();
        }
        EXPECT_EQ(w.lblBestLow.caption(), std::to_string(c.first));
        EXPECT_EQ(w.lblBestUpp.caption(), std::to_string(c.last));
        EXPECT_EQ(w.lblImprove.caption(), c.improve);
        EXPECT_EQ(w.lblExplain.caption(), c.explanation);
        ASSERT_TRUE(w.cmdAccept.visible());
        w.cmdAccept.click();
        settle();
        EXPECT_EQ(*store->Sel_Start, c.first);
        EXPECT_EQ(*store->Sel_End, c.last);
        EXPECT_EQ(store->Mean_68, fresh_statistics(c.first, c.last)->Mean_68);
        expect_no_result_shown(w);
        ui = ScriptedUi{};
    }
}

TEST_F(UPbRefinementWindow, TheAcceptPromptAppliesAnImprovementAtOnceAndNothingElse) {
    if (!std::filesystem::exists(k91500)) TARVIK_SKIP_UNLESS_CI("the real exports are not on this host");
    struct Case {
        const char* range;
        int first, last;
        const char* improve;
    };
    // "data" 0: the centre alone, which improves on nothing.
    const Case cases[] = {{"8", 68, 134, ""}, {"0", 60, 140, "no"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.range);
        frm2_UP& w = marked_91500();
        w.chkBzzPrompt.set_value(1);
        EXPECT_EQ(store->setBzz_Prompt.num(), 1.0);
        bzzz(w, c.range, 1, 0);
        EXPECT_EQ(*store->Sel_Start, c.first);
        EXPECT_EQ(*store->Sel_End, c.last);
        EXPECT_EQ(w.lblImprove.caption(), c.improve);
        EXPECT_FALSE(w.cmdAccept.visible());
        EXPECT_FALSE(store->Zizz_Accept);
        EXPECT_TRUE(w.cmdReject.enabled());
        w.chkBzzPrompt.set_value(0);
        EXPECT_EQ(store->setBzz_Prompt.num(), 0.0);
    }
}

// Accept, by the button or at once by the accept prompt, while the
// start-of-ablation edit is armed: the edit ends and the refined bounds
// apply, wherever the last press lay; Beam_Start stays.
TEST_F(UPbRefinementWindow, AcceptWithTheStartOfAblationEditArmedAppliesTheRefinedBounds) {
    // The start-of-ablation label is pressed where its caption stands, measured in the host's fonts.
    TARVIK_SKIP_WITHOUT_HOST_FONTS();
    if (!std::filesystem::exists(k91500)) TARVIK_SKIP_UNLESS_CI("the real exports are not on this host");
    struct Case {
        const char* name;
        bool real;          // 91500 (blank 5-45, selection 60-140), else the zircon (5-40, 50-190)
        bool prompt;        // the accept prompt, else the button
        int last_press;     // the slice of the last press on a plot
    };
    const Case cases[] = {
        {"91500, Accept, last press on the blank", true, false, 20},
        {"91500, Accept, last press at the last slice", true, false, 140},
        {"91500, accept prompt", true, true, 20},
        {"zircon, Accept, last press on the blank", false, false, 10},
        {"zircon, accept prompt", false, true, 190},
    };
    std::map<bool, std::pair<std::string, std::string>> refined;  // by data: the best bounds the button applied
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frm2_UP& w = c.real ? marked_91500() : open_upb(zircon());
        if (!c.real) {
            mark(w, 5, 40, 50, 190);
            reactivate(w);
        }
        const int beam_start = store->Beam_Start;
        ASSERT_GT(beam_start, 0);
        store->Mouse_X = slice_x(c.last_press, w.pict1.width(), store->Num_Slices);
        const auto arm = [&w, this] {
            testing::press(w.lblBeam_St, 100);
            ASSERT_TRUE(store->Beam_Edit);
        };
        if (c.prompt) {
            w.chkBzzPrompt.set_value(1);
            arm();
            bzzz(w, "10", 0, 0);
        } else {
            bzzz(w, "10", 0, 0);
            arm();
            refined[c.real] = {w.lblBestLow.caption(), w.lblBestUpp.caption()};
            w.cmdAccept.click();
            settle();
        }
        const auto& [first, last] = refined.at(c.real);
        ASSERT_FALSE(first.empty() && last.empty());
        EXPECT_EQ(std::to_string(*store->Sel_Start), first.empty() ? std::to_string(c.real ? 60 : 50) : first);
        EXPECT_EQ(std::to_string(*store->Sel_End), last.empty() ? std::to_string(c.real ? 140 : 190) : last);
        EXPECT_EQ(w.lblLow.caption(), std::to_string(*store->Sel_Start));
        EXPECT_EQ(store->Mean_68, fresh_statistics(*store->Sel_Start, *store->Sel_End)->Mean_68);
        EXPECT_EQ(store->Beam_Start, beam_start);
        EXPECT_FALSE(store->Beam_Edit);
        EXPECT_EQ(w.lblBeam_St.caption(), " signal ON:  " + std::to_string(beam_start) + " ");
        EXPECT_FALSE(store->Zizz_Pending);
        expect_no_result_shown(w);
        EXPECT_TRUE(ui.messages().empty()) << ui.message_texts().front();
        if (c.real && !c.prompt) save_picture(w, "upb-step2-91500-accepted-with-edit-armed");
    }
}

TEST_F(UPbRefinementWindow, ARefusedSearchShowsItsMessageUnderTheBusyPointerAndNo) {
    frm2_UP& w = open_upb(zircon());
    mark(w, 5, 40, 50, 190);
    reactivate(w);
    // 141 slices: "data" 48 is more than a third.
    bool busy_at_message = false;
    ui.on_message = [&busy_at_message](const MessageRequest&) {
        busy_at_message = QApplication::overrideCursor() != nullptr;
    };
    bzzz(w, "48", 1, 1);
    ui.on_message = nullptr;
    EXPECT_EQ(ui.message_texts(), std::vector<std::string>{kRefinementTooShort});
    EXPECT_TRUE(busy_at_message);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(w.lblImprove.caption(), "no");
    EXPECT_EQ(w.lblExplain.caption(), "reduction of skewness");
    EXPECT_TRUE(w.lblExplain.visible());
    EXPECT_FALSE(w.cmdAccept.visible());
    EXPECT_FALSE(w.cmdZizeges.visible());
    EXPECT_FALSE(w.lblBestLow.visible());
    EXPECT_TRUE(w.cmdReject.enabled());
    EXPECT_FALSE(store->Zizz_Pending);
    EXPECT_EQ(*store->Sel_Start, 50);
    EXPECT_EQ(*store->Sel_End, 190);
}

TEST_F(UPbRefinementWindow, ARejectionInForceEndsBeforeTheSearch) {
    frm2_UP& w = open_upb(zircon());
    mark(w, 5, 40, 50, 190);
    reactivate(w);
    store->Outlier_Flag[60] = store->Outlier_Flag[61] = 1;
    store->Kept_Count = store->Sel_Count - 2;
    start_outlier_rejection(*store, w.view());
    ASSERT_TRUE(store->Reject_Outliers);
    ASSERT_LT(store->Kept_Count, store->Sel_Count);

    bzzz(w, "3", 1, 0);
    EXPECT_FALSE(store->Reject_Outliers);
    EXPECT_EQ(store->Kept_Count, store->Sel_Count);
    EXPECT_EQ(store->Outlier_Flag[60], 0);
    EXPECT_EQ(w.cmdReject.caption(), "Reject outliers");
    EXPECT_EQ(w.lblReject.caption(), "No. of outliers:");
    // The statistics held after the search are those of the whole interval.
    EXPECT_EQ(store->Mean_68, fresh_statistics(50, 190)->Mean_68);
}

TEST_F(UPbRefinementWindow, ALoadDuringAPendingResultClearsItAndTheNewFileFillsItsLabels) {
    frm2_UP& w = open_upb(zircon());
    mark(w, 5, 40, 50, 190);
    reactivate(w);
    bzzz(w, "5", 1, 0);
    ASSERT_TRUE(store->Zizz_Pending);
    ASSERT_TRUE(w.cmdAccept.visible() || w.lblImprove.caption() == "no");

    // The same file again in the open window, its intervals kept, as a batch step loads it.
    store->setFormer_Sel = 1;
    ASSERT_TRUE(Load_Data_File(*store, ui, windows, zircon()));
    EXPECT_FALSE(store->Zizz_Pending);
    EXPECT_EQ(store->Zizz_Start, 0);
    EXPECT_EQ(store->Zizz_End, 0);
    expect_no_result_shown(w);
    EXPECT_TRUE(w.cmdZizeges.visible());
    w.lbl6_8.set_caption("");
    // The first drawing after a load computes nothing; the next one fills the labels.
    w.draw_UP();
    w.draw_UP();
    EXPECT_NE(w.lbl6_8.caption(), "");
    EXPECT_EQ(store->Mean_68, fresh_statistics(50, 190)->Mean_68);
}

TEST_F(UPbRefinementWindow, DefaultsOpensTheDialogOfTheModeAndTheWindowIsSetUpOnReturn) {
    frm2_UP& w = open_upb(zircon());
    EXPECT_TRUE(w.cmdSett.visible());
    w.cmdSett.click();
    settle();
    ASSERT_TRUE(forms.is_loaded<frm_SetUP>());
    EXPECT_FALSE(forms.is_loaded<frm_Set_DROM>());
    EXPECT_TRUE(forms.is_loaded<frm2_UP>());
    store->setZizzRange = 7;
    forms.get<frm_SetUP>().cmdCancel.click();
    settle();
    reactivate(w);
    EXPECT_EQ(w.txtZizzRange.text(), "7");

    frm2_UP& drom = open_drom();
    drom.cmdSett.click();
    settle();
    EXPECT_TRUE(forms.is_loaded<frm_Set_DROM>());
}

TEST_F(UPbRefinementWindow, BothHelpEntriesNameTheIntroductionAndOnlyTheFirstCanBeChosen) {
    frm2_UP& w = open_upb(zircon());
    EXPECT_EQ(w.hlp2(2).caption(), "Introduction");
    EXPECT_EQ(w.hlp2(3).caption(), "How to cut the time slices");
    w.hlp2(3).click();
    EXPECT_TRUE(ui.opened_documents().empty());
    w.hlp2(2).click();
    const std::string expected = (std::filesystem::path(store->Prog_Dir) / kIntroductionFileName).string();
    EXPECT_EQ(ui.opened_documents(), std::vector<std::string>{expected});
    EXPECT_TRUE(ui.messages().empty());
}

}  // namespace
}  // namespace tarvik
