#pragma once
// Both Step 2 windows walked through the sizes a user gives them: as they
// open (the design size), at the narrowest width their layout follows
// (11000 twips, 734 pixels) and maximised. At each, every control, scroll
// bars included, lies wholly inside the window and over no other, and the
// captions that a size once covered are read whole; each state is saved as
// a picture to be looked at. The walks run headless and under a window
// manager, which gives each window its size and frame in its own time.
// Under a window manager the windows are also maximised and restored to
// widths around the narrowest, and each restore is laid out as a plain
// resize to that width lays it out.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QThread>
#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "core/store/data_store.h"
#include "core/support/skip_unless_ci.h"
#include "forms/mouse_press.h"
#include "forms/twips.h"
#include "forms/window_layout_check.h"
#include "layout/step2_rules.h"
#include "rejection/frm3_matrix.h"
#include "settings/frm_set_is.h"
#include "timesel/step2_fixture.h"
#include "timesel/upb_window_fixture.h"

namespace tarvik::testing {

// 734 pixels: the narrowest window the layout follows.
inline constexpr double kNarrowestLaidOut = 11010;

enum class Step2Size { Design, Narrowest, Maximised };

struct SizeCase {
    Step2Size size;
    const char* name;
};

inline constexpr SizeCase kStep2Sizes[] = {
    {Step2Size::Design, "design"}, {Step2Size::Narrowest, "734px"}, {Step2Size::Maximised, "maximised"}};

// The caption of a control as the user reads it: its whole text, shown, cut
// by nothing of its own and covered by no control that stands in front of
// it in the window.
inline void expect_whole_caption(const Form& w, const Control& control, const std::string& caption,
                                 const std::string& where) {
    const QWidget& shown = *control.widget();
    const QWidget& client = *w.client_widget();
    ASSERT_TRUE(shown.isVisible()) << where << ": \"" << caption << "\" is not shown";
    // Whether a caption stands whole depends on the widths of its letters.
    TARVIK_SKIP_WITHOUT_HOST_FONTS();
    EXPECT_EQ(layout_detail::text_of(shown), caption) << where;
    const QRect drawn = layout_detail::painted_rect(shown);
    const QRect in_client(shown.parentWidget()->mapTo(&client, drawn.topLeft()), drawn.size());
    const QWidget* own = &shown;
    while (own->parentWidget() != &client) own = own->parentWidget();
    const QObjectList order = client.children();  // back to front
    for (qsizetype k = order.indexOf(own) + 1; k < order.size(); ++k) {
        const auto* other = qobject_cast<const QWidget*>(order[k]);
        if (other == nullptr || other->isHidden() || layout_detail::shows_nothing(*other)) continue;
        EXPECT_FALSE(layout_detail::painted_rect(*other).intersects(in_client))
            << where << ": \"" << caption << "\" lies under " << layout_detail::describe(*other);
    }
    expect_caption_whole(control, where + " \"" + caption + "\"");
}

using Captions = std::initializer_list<std::pair<const Control*, const char*>>;

// What the window shows where `control` stands is what the control draws:
// no pixel of another control, a plot, painted over it. Within a second,
// while the window paints what it has pending. Read from the window itself,
// wherever a window manager has put it.
inline void expect_seen_as_drawn(const Control& control, const std::string& what, const std::string& where) {
    const QWidget& shown = *control.widget();
    ASSERT_TRUE(shown.isVisible()) << where << ": " << what << " is not shown";
    const auto on_screen = [&] {
        const QWidget& window = *shown.window();
        const QPoint at = shown.mapTo(&window, QPoint(0, 0));
        return shown.screen()
            ->grabWindow(window.winId(), at.x(), at.y(), shown.width(), shown.height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    };
    QImage seen, drawn;
    for (int tries = 0; tries < 50; ++tries) {
        QCoreApplication::processEvents();
        seen = on_screen();
        drawn = const_cast<QWidget&>(shown).grab().toImage().convertToFormat(QImage::Format_RGB32);
        if (seen == drawn) return;
        QThread::msleep(20);
    }
    ASSERT_EQ(seen.size(), drawn.size()) << where << ": " << what << " is not on the screen";
    // A window its window manager holds unshown (a busy one, between taking
    // it over and framing it) reads black all over: nothing is seen yet.
    QImage black(seen.size(), seen.format());
    black.fill(Qt::black);
    if (seen == black) return;
    for (int y = 0; y < seen.height(); ++y) {
        for (int x = 0; x < seen.width(); ++x) {
            if (seen.pixel(x, y) == drawn.pixel(x, y)) continue;
            char colours[64];
            std::snprintf(colours, sizeof colours, "#%06x where it draws #%06x", seen.pixel(x, y) & 0xffffffu,
                          drawn.pixel(x, y) & 0xffffffu);
            ADD_FAILURE() << where << ": the screen shows another control over " << what << " ("
                          << layout_detail::describe(shown) << "), at " << x << "," << y << " of it " << colours;
            return;
        }
    }
}

// Where a control stands in its window's client, and whether it is shown.
struct ControlPlace {
    std::string control;
    QRect rect;
    bool shown;
    friend bool operator==(const ControlPlace&, const ControlPlace&) = default;
};

// Every control of the window, in the order the window holds them.
inline std::vector<ControlPlace> control_places(const Form& w) {
    const QWidget& client = *w.client_widget();
    std::vector<ControlPlace> places;
    for (const QWidget* control : client.findChildren<QWidget*>()) {
        places.push_back({std::string(control->metaObject()->className()) + " \"" +
                              layout_detail::text_of(*control) + "\"",
                          QRect(control->mapTo(&client, QPoint(0, 0)), control->size()), control->isVisible()});
    }
    return places;
}

inline std::string describe(const ControlPlace& place) {
    const QRect& r = place.rect;
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height()) + (place.shown ? "" : " hidden");
}

// Every control stands where it stood `before`.
inline void expect_same_places(const std::vector<ControlPlace>& before, const std::vector<ControlPlace>& now,
                               const std::string& where) {
    ASSERT_EQ(now.size(), before.size()) << where << ": the window holds other controls";
    LayoutFaults faults;
    for (std::size_t k = 0; k < now.size(); ++k) {
        if (now[k] == before[k]) continue;
        faults.add(now[k].control + " at " + describe(now[k]) + ", after the plain resize at " + describe(before[k]));
    }
    EXPECT_EQ(faults.count(), 0) << where << ":" << faults.report();
}

inline void expect_whole_captions(const Form& w, Captions captions, const std::string& where) {
    for (const auto& [control, caption] : captions) expect_whole_caption(w, *control, caption, where);
}

// What the walks of both windows share: the sizes given as a user gives
// them, and the wait for the window to take them.
template <class Road>
class Step2Sizes : public Road {
protected:
    // The window has taken the size it was given; headless at once.
    virtual void wait_for_size(const Form&) { this->settle(); }
    // Pictures of each screen apart, where one run sees several.
    virtual std::string picture_prefix() const { return ""; }

