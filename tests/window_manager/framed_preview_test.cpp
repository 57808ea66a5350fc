// The average-concentration preview with the widest means of the real
// exports, under openbox: the Temora zircon computed with the kit's glass
// internal standard (Ca43 at 71 500 ppm). The window lies on the screen's
// free area with its frame, each mean stands a blank after its name, and
// every line shows whole. The whole screen is saved.

#include <QScreen>
#include <filesystem>
#include <string>

#include "core/support/skip_unless_ci.h"
#include "forms/window_layout_check.h"
#include "timesel/step2_fixture.h"
#include "window_manager/server_windows.h"
#include "window_manager/test_desktop.h"

namespace tarvik {
namespace {

class FramedAverConcPreview : public testing::Step2Road {
protected:
    void SetUp() override {
        if (!testing::on_a_window_manager()) GTEST_SKIP() << "runs on the display that UnderAWindowManager starts";
    }
};

TEST_F(FramedAverConcPreview, TheWidestMeansStandWholeAndApartFromTheirNames) {
    if (!std::filesystem::exists(temora())) TARVIK_SKIP_UNLESS_CI("no real data at " + temora());
    frm_AverConc& look = preview_temora_with_ca43();
    const struct {
        int line;
        const char* caption;
    } widest[] = {
        {4, " Si29 28680591.9  \u00B1  19901522.8 ppm"},
        {21, " Yb172 283898.8  \u00B1  204581.3 ppm"},
        {25, " Th232 127887.3  \u00B1  91819.0 ppm"},
        {26, " U238 260798.3  \u00B1  186019.2 ppm"},
    };
    for (const auto& [line, caption] : widest) EXPECT_EQ(look.lbl(line).caption(), caption) << line;

    QWidget& window = *look.window_widget();
    const std::optional<QRect> frame = testing::settled_frame_on_server(static_cast<xcb_window_t>(window.winId()));
    ASSERT_TRUE(frame) << "the preview was not shown framed";
    const QRect free = window.screen()->availableGeometry();
    EXPECT_TRUE(free.contains(*frame)) << "the frame at " << testing::describe(*frame) << " leaves the free area "
                                       << testing::describe(free);
    testing::expect_whole_layout(look, "the preview of the Temora zircon under " + testing::window_manager());
    const QSize screen = window.screen()->geometry().size();
    save_screen_with(window, "aver-conc-temora-ca43-" + testing::window_manager() + "-" +
                                 std::to_string(screen.width()) + "x" + std::to_string(screen.height()));
}

}  // namespace
}  // namespace tarvik
