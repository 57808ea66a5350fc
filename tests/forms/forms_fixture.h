#pragma once
// A headless application, a data store, a scripted Ui and a form manager
// whose end of the program is only recorded.

#include <gtest/gtest.h>

#include <QApplication>
#include <memory>
#include <string>
#include <vector>

#include "core/store/data_store.h"
#include "forms/form_manager.h"
#include "forms/scripted_ui.h"

namespace tarvik::testing {

// One application for all tests of the process; it outlives them, as Qt's
// own static objects need it to.
inline QApplication& qt_application() {
    static int argc = 1;
    static char name[] = "tests_forms";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

class FormsTest : public ::testing::Test {
protected:
    FormsTest() { qt_application(); }

    // What the event loop does once a handler has returned: queued calls run
    // and unloaded forms are destroyed.
    static void settle() {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    std::unique_ptr<DataStore> store = std::make_unique<DataStore>();
    ScriptedUi ui;
    bool quit = false;
    FormManager forms{*store, ui, [this] { quit = true; }};
};

}  // namespace tarvik::testing
