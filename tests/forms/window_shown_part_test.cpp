// The layout check looks at what the window shows: a window lower or
// narrower than the client its controls stand on shows only part of it,
// beside its own scroll bars, and a control out of that part (past the foot,
// or under a scroll bar) is found; the same window large enough passes.

#include <QScrollArea>
#include <QScrollBar>
#include <string>

#include "forms/command_button.h"
#include "forms/window_layout_check.h"
#include "forms_fixture.h"

namespace tarvik {
namespace {

// A client of 400 x 267 pixels with a button at its foot and one at its right edge.
struct KeptClientForm : Form {
    explicit KeptClientForm(Program& p) : Form(p) { set_client_size(6000, 4000); }
    CommandButton ok{*this, "OK", {120, 120, 900, 375}};
    CommandButton close{*this, "Close", {120, 3450, 900, 375}};
    CommandButton apply{*this, "Apply", {4980, 120, 900, 375}};
};

using WindowShownPart = testing::FormsTest;

TEST_F(WindowShownPart, ControlsPastTheFootOrUnderTheWindowsScrollBarAreFound) {
    const struct {
        const char* name;
        QSize window;  // pixels; the client keeps its 400 x 267
        std::vector<std::string> faults;
    } cases[] = {
        {"Whole", {400, 267}, {}},
        {"Lower",
         {400, 200},
         {"QPushButton \"Close\" at 8,230 60x25 leaves its container",
          "QPushButton \"Apply\" at 332,8 60x25 leaves its container"}},
        {"Narrower", {350, 300}, {"QPushButton \"Apply\" at 332,8 60x25 leaves its container"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        KeptClientForm& w = forms.get<KeptClientForm>();
        w.show();
        settle();
        w.client_widget()->setMinimumSize(400, 267);
        w.window_widget()->resize(c.window);
        settle();
        const testing::LayoutFaults faults = testing::placement_faults(w);
        const std::string report = faults.report();
        EXPECT_EQ(faults.count(), static_cast<int>(c.faults.size())) << report;
        for (const std::string& fault : c.faults) EXPECT_NE(report.find(fault), std::string::npos) << report;
        w.unload();
        settle();
    }
}

}  // namespace
}  // namespace tarvik
