// The paints of the trace road hand no work to Qt's thread pool: waking it
// and waiting for it cost more than the work, and made a redraw on two or
// eight cores twice as slow as on one.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "output/frm4_output.h"
#include "output/frm5_preview.h"
#include "qt_pool_tasks.h"
#include "start_kit_road_fixture.h"

namespace tarvik {
namespace {

using WindowPaints = testing::StartKitRoad;

struct Paint {
    std::string what;
    std::function<void()> run;
};

TEST_F(WindowPaints, HandNoWorkToQtsThreadPool) {
    through_steps_1_and_2();
    step2_results();
    frm2_Time& step2 = forms.get<frm2_Time>();
    settle();
    const auto step2_plots_painted = [&] {
        step2.pict1.widget()->repaint();
        step2.pict2.widget()->repaint();
    };
    int zoom = 40;
    const std::vector<Paint> step2_paints = {
        {"Step 2's plots redrawn",
         [&] {
             step2.draw_all();
             step2_plots_painted();
         }},
        {"a zoom bar stepped",
         [&] {
             step2.VScroll1.set_value(zoom++);
             settle();
             step2_plots_painted();
         }},
        {"Step 2 resized",
         [&] {
             step2.set_width(step2.width() - 600);
             settle();
             step2_plots_painted();
         }},
    };
    const auto expect_no_pool_task = [&](const Paint& paint) {
        const long before = testing::qt_pool_tasks_started();
        paint.run();
        EXPECT_EQ(testing::qt_pool_tasks_started() - before, 0) << paint.what;
    };
    for (const Paint& paint : step2_paints) expect_no_pool_task(paint);

    frm3_Matrix& step3 = this->step3();
    const std::vector<Paint> step3_paints = {
        {"Step 3's view switched to the ratios",
         [&] {
             step3.optIIS.set_value(true);
             settle();
         }},
        {"Step 3's view switched back to the counts",
         [&] {
             step3.optCPS.set_value(true);
             settle();
         }},
        {"Step 3's grid painted", [&] { step3.MSHFlexGrid1.widget()->repaint(); }},
    };
    for (const Paint& paint : step3_paints) expect_no_pool_task(paint);

    // Step 4's preview, shown once before: its buttons' first painting fills
    // the style's pixmap cache, which may use the pool.
    step3.cmdNext.click();
    settle();
    frm4_Output& step4 = forms.get<frm4_Output>();
    step4.cmdPreview.click();
    settle();
    forms.get<frm5_Preview>().unload();
    settle();
    expect_no_pool_task({"Step 4's preview shown", [&] {
                             step4.cmdPreview.click();
                             settle();
                         }});
}

}  // namespace
}  // namespace tarvik
