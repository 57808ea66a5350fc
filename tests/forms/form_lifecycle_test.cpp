#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <gmock/gmock.h>

#include "forms/command_button.h"
#include "forms/form_manager.h"
#include "forms/qt_ui.h"
#include "forms_fixture.h"

namespace tarvik {
namespace {

using testing::FormsTest;
using Log = std::vector<std::string>;

// A form that writes each handler it runs into a shared log.
class LoggingForm : public Form {
public:
    LoggingForm(Program& program, std::string name, Log& log) : Form(program), name_(std::move(name)), log_(log) {}
    ~LoggingForm() override { log_.push_back(name_ + " destroyed"); }

protected:
    void Form_Load() override { log_.push_back(name_ + " load"); }
    void Form_Activate() override { log_.push_back(name_ + " activate"); }
    void Form_Resize() override { log_.push_back(name_ + " resize"); }
    void Form_QueryUnload(UnloadMode mode) override {
        log_.push_back(name_ + (mode == UnloadMode::UserClose ? " query_unload close box" : " query_unload code"));
    }
    void Form_Unload() override { log_.push_back(name_ + " unload"); }

    std::string name_;
    Log& log_;
};

Log the_log;

struct FormA : LoggingForm {
    explicit FormA(Program& p) : LoggingForm(p, "A", the_log) {}
};
struct FormB : LoggingForm {
    explicit FormB(Program& p) : LoggingForm(p, "B", the_log) {}
};

// Step-like form: its button shows B and unloads itself, then goes on.
struct HandingOver : LoggingForm {
    explicit HandingOver(Program& p) : LoggingForm(p, "H", the_log) {
        cmdNext.on_click = [this] {
            forms().get<FormB>().show();
            unload();
            log_.push_back("H handler goes on with caption " + caption());
        };
    }
    CommandButton cmdNext{*this, "Next", {0, 0, 1200, 375}};
};

// A window that takes its outer size when it loads, before it is ever shown.
struct SizedOnLoad : Form {
    explicit SizedOnLoad(Program& p) : Form(p) {}

protected:
    void Form_Load() override {
        set_width(7200);
        set_height(6615);
    }
};

class FormLifecycle : public FormsTest {
protected:
    FormLifecycle() { the_log.clear(); }
    ~FormLifecycle() override { the_log.clear(); }

