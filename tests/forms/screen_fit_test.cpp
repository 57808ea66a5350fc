// Windows on the screen's free area, title bar included, headless: a window
// larger than the area scrolls to its far corner, a smaller one opens in the
// middle of the area.

#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

#include "forms/label.h"
#include "forms/window_layout_check.h"
#include "forms_fixture.h"

namespace tarvik {
namespace {

// A window larger than the tests' 1920 x 1080 desktop.
struct HugeForm : Form {
    explicit HugeForm(Program& p) : Form(p) { set_client_size(36000, 21000); }
    Label corner{*this, "The far corner", {34000, 20000, 1500, 240}};
};

struct SmallForm : Form {
    explicit SmallForm(Program& p) : Form(p) { set_client_size(9000, 6000); }
};

using ScreenFitWindows = testing::FormsTest;

TEST_F(ScreenFitWindows, ALargeWindowFitsTheScreenAndScrollsToItsFarCorner) {
    HugeForm& huge = forms.get<HugeForm>();
    huge.show();
    settle();
    // The client keeps the size the form asked for; the window scrolls over it.
    EXPECT_EQ(huge.scale_width(), 36000);
    EXPECT_EQ(huge.scale_height(), 21000);
    auto* area = huge.window_widget()->findChild<QScrollArea*>();
    ASSERT_NE(area, nullptr);
    EXPECT_TRUE(area->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(area->verticalScrollBar()->isVisible());
    area->ensureWidgetVisible(huge.corner.widget());
    EXPECT_TRUE(
        area->viewport()->rect().contains(huge.corner.widget()->geometry().translated(huge.client_widget()->pos())));
    // Scrolled to, the far corner lies whole in the part of the client shown.
    EXPECT_EQ(testing::layout_faults(huge).count(), 0) << testing::layout_faults(huge).report();

    SmallForm& small = forms.get<SmallForm>();
    small.show();
    settle();
    const QRect free = small.window_widget()->screen()->availableGeometry();
    const QRect outer = small.window_widget()->frameGeometry();
    EXPECT_NEAR(outer.center().x(), free.center().x(), 2);
    EXPECT_FALSE(small.window_widget()->findChild<QScrollArea*>()->verticalScrollBar()->isVisible());
    EXPECT_EQ(small.scale_width(), 9000);
}

}  // namespace
}  // namespace tarvik
