// Windows on the screen's free area, title bar included: the size asked for
// where it fits, else the whole area with the client scrolling at the asked
// size; in the middle of the area at the first showing, and back onto it
// when a new size would leave it.

#include "forms/screen_fit.h"

#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

#include "forms/label.h"
#include "forms/window_layout_check.h"
#include "forms_fixture.h"

namespace tarvik {
namespace {

TEST(ScreenFit, AWindowTheFreeAreaCannotHoldTakesTheWholeAreaAndItsClientScrolls) {
    struct Case {
        const char* name;
        QSize asked, free, shown, client;
    };
    const QSize title(0, 30);
    const int menu = 22;
    const Case cases[] = {
        // Step 3 and the file list fit both screens whole.
        {"matrix on full hd", {903, 591}, {1920, 1040}, {903, 591}, {0, 0}},
        {"file list on a laptop", {957, 571}, {1366, 728}, {957, 571}, {0, 0}},
        // The U-Pb Step 2 window in a batch on a laptop: the whole area, the client its own height.
        {"U-Pb window on a laptop", {860, 753}, {1366, 728}, {1366, 698}, {860, 731}},
        {"larger than full hd", {2000, 1200}, {1920, 1040}, {1920, 1010}, {2000, 1178}},
    };
    for (const Case& c : cases) {
        const WindowFit fit = fit_window(c.asked, menu, title, c.free);
        EXPECT_EQ(fit.inner, c.shown) << c.name;
        EXPECT_EQ(fit.client_minimum, c.client) << c.name;
    }
}

TEST(ScreenFit, FirstInTheMiddleThenMovedTheLeastBackOntoTheArea) {
    const QRect free(0, 40, 1920, 1040);
    EXPECT_EQ(centred_on(free, {958, 632}), QPoint(481, 244));
    EXPECT_EQ(centred_on(free, {1920, 1040}), QPoint(0, 40));
    // Reaching 15 pixels below the screen's bottom: up by as much.
    EXPECT_EQ(kept_on(free, {300, 463, 900, 632}), QPoint(300, 448));
    EXPECT_EQ(kept_on(free, {-20, 100, 900, 632}), QPoint(0, 100));
    EXPECT_EQ(kept_on(free, {300, 100, 900, 632}), QPoint(300, 100));
}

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