    // By dragging the window's edge, or by its maximise box.
    void give_size(Form& w, Step2Size size) {
        if (size == Step2Size::Narrowest) {
            w.set_window_state(WindowState::Normal);
            wait_for_size(w);
            w.set_width(kNarrowestLaidOut);
        }
        if (size == Step2Size::Maximised) w.set_window_state(WindowState::Maximized);
        wait_for_size(w);
    }

    void check(const Form& w, const std::string& state, const LayoutRules& rules) {
        this->look_at(w, picture_prefix() + state, rules);
    }

    // Maximised or restored, as by the maximise box of its title bar.
    virtual void maximise(Form& w, bool maximised) {
        w.set_window_state(maximised ? WindowState::Maximized : WindowState::Normal);
    }

    // Given each width around the narrowest by dragging its edge, then
    // maximised and restored: the restored window is as wide as before, each
    // control where the drag put it, every control whole inside the window.
    template <class Window>
    void walk_restores(Window& w, const std::string& name, LayoutRules (*rules)(const Window&)) {
        for (int pixels : {734, 735, 736, 1000}) {
            const std::string state = name + "-restored-to-" + std::to_string(pixels) + "px";
            SCOPED_TRACE(state);
            w.set_width(to_twips(pixels));
            wait_for_size(w);
            ASSERT_EQ(to_pixels(w.width()), pixels) << "the window did not take the width given";
            const std::vector<ControlPlace> dragged = control_places(w);
            maximise(w, true);
            wait_for_size(w);
            ASSERT_EQ(w.window_state(), WindowState::Maximized);
            maximise(w, false);
            wait_for_size(w);
            ASSERT_EQ(w.window_state(), WindowState::Normal);
            EXPECT_EQ(to_pixels(w.width()), pixels) << "restored to another width";
            expect_same_places(dragged, control_places(w), state);
            check(w, state, rules(w));
        }
    }
};

class TraceStep2Sizes : public Step2Sizes<Step2Road> {
protected:
    // The kit's example marked by presses (the blank 5 - 45, the signal
    // 100 - 259), to Step 3 and back: the former intervals' row over the
    // signal plot, the ratio panel beside the result plot, then in its edit
    // mode.
    void walk_former_intervals_and_ratio_panel() {
        frm1_Settings& step1 = start(0);
        store->setRatio_ppmIS = 2;
        frm2_Time& first = through_step1(step1);
        mark_by_presses(first, 5, 45, 100, 259);
        ui.queue_answer(MsgAnswer::No);  // the kit's noisy blank
        first.cmdNext.click();
        settle();
        ASSERT_TRUE(forms.is_loaded<frm3_Matrix>());
        forms.get<frm3_Matrix>().cmdBack.click();
        settle();
        frm2_Time& w = forms.get<frm2_Time>();
        wait_for_size(w);
        ASSERT_TRUE(w.pictRatios.visible());
        for (const SizeCase& size : kStep2Sizes) {
            SCOPED_TRACE(size.name);
            give_size(w, size.size);
            const std::string state = std::string("trace-step2-") + size.name;
            expect_whole_captions(w,
                                  {{&w.optLo, "Log"},
                                   {&w.optLi, "Lin"},
                                   {&w.cmdExit, "Exit"},
                                   {&w.lblFormer1, "Former selection:"},
                                   {&w.lblFormer2, "100 - 259"},
                                   {&w.lblFormerBL1, "Former blank:"},
                                   {&w.lblFormerBL2, "5 - 45"},
                                   {&w.Label23, "Signal ratios"},
                                   {&w.cmdClose, "Delete Ratio Plot"}},
                                  state);
            check(w, state, trace_step2_rules(w));

            w.cmdAcceptRatios.click();
            settle();
            ASSERT_EQ(w.cmdAcceptRatios.caption(), "Plot ratios");
            expect_edit_mode_whole(w, state + "-ratio-edit");
            w.lblRatio(3).set_caption("Pb208");
            w.cmdAcceptRatios.click();
            settle();
            ASSERT_EQ(w.cmdAcceptRatios.caption(), "Modify ratios");
        }
    }

