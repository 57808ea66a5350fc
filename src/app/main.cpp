#include <QApplication>
#include <memory>

#include "core/data_store.h"
#include "core/post_load_windows.h"
#include "core/start_up.h"
#include "forms/form_manager.h"
#include "forms/qt_ui.h"
#include "setup/frm1_settings.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(tarvik::kProgramTitle);
    // The forms decide when the program ends: a hidden form keeps it running.
    QApplication::setQuitOnLastWindowClosed(false);

    auto store = std::make_unique<tarvik::DataStore>();
    tarvik::QtUi ui;
    tarvik::FormManager forms(*store, ui, [] { QCoreApplication::exit(0); });
    ui.set_owner([&forms] { return forms.dialog_owner(); });

    tarvik::NoPostLoadWindows post_load_windows;  // no U-Pb window exists before Step 1
    tarvik::Main(*store, ui, post_load_windows, QCoreApplication::applicationDirPath().toStdString());
    forms.get<tarvik::frm1_Settings>().show();
    return QApplication::exec();
}