    static void user_activates(Form& form) {
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(form.window_widget(), &activate);
    }
};

TEST_F(FormLifecycle, LoadsOnFirstReferenceShowsResizesActivatesAndUnloads) {
    FormA& a = forms.get<FormA>();
    EXPECT_EQ(the_log, (Log{"A load"}));
    EXPECT_FALSE(a.visible());
    EXPECT_EQ(&forms.get<FormA>(), &a);

    a.show();
    forms.get<FormB>().show();
    a.show();  // brings the shown A to the front: it becomes active again
    a.show();  // already active: nothing runs
    forms.get<FormB>().unload();
    settle();
    EXPECT_EQ(the_log, (Log{"A load", "A resize", "A activate", "B load", "B resize", "B activate", "A activate",
                            "B query_unload code", "B unload", "B destroyed"}));

    the_log.clear();
    FormB& fresh = forms.get<FormB>();
    EXPECT_EQ(the_log, (Log{"B load"}));
    EXPECT_FALSE(fresh.visible());
}

TEST_F(FormLifecycle, ActivatesOnMovesBetweenItsWindowsOnly) {
    forms.get<FormA>().show();
    forms.get<FormB>().show();
    the_log.clear();

    user_activates(forms.get<FormA>());
    user_activates(forms.get<FormA>());  // back from another program: still A
    user_activates(forms.get<FormB>());
    EXPECT_EQ(the_log, (Log{"A activate", "B activate"}));
}

TEST_F(FormLifecycle, MessageBoxClosingDoesNotActivateAgain) {
    QtUi qt_ui;
    qt_ui.set_owner([this] { return forms.dialog_owner(); });
    forms.get<FormA>().show();
    settle();
    the_log.clear();

    QTimer::singleShot(0, [] {
        if (QWidget* box = QApplication::activeModalWidget()) box->close();
    });
    qt_ui.message_box({"Question?", MsgButtons::Ok, MsgIcon::Exclamation, "", 1});
    settle();
    EXPECT_EQ(the_log, Log{});
}

TEST_F(FormLifecycle, HidingTheActiveFormActivatesTheMostRecentOther) {
    forms.get<FormA>().show();
    forms.get<FormB>().show();
    the_log.clear();

    forms.get<FormB>().hide();
    settle();
    EXPECT_EQ(the_log, (Log{"A activate"}));
    EXPECT_EQ(forms.active_form(), &forms.get<FormA>());
}

TEST_F(FormLifecycle, HandOverShowsTheNextThenUnloadsWhileTheHandlerStillRuns) {
    HandingOver& step = forms.get<HandingOver>();
    step.set_caption("Step H");
    step.show();
    the_log.clear();

    step.cmdNext.click();
    EXPECT_EQ(the_log, (Log{"B load", "B resize", "B activate", "H query_unload code", "H unload",
                            "H handler goes on with caption Step H"}));
    EXPECT_FALSE(forms.is_loaded<HandingOver>());
    settle();
    EXPECT_EQ(the_log.back(), "H destroyed");
    EXPECT_FALSE(quit);
}

TEST_F(FormLifecycle, LastLoadedFormEndsTheRunAndAHiddenOneKeepsItAlive) {
    forms.get<FormA>().show();
    forms.get<FormB>().show();
    forms.get<FormB>().hide();

    forms.get<FormA>().unload();
    settle();
    EXPECT_FALSE(quit);

    forms.get<FormB>().unload();
    EXPECT_FALSE(quit);  // not while the unloading handler may still run
    settle();
    EXPECT_TRUE(quit);
}

TEST_F(FormLifecycle, ExitEndsAtOnceWithoutUnloadHandlers) {
    forms.get<FormA>().show();
    forms.get<FormB>().show();
    the_log.clear();

    forms.end_program();
    EXPECT_TRUE(quit);
    EXPECT_EQ(forms.loaded_count(), 0);
    settle();
    // Both go, in no particular order.
    EXPECT_THAT(the_log, ::testing::UnorderedElementsAre("A destroyed", "B destroyed"));
}

TEST_F(FormLifecycle, CloseBoxUnloadsTheForm) {
    forms.get<FormA>().show();
    the_log.clear();

    forms.get<FormA>().window_widget()->close();
    EXPECT_EQ(the_log, (Log{"A query_unload close box", "A unload"}));
    EXPECT_FALSE(forms.is_loaded<FormA>());
}

TEST_F(FormLifecycle, ResizeRunsOnEveryChangeOfSizeOrState) {
    FormA& a = forms.get<FormA>();
    a.set_client_size(6000, 4500);
    a.set_window_state(WindowState::Maximized);
    a.set_window_state(WindowState::Normal);
    EXPECT_EQ(the_log, (Log{"A load"}));  // never shown: no resize yet
    a.show();
    the_log.clear();

    a.set_width(a.width() + 1500);
    a.set_width(a.width());  // unchanged
    a.set_window_state(WindowState::Minimized);
    EXPECT_EQ(the_log, (Log{"A resize", "A resize"}));
    EXPECT_LT(a.width(), 11000);  // a minimised window reports its icon
}

TEST_F(FormLifecycle, OuterSizeSetOnLoadCountsTheFrameOnceShown) {
    SizedOnLoad& form = forms.get<SizedOnLoad>();
    form.show();
    EXPECT_EQ(form.width(), 7200);
    EXPECT_EQ(form.height(), 6615);
}

// The frame a desktop draws may change while the window is shown (its
// theme, another window manager): an outer size asked for stays the window's
// outer size, the frame taking its room from the client. A size the user
// gives the window stands.
TEST_F(FormLifecycle, AnOuterSizeAskedForStaysTheWindowsSizeWhenItsFrameChanges) {
    FormA& a = forms.get<FormA>();
    QWidget& window = *a.window_widget();
    a.set_width(7200);
    a.set_height(6615);
    a.show();
    settle();
    EXPECT_EQ(a.width(), 7200);
    EXPECT_EQ(a.height(), 6615);
    const QSize framed = window.size();

    // The desktop takes the window anew and draws no frame now: the headless
    // desktop's 2-pixel borders go.
    window.hide();
    window.windowHandle()->destroy();
    window.setWindowFlags(Qt::FramelessWindowHint);
    a.show();
    settle();
    EXPECT_EQ(a.width(), 7200);
    EXPECT_EQ(a.height(), 6615);
    EXPECT_EQ(window.size(), framed + QSize(4, 2));

    // Sized by the desktop, as by the user's drag of its frame.
    window.windowHandle()->resize(window.width() + 60, window.height() / 2);
    settle();
    a.set_height(6615);
    EXPECT_EQ(a.height(), 6615);
    EXPECT_EQ(a.width(), 7200 + 900);
}

TEST_F(FormLifecycle, ClientAreaIsMeasuredInTwips) {
    FormA& a = forms.get<FormA>();
    a.set_client_size(8790, 9885);
    EXPECT_EQ(a.scale_width(), 8790);
    EXPECT_EQ(a.scale_height(), 9885);
    EXPECT_GE(a.width(), a.scale_width());
}

}  // namespace
}  // namespace tarvik