    // The 2021 NIST 610 export with the ratios of pairs in the result plot,
    // marked by presses (the blank 5 - 40, the signal 149 - 301 of 400),
    // given each width, maximised and restored.
    void walk_restores_of_a_glass() {
        if (!std::filesystem::exists(nist610_export()))
            TARVIK_SKIP_UNLESS_CI("no real export at " + nist610_export().string());
        frm2_Time& w = open_nist610_in_ratio_mode();
        wait_for_size(w);
        mark_by_presses(w, 5, 40, 149, 301);
        ASSERT_EQ(w.lblUpp.caption(), "301");
        walk_restores(w, "trace-step2-nist610", &trace_step2_rules);
    }

    // The box of the isotope named `name` in the panel of isotopes.
    QWidget* isotope_box(frm2_Time& w, const std::string& name) {
        for (int k = 1; k <= std::min(store->Num_Iso, 50); ++k)
            if (w.chkIs(k).caption() == name) return w.chkIs(k).widget();
        ADD_FAILURE() << "no box of " << name;
        return w.chkIs(1).widget();
    }

    // The road from the settings to pair members taken into the panel, the
    // window before the settings at each size: Settings, "Ratio of selected
    // analytes", Apply, then in the new window "Modify ratios"; the right
    // member of pair 2 pressed, then the box of Pb208; the left member
    // pressed, then the box of U238 dragged onto it.
    void walk_ratio_panel_from_the_settings() {
        for (const SizeCase& before : kStep2Sizes) {
            SCOPED_TRACE(std::string("before the settings: ") + before.name);
            frm1_Settings& step1 = start(0);
            store->setRatio_ppmIS = 1;
            frm2_Time& first = through_step1(step1);
            wait_for_size(first);
            give_size(first, before.size);
            first.cmsSettings.click();
            settle();
            frm_SetIS& dialog = forms.get<frm_SetIS>();
            dialog.optResultPlot(2).set_value(true);
            dialog.cmdApply.click();
            settle();
            frm2_Time& w = forms.get<frm2_Time>();
            wait_for_size(w);
            ASSERT_TRUE(w.pictRatios.visible());
            w.cmdAcceptRatios.click();
            settle();
            const std::string state = std::string("trace-step2-ratio-edit-after-") + before.name;
            press_and_release(w.lblRatio(3).widget(), {3, 3}, {3, 3});
            ASSERT_TRUE(w.lblRatio(3).border());
            press_and_release(isotope_box(w, "Pb208"), {3, 3}, {3, 3});
            wait_for_size(w);
            ASSERT_EQ(w.lblRatio(3).caption(), "Pb208");
            expect_edit_mode_whole(w, state + "-pressed");
            expect_whole_caption(w, w.lblRatio(3), "Pb208", state + "-pressed");

            press_and_release(w.lblRatio(2).widget(), {3, 3}, {3, 3});
            QWidget* box = isotope_box(w, "U238");
            press_and_release(
                box, {3, 3},
                box->mapFrom(w.client_widget(), w.lblRatio(2).widget()->mapTo(w.client_widget(), QPoint(5, 5))));
            wait_for_size(w);
            ASSERT_EQ(w.lblRatio(2).caption(), "U238");
            expect_edit_mode_whole(w, state);
            expect_whole_caption(w, w.lblRatio(2), "U238", state);
            w.unload();
            forms.get<frm1_Settings>().unload();
            settle();
        }
    }

