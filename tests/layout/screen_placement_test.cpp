// Each step's window opens on its screen's free area with its frame and
// title bar, on the desktop's 1920 x 1080 screen and on a laptop's 1366 x
// 768: the frame's top and left inside the area, and no part of it past the
// area's edges. The headless platform draws no frame; the style's title bar
// stands above the client. The frames a real window manager draws are
// checked in window_manager/framed_windows_test.cpp.

#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <string>

#include "forms/window_layout_check.h"
#include "timesel/step2_fixture.h"
#include "timesel/upb_window_fixture.h"

namespace tarvik {
namespace {

void expect_frame_on_free_area(const Form& form, const std::string& name) {
    const QWidget& window = *form.window_widget();
    ASSERT_TRUE(window.isVisible()) << name;
    const QRect free = window.screen()->availableGeometry();
    const QRect outer = testing::outer_frame(window);
    EXPECT_GE(outer.top(), free.top()) << name << ": the title bar begins above the screen";
    EXPECT_GE(outer.left(), free.left()) << name << ": the frame begins left of the screen";
    EXPECT_TRUE(free.contains(outer)) << name << ": the frame at " << outer.x() << "," << outer.y() << " "
                                      << outer.width() << "x" << outer.height() << " leaves the free area";
}

// The screen as the user would see it, to be looked at: the window where it
// was placed, the style's title bar above it where the platform draws none.
QImage screen_with(const Form& form) {
    const QWidget& window = *form.window_widget();
    QImage screen(window.screen()->geometry().size(), QImage::Format_RGB32);
    screen.fill(QColor(90, 100, 110));
    QPainter painter(&screen);
    const QRect outer = testing::outer_frame(window);
    QStyleOptionTitleBar bar;
    bar.initFrom(&window);
    bar.rect = QRect(outer.left(), outer.top(), outer.width(), window.geometry().top() - outer.top());
    bar.text = window.windowTitle();
    bar.titleBarFlags = Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                        Qt::WindowCloseButtonHint;
    bar.subControls = QStyle::SC_All;
    bar.state |= QStyle::State_Active;
    window.style()->drawComplexControl(QStyle::CC_TitleBar, &bar, &painter, &window);
    painter.drawPixmap(window.geometry().topLeft(), const_cast<QWidget&>(window).grab());
    return screen;
}

class TraceRoadPlacement : public testing::Step2Road {};

TEST_F(TraceRoadPlacement, StepOneAndStepTwoOpenWithTheirTitleBarsOnTheScreen) {
    frm1_Settings& step1 = start(0);
    expect_frame_on_free_area(step1, "Step 1");
    frm2_Time& step2 = through_step1(step1);
    expect_frame_on_free_area(step2, "trace Step 2");
    EXPECT_TRUE(screen_with(step2).save(QString::fromStdString(picture_path("screen-trace-step2"))));
}

class UPbRoadPlacement : public testing::UPbWindowTest {};

TEST_F(UPbRoadPlacement, StepTwoOpensWithItsTitleBarOnTheScreen) {
    frm2_UP& step2 = open_upb(zircon());
    expect_frame_on_free_area(step2, "U-Pb Step 2");
    EXPECT_TRUE(screen_with(step2).save(QString::fromStdString(picture_path("screen-upb-step2"))));
}

}  // namespace
}  // namespace tarvik
