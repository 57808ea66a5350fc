// The paints of the trace road hand no work to Qt's thread pool: waking it
// and waiting for it cost more than the work, and made a redraw on two or
// eight cores twice as slow as on one.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QRegion>
#include <QStyle>
#include <QStyleFactory>
#include <functional>
#include <string>
#include <vector>

#include "forms/strip_painting_style.h"
#include "output/frm4_output.h"
#include "output/frm5_preview.h"
#include "qt_pool_tasks.h"
#include "start_kit_road_fixture.h"

namespace tarvik {
namespace {

// The windows drawn in Fusion, Qt's own style on Linux desktops, which the
// headless platform may not choose; the style in force comes back after.
class WindowPaints : public testing::StartKitRoad {
protected:
    WindowPaints() : style_in_force_(base_style_name()) { paint_in("Fusion"); }
    ~WindowPaints() override { paint_in(style_in_force_); }

private:
    static QString base_style_name() {
        const QStyle* style = QApplication::style();
        if (const auto* proxy = qobject_cast<const QProxyStyle*>(style)) style = proxy->baseStyle();
        return style->name();
    }
    static void paint_in(const QString& style) {
        const QPointer<QStyle> replaced = QApplication::style();
        QApplication::setStyle(new StripPaintingStyle(QStyleFactory::create(style)));
        delete replaced;  // unless Qt deleted it
    }

    QString style_in_force_;
};

struct Paint {
    std::string what;
    std::function<void()> run;
};

// A paint that does hand work to the pool, as the plots painted before they
// copied their drawing in strips: an image drawn whole through a region that
// is no rectangle, as where controls lie over a plot.
void copy_whole_through_a_region(QWidget& plot) {
    const QImage drawing = plot.grab().toImage();
    QImage window(drawing.size(), QImage::Format_RGB32);
    QPainter painter(&window);
    painter.setClipRegion(QRegion(drawing.rect()) - QRegion(10, 10, 40, 20));
    painter.drawImage(0, 0, drawing);
}

TEST_F(WindowPaints, HandNoWorkToQtsThreadPool) {
    through_steps_1_and_2();
    step2_results();
    frm2_Time& step2 = forms.get<frm2_Time>();
    settle();
    // The counter sees the pool's work where there is some.
    const long before_control = testing::qt_pool_tasks_started();
    copy_whole_through_a_region(*step2.pict1.widget());
    ASSERT_GT(testing::qt_pool_tasks_started() - before_control, 0) << "the pool's counter counts nothing";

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
    // Counted the second time round, as a user meets them: the first
    // painting of a control in a state of its own (a button enabled, a
    // window in a new style) fills the style's pixmap cache once, and that
    // may use the pool.
    const auto expect_no_pool_task = [&](const std::vector<Paint>& paints) {
        for (const Paint& paint : paints) paint.run();
        for (const Paint& paint : paints) {
            const long before = testing::qt_pool_tasks_started();
            paint.run();
            EXPECT_EQ(testing::qt_pool_tasks_started() - before, 0) << paint.what;
        }
    };
    expect_no_pool_task(step2_paints);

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
    expect_no_pool_task(step3_paints);

    step3.cmdNext.click();
    settle();
    frm4_Output& step4 = forms.get<frm4_Output>();
    expect_no_pool_task({{"Step 4's preview shown", [&] {
                              step4.cmdPreview.click();
                              settle();
                              forms.get<frm5_Preview>().unload();
                              settle();
                          }}});
}

}  // namespace
}  // namespace tarvik