    // The panel in its edit mode, with its heading and its buttons in sight,
    // and on the screen neither it nor its explanation under a plot.
    void expect_edit_mode_whole(frm2_Time& w, const std::string& state) {
        expect_whole_captions(w,
                              {{&w.Label23, "Signal ratios"},
                               {&w.cmdAcceptRatios, "Plot ratios"},
                               {&w.cmdCopyRatios, "Copy curves"},
                               {&w.cmdClose, "Delete Ratio Plot"}},
                              state);
        expect_seen_as_drawn(w.pictRatios, "the ratio panel", state);
        expect_seen_as_drawn(w.lblExplanation, "the explanation", state);
        check(w, state, trace_step2_rules(w));
    }
};

class UPbStep2Sizes : public Step2Sizes<UPbWindowTest> {
protected:
    void check_each_size(frm2_UP& w, const std::string& name) {
        wait_for_size(w);
        for (const SizeCase& size : kStep2Sizes) {
            SCOPED_TRACE(size.name);
            give_size(w, size.size);
            const std::string state = "upb-step2-" + name + "-" + size.name;
            expect_whole_captions(w, {{&w.optLo, "Log"}, {&w.optLi, "Lin"}, {&w.cmdExit, "Exit"}}, state);
            if (w.HScrollResults.visible()) {
                // The bar with both its arrows, inside the window.
                const QRect bar(w.HScrollResults.widget()->mapTo(w.client_widget(), QPoint(0, 0)),
                                w.HScrollResults.widget()->size());
                EXPECT_TRUE(layout_detail::shown_part(*w.client_widget()).contains(bar))
                    << state << ": the results bar at " << bar.y() << ".." << bar.bottom() << " of a client "
                    << w.client_widget()->height() << " high";
            }
            check(w, state, upb_step2_rules(w));
        }
    }

