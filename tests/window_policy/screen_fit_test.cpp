// Windows on the screen's free area, title bar included: the size asked for
// where it fits, else the whole area with the client scrolling at the asked
// size; in the middle of the area at the first showing, and back onto it
// when a new size would leave it.

#include "forms/screen_fit.h"

#include <gtest/gtest.h>

namespace tarvik {
namespace {

TEST(ScreenFit, AWindowTheFreeAreaCannotHoldTakesTheWholeAreaAndItsClientScrolls) {
    struct Case {
        const char* name;
        Size asked, free, shown, client;
    };
    const Size title{0, 30};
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
    const Rect free{0, 40, 1920, 1040};
    EXPECT_EQ(centred_on(free, Size{958, 632}), (Point{481, 244}));
    EXPECT_EQ(centred_on(free, Size{1920, 1040}), (Point{0, 40}));
    // Reaching 15 pixels below the screen's bottom: up by as much.
    EXPECT_EQ(kept_on(free, Rect{300, 463, 900, 632}), (Point{300, 448}));
    EXPECT_EQ(kept_on(free, Rect{-20, 100, 900, 632}), (Point{0, 100}));
    EXPECT_EQ(kept_on(free, Rect{300, 100, 900, 632}), (Point{300, 100}));
}

}  // namespace
}  // namespace tarvik