    // The window shown again as the first file of a batch of three
    // standards, in the phase given.
    void show_as_first_of_a_batch(frm2_UP& w, int phase) {
        store->Seq_Run = true;
        store->Master_State = phase;
        store->Seq_Index = 1;
        store->Num_Files = 3;
        store->Num_Std = 2;
        store->Num_Std_Done = phase == 2 ? 2 : 0;
        store->master(1, 2) = "Std";
        store->Master_Name = "2021-zircons.msf";
        reactivate(w);
    }

    void walk_zircon() {
        frm2_UP& w = open_upb(zircon());
        wait_for_size(w);
        mark_by_presses(w, 5, 40, 50, 190);
        ASSERT_FALSE(w.lbl6_8.caption().empty());
        check_each_size(w, "zircon");
    }

    static std::filesystem::path sector_field_export() {
        return std::filesystem::path(TARVIK_REALDATA_DIR) / "element_fin2_2021_91500_spot02.FIN2";
    }

    // The Element export of wide values, marked by presses, as the first
    // file of a batch: the results bar is the only road to the last columns.
    frm2_UP& open_sector_field_batch() {
        const std::string opened = (folder_ / "data" / "element_fin2_2021_91500_spot02.csv").string();
        std::filesystem::copy_file(sector_field_export(), opened);
        frm2_UP& w = open_upb(opened, [&] {
            store->setCSVisoLINE = 8;
            store->setCSVdatLINE = 9;
        });
        wait_for_size(w);
        mark_by_presses(w, 390, 399, 100, 389);
        show_as_first_of_a_batch(w, 1);
        EXPECT_TRUE(w.HScrollResults.visible());
        return w;
    }

    void walk_sector_field_batch() {
        if (!std::filesystem::exists(sector_field_export()))
            TARVIK_SKIP_UNLESS_CI("no real export at " + sector_field_export().string());
        check_each_size(open_sector_field_batch(), "sector-field-batch");
    }

    // The real 91500 export marked by presses, given each width, maximised
    // and restored.
    void walk_restores_of_91500() {
        if (!real_exports_here()) TARVIK_SKIP_UNLESS_CI("the real exports are not on this host");
        frm2_UP& w = open_marked_91500_in(folder_);
        wait_for_size(w);
        walk_restores(w, "upb-step2-91500", &upb_step2_rules);
    }

    // The same for the Element export in a batch, with its results bar.
    void walk_restores_of_the_sector_field_batch() {
        if (!std::filesystem::exists(sector_field_export()))
            TARVIK_SKIP_UNLESS_CI("no real export at " + sector_field_export().string());
        walk_restores(open_sector_field_batch(), "upb-step2-sector-field-batch", &upb_step2_rules);
    }

    // All standards stored: the invitation to interpolate over the plots.
    void walk_interpolation() {
        frm2_UP& w = open_upb(zircon());
        wait_for_size(w);
        mark_by_presses(w, 5, 40, 50, 190);
        show_as_first_of_a_batch(w, 2);
        ASSERT_TRUE(w.cmdInterpolation.visible());
        check_each_size(w, "interpolation");
    }

    void walk_drom() {
        frm2_UP& w = open_drom();
        wait_for_size(w);
        mark(w, 1, 2, 3, 5);
        reactivate(w);
        check_each_size(w, "drom");
    }
};

}  // namespace tarvik::testing
